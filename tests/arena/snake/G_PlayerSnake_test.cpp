// The snake player: score and length, boosts, eating, damage, death debris, the die cycle, rebirth.
#include <gtest/gtest.h>

#include "arena/ArenaFixture.h"
#include "arena/G_ObjFood.h"
#include "arena/snake/SnakeTestSupport.h"
#include "eng/Sprite.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace {

using Y_Arcade::G_ObjFood;
using Y_Arcade::G_PlayerSnake;

class SnakePlayerTest : public arenatest::ArenaFixture {
protected:
    // The caller fixes the value and the debris flag, so the score gain and the sound cooldown can
    // be predicted exactly.
    G_ObjFood* food(int value, bool debris) {
        G_ObjFood* f = G_ObjFood::create();
        f->setActionArea(eng::Rect(0, 0, 1000, 1000));
        f->doBorn(0, value, debris);
        scene->addChild(f);
        return f;
    }
};

TEST_F(SnakePlayerTest, ScoreAndLengthFollowTheGrowthTable) {
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 0, 0);
    EXPECT_EQ(s->getLen(), 4);
    EXPECT_EQ(s->getScore(), 0);
    // The cost of growing from length L is (f(L) + 30) x L + 500, where f rises in steps. At 50, f
    // is 8, so 38 x 50 + 500 = 2400; at 51 it is 10, so 40 x 51 + 500 = 2540. Both sides of a step
    // are listed to pin the place where it happens.
    struct Grow {
        int len, score;
    } grows[] = {{4, 620},     {50, 2400},    {51, 2540},   {100, 5500},         {101, 6055},
                 {160, 13780}, {161, 18210},  {200, 26500}, {201, 231 * 201 + 500}};
    for (const Grow& g : grows) EXPECT_EQ(G_PlayerSnake::getGrowScore(g.len), g.score) << g.len;
    // A length is reached exactly at its threshold. Going from 4 to 5 takes 620 and from 5 to 6
    // takes 650, so length 6 starts at 1270, and 1269 is still 5.
    struct Len {
        int score, len;
    } lens[] = {{0, 4}, {619, 4}, {620, 5}, {1269, 5}, {1270, 6}, {27099, 29}, {27100, 30}};
    for (const Len& l : lens) EXPECT_EQ(s->getLen_score(l.score), l.len) << l.score;
    // The reverse lookup gives the lowest score for a length, 27100 for 30, matching the last row
    // above. At or below the starting length of 4 it is 0.
    EXPECT_EQ(s->getScore_len(30), 27100);
    EXPECT_EQ(s->getScore_len(4), 0);
    EXPECT_EQ(s->getScore_len(3), 0);

    s->setScore(1270);
    // The new score is turned into body length during update, which then has path and sprites
    // agree: 6 segments and 6 x 4 = 24 points.
    s->update(0.02f);
    EXPECT_EQ(s->getLen(), 6);
    EXPECT_EQ(s->getPath().size(), 24u);
    EXPECT_EQ(s->getBodies().size(), 6u);
    s->setScore(-5);
    EXPECT_EQ(s->getScore(), 0);
    EXPECT_EQ(s->getRoundTotal(), 1270);   // losses never lower the round total
}

TEST_F(SnakePlayerTest, VirusStagesStartAtTheirOwnMinimumAndCapGrowth) {
    // The mode has to be set before the snake is made, because the minimum length and starting
    // score are already fixed when makeSnake returns.
    setMode(1);
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 0, 0);
    EXPECT_EQ(s->getLen(), 4);
    EXPECT_EQ(s->getMinLen(), 2);
    // The score counts from the minimum length of 2, so a snake of length 4 already holds the
    // costs of two steps: 560 for 2 to 3 and 590 for 3 to 4, together 1150.
    EXPECT_EQ(s->getScore(), 1150);
    Y_Arcade::VirusData stage;
    // The limit counts growth above the minimum, so the longest snake here is 2 + 30 = 32. The
    // score is held one below the threshold of 33, however much is added.
    stage.growLimit = 30;
    stage.foodRate = 0.5f;
    s->setStageData(&stage);
    s->setScore(s->getScore_len(60));
    s->update(0.02f);
    EXPECT_EQ(s->getLen(), 32);
    EXPECT_EQ(s->getScore(), s->getScore_len(33) - 1);
}

TEST_F(SnakePlayerTest, BoostCostsByLength) {
    G_PlayerSnake* s = arenatest::makeSnake(nullptr, 0, 0);
    s->initBody({500, 500}, 0, 30);
    s->setScore(39);
    // At length 30 a boost costs 40. One point short, it is refused outright: nothing is deducted
    // and the timer does not start.
    EXPECT_FALSE(s->doBlust());
    EXPECT_EQ(s->getScore(), 39);
    EXPECT_FALSE(s->isTimerRunning(G_PlayerSnake::TIMER_BLUST));
    s->setScore(40);
    EXPECT_TRUE(s->doBlust());
    EXPECT_EQ(s->getScore(), 0);
    EXPECT_TRUE(s->isTimerRunning(G_PlayerSnake::TIMER_BLUST));
    // Long snakes pay (c + 500) / 40 with c = (f(L) + 30) x L.
    s->initBody({500, 500}, 0, 100);
    s->setScore(100000);
    EXPECT_TRUE(s->doBlust());
    // At length 100, f is 20, so c is 50 x 100 = 5000 and the cost is 5500 / 40 = 137.5, cut to
    // 137 by integer division.
    EXPECT_EQ(s->getScore(), 100000 - ((20 + 30) * 100 + 500) / 40);
    // Boosting doubles the moves of an update.
    s->setScore(s->getScore_len(100));
    eng::Vec2 before = s->getHeadPos_show();
    s->update(0.02f);
    EXPECT_NEAR(s->getHeadPos_show().x - before.x, 10, 1e-3);
}

TEST_F(SnakePlayerTest, EatingMultipliers) {
    // A boss head on a rival doubles the gain, the double timer doubles it again, and the stage's
    // food rate scales the result. The fraction is dropped once, at the end: 301 x 4 x 0.8 = 963.2
    // gives 963, whereas cutting 240.8 to 240 first would give 960.
    struct Case {
        int id, head;
        bool doubled;
        float foodRate;
        int value, gain;
    } cases[] = {
        {0, 0, false, 0, 300, 300}, {0, 18, false, 0, 300, 300},   // the hero's boss skin does not double
        {1, 18, false, 0, 300, 600}, {1, 20, true, 0, 300, 1200}, {0, 0, true, 0, 301, 602},
        {0, 0, false, 0.6f, 301, 180}, {1, 19, true, 0.8f, 301, 963},
    };
    for (const Case& c : cases) {
        G_PlayerSnake* s = arenatest::makeSnake(nullptr, c.id, c.head);
        Y_Arcade::VirusData stage;
        stage.foodRate = c.foodRate;
        // High enough that the growth cap does not cut into the gain being measured.
        stage.growLimit = 100;
        if (c.foodRate > 0) s->setStageData(&stage);
        // Giving the timer a duration is enough for it to count as running; no separate start call
        // is needed here.
        if (c.doubled) s->getTimer(G_PlayerSnake::TIMER_DOUBLE)->m_duration = 20;
        int start = s->getScore();
        s->doEatFood(food(c.value, false));
        EXPECT_EQ(s->getScore() - start, c.gain) << c.id << "/" << c.head;
        EXPECT_EQ(s->getFoodsEaten(), 1);
    }
    // The hero's eating sound: debris only, at most every 0.3 s.
    G_PlayerSnake* hero = arenatest::makeSnake(nullptr, 0, 0);
    hero->doEatFood(food(300, false));
    EXPECT_LE(hero->getEatCooldown(), 0);
    hero->doEatFood(food(300, true));
    EXPECT_FLOAT_EQ(hero->getEatCooldown(), 0.3f);
}

TEST_F(SnakePlayerTest, ADyingSnakeLeavesDebrisAlongItsBody) {
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    G_PlayerSnake* s = arenatest::makeSnake(scene, 3, 0);
    arenatest::layStraight(s, {500, 1500}, 0, 25);
    ASSERT_EQ(s->getBodies().size(), 25u);
    s->setDie(3, layer, 0);
    s->update(0.02f);
    EXPECT_EQ(s->getDieState(), Y_Arcade::G_Player::DIE_DEAD);
    EXPECT_FALSE(s->isVisible());
    ASSERT_EQ(layer->getChildrenCount(), 47);
    for (eng::Node* n : layer->getChildren()) {
        // The cast holds because this layer was created empty for the test and receives nothing
        // but the debris of this death.
        auto* f = static_cast<G_ObjFood*>(n);
        EXPECT_TRUE(f->isDeathDebris());
        EXPECT_GE(f->getValue(), 400);
        EXPECT_LT(f->getValue(), 600);
    }
    // Coinciding segments (a fresh body) drop only for the first one.
    eng::Node* layer2 = eng::Node::create();
    scene->addChild(layer2);
    G_PlayerSnake* fresh = arenatest::makeSnake(scene, 4, 0);
    fresh->setDie(3, layer2, 0);
    fresh->update(0.02f);
    EXPECT_EQ(layer2->getChildrenCount(), 1);
    // One-segment bosses scatter path / 5 pellets, 10 to 50.
    eng::Node* layer3 = eng::Node::create();
    scene->addChild(layer3);
    G_PlayerSnake* boss = arenatest::makeSnake(scene, 5, 19);
    boss->setDie(3, layer3, 0);
    boss->update(0.02f);
    // Four segments have 16 path points, and 16 / 5 is 3, so the lower bound of 10 applies.
    EXPECT_EQ(layer3->getChildrenCount(), 10);
}

TEST_F(SnakePlayerTest, DieCycleOfRivalsAndTheHero) {
    G_PlayerSnake* rival = arenatest::makeSnake(scene, 1, 0);
    rival->setScore(5000);
    rival->setDie(3, nullptr, 0);
    rival->update(0.02f);
    EXPECT_EQ(rival->getDieState(), Y_Arcade::G_Player::DIE_DEAD);
    // Starts at 1 because the update that carried out the kill has already run. Three seconds at
    // 0.02 s are 150 more, giving 151.
    int frames = 1;
    while (rival->isDie() && frames < 400) rival->update(0.02f), ++frames;
    EXPECT_NEAR(frames, 151, 1);   // three seconds after the kill
    EXPECT_EQ(rival->getScore(), 0);
    EXPECT_EQ(rival->getLen(), 4);
    EXPECT_FALSE(rival->canBeKilled());   // shielded for 3 s after rebirth
    EXPECT_FALSE(rival->canAttack());

    G_PlayerSnake* hero = arenatest::makeSnake(scene, 0, 0);
    // The run state lives in a shared object, so it is cleared first; the revive offer found later
    // must then come from this death.
    Y_Arcade::G_GameRun::getShared()->m_runState = 0;
    hero->setScore(3000);
    hero->update(0.02f);
    // Read after update, which has already turned the 3000 points into length, so it is the length
    // the hero dies with.
    int len = hero->getLen();
    hero->setDie(3, nullptr, 0);
    // Six seconds is twice the time a rival needs to come back. The hero must still be waiting,
    // since it returns through doRevive and not by itself.
    for (int i = 0; i < 300; ++i) hero->update(0.02f);
    EXPECT_EQ(hero->getDieState(), Y_Arcade::G_Player::DIE_WAIT_REVIVE);
    EXPECT_EQ(Y_Arcade::G_GameRun::getShared()->m_runState, Y_Arcade::G_GameRun::RUN_REVIVE_OFFER);
    hero->doRevive();
    EXPECT_FALSE(hero->isDie());
    EXPECT_EQ(hero->getLen(), len);   // revived in place with its length
    EXPECT_FALSE(hero->canBeKilled());
}

TEST_F(SnakePlayerTest, RebornBossesKeepAtLeastLengthThirty) {
    arenatest::RecordingListener page;
    G_PlayerSnake* hero = arenatest::makeSnake(scene, 0, 0);
    G_PlayerSnake* boss = arenatest::makeSnake(scene, 1, 18);
    boss->setListener(&page);
    // The boss reaches the hero through its listener, so this assignment is what brings the hero's
    // score into the rebirth calculation.
    page.hero = hero;
    boss->doReborn();
    EXPECT_EQ(boss->getScore(), 27100);
    // The hero's share is random between half and three quarters of its score, here 100000 to
    // 150000, and it outweighs the floor of 27100, the score of length 30.
    hero->setScore(200000);
    boss->doReborn();
    EXPECT_GE(boss->getScore(), 100000);
    EXPECT_LT(boss->getScore(), 150000);
    // The boss's own former score counts as well: half of 400000 is 200000, more than the hero's
    // share can reach.
    boss->setScore(400000);
    boss->doReborn();
    EXPECT_GE(boss->getScore(), 200000);
    page.hero = nullptr;   // no page: the hero's share is left out
    // Cleared so that the boss's own share cannot lift the result either, which leaves the floor
    // alone.
    boss->setScore(0);
    boss->doReborn();
    EXPECT_EQ(boss->getScore(), 27100);
}

TEST_F(SnakePlayerTest, VirusAndChestHitsCostTheHeadSegment) {
    setMode(1);
    G_PlayerSnake* hero = arenatest::makeSnake(scene, 0, 0);
    // Length 3 is one above this mode's minimum of 2, so a single lost segment brings the hero
    // down to the limit and the call answers true.
    hero->initBody({500, 500}, 0, 3);
    EXPECT_TRUE(hero->doAttackChest(nullptr));
    EXPECT_EQ(hero->getLen(), 2);
    // Built anew because the chest hit has already taken the hero down to 2.
    hero->initBody({500, 500}, 0, 3);
    EXPECT_TRUE(hero->doAttackVirus(nullptr));
    EXPECT_EQ(hero->getLen(), 2);
    EXPECT_EQ(hero->getScore(), 0);
    EXPECT_EQ(hero->getVirusCount(), 1);
    G_PlayerSnake* rival = arenatest::makeSnake(scene, 1, 0);
    rival->initBody({500, 500}, 0, 3);
    EXPECT_FALSE(rival->doAttackVirus(nullptr));   // only the hero is finished by it
    // Fog: one segment from the tail without stage data.
    hero->initBody({500, 500}, 0, 10);
    EXPECT_FALSE(hero->doAttackedFog());
    EXPECT_EQ(hero->getLen(), 9);
    // The score is reset to one point above the threshold of the new length, so score and length
    // still agree on 9.
    EXPECT_EQ(hero->getScore(), hero->getScore_len(9) + 1);
}

TEST_F(SnakePlayerTest, RivalSteeringAndWarningCooldown) {
    G_PlayerSnake* hero = arenatest::makeSnake(scene, 0, 0);
    hero->initBody({2500, 1500}, 0, 4);
    G_PlayerSnake* rival = arenatest::makeSnake(scene, 1, 0);
    rival->initBody({500, 1500}, 3.1415927f, 4);
    rival->doNear(hero, 512);
    float t = rival->getTargetAngle();
    // The hero lies along angle 0, so the random offset can fall on either side of the wrap: just
    // above 0 or just below a full turn. Hence two ranges instead of one.
    EXPECT_TRUE(t <= 40 * 0.0175f || t >= 6.2831853f - 40 * 0.0175f) << t;   // toward the hero, +-40 degrees
    EXPECT_TRUE(rival->isTimerRunning(G_PlayerSnake::TIMER_NEAR));
    // One radian is about 57 degrees, outside the 40 degree band, so a second steering towards the
    // hero would be sure to change it.
    rival->setAngle(1, true);
    rival->doNear(hero, 512);   // re-steers only every 2 s
    EXPECT_FLOAT_EQ(rival->getTargetAngle(), 1);

    rival->initBody({50, 1500}, 3.1415927f, 4);
    rival->moveBodys({50, 1500});
    EXPECT_NE(rival->checkWarning(rival->getActionArea(), 100), 0);
    EXPECT_TRUE(rival->isTimerRunning(G_PlayerSnake::TIMER_WARNING));
    // Puts the timer a tenth of a second into its cooldown. The snake has not moved and is still
    // 50 from the edge, so the 0 comes from the timer and not from the position.
    rival->getTimer(G_PlayerSnake::TIMER_WARNING)->m_elapsed = 0.1;
    EXPECT_EQ(rival->checkWarning(rival->getActionArea(), 100), 0);   // cooling down
}

}  // namespace
