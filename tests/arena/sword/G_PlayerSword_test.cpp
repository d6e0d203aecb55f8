// The sword player: score and scale, the round total, eating, kills and their achievements, the
// death fan, dying, revival and rebirth timing, movement, boosts and the rivals' sprints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/G_ObjFood.h"
#include "arena/sword/SwordWorldFixture.h"
#include "eng/Audio.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjFood;
using Y_Arcade::G_Player;
using Y_Arcade::G_PlayerSword;
using arenatest::place;

constexpr float kDeg = 0.017453292f;

// Fighters stand directly in the scene with no sword world, and the tests call update themselves,
// so one call is exactly one 0.02 s frame. Id 0 is the hero, higher ids are rivals.
class SwordPlayerTest : public arenatest::SwordWorldFixture {
protected:
    // A pellet in no layer, handed straight to a fighter; the last doBorn argument marks death
    // debris, so these are ordinary food.
    G_ObjFood* pellet(int value) {
        G_ObjFood* f = G_ObjFood::create();
        f->setActionArea({0, 0, 4096, 4096});
        f->doBorn(0, value, false);
        return f;
    }
    // Counts exact lines of the shared audio record, so a changed file name would read as silence.
    static int killSounds() { return eng::Audio::shared()->record().countLines("playEffect music/ef_sword_kill.mp3"); }
};

// The scale is 0.25 + 0.03 * sqrt(score / 200) with a whole-number quotient, capped at 0.5. So 199
// still gives 0.25 and 200 gives 0.28; 13800 gives about 0.499, while 14000 would give 0.501 and
// is cut to 0.5.
TEST_F(SwordPlayerTest, ScoreGivesTheFigureScale) {
    G_PlayerSword* p = makeFighter(1);
    struct Case {
        int score;
        float scale;
    } cases[] = {{0, 0.25f}, {199, 0.25f}, {200, 0.28f}, {200 * 69, 0.25f + 0.03f * std::sqrt(69.0f)}, {14000, 0.5f}, {900000, 0.5f}};
    for (const Case& c : cases) {
        // Puts the score back to 0, so each case measures its own score and not the sum of the
        // cases before it.
        p->doStart();
        p->addScore(c.score);
        EXPECT_NEAR(p->getScaleDst(), c.scale, 1e-5) << c.score;
        // addScore moves only the target scale; one update has to bring the current scale to it.
        p->update(0.02f);
        EXPECT_NEAR(p->getScaleCur(), c.scale, 1e-5) << c.score;
    }
}

TEST_F(SwordPlayerTest, TheFirstGainCountsTwiceInTheTotal) {
    G_PlayerSword* p = makeFighter(1);
    // The total takes 6000 twice on the first gain, then once: 12000, then 18000. The score itself
    // takes each gain once.
    p->addScore(6000);
    EXPECT_EQ(p->getScore(), 6000);
    EXPECT_EQ(p->getScoreTotal(), 12000);
    p->addScore(6000);
    EXPECT_EQ(p->getScore(), 12000);
    EXPECT_EQ(p->getScoreTotal(), 18000);
    // Losses never lower the total, and the score never goes below 0.
    p->addScore(-20000);
    EXPECT_EQ(p->getScore(), 0);
    EXPECT_EQ(p->getScoreTotal(), 18000);
}

// The hero gains the plain pellet value, a rival five times that: 260 gives 1300 and 251 gives
// 1255. The food count rises by one a pellet, whatever its value.
TEST_F(SwordPlayerTest, RivalsGainFiveTimesWhatTheyEat) {
    G_PlayerSword* hero = makeFighter(0);
    G_PlayerSword* rival = makeFighter(1);
    G_ObjFood* f = pellet(260);
    hero->doEatFood(f);
    rival->doEatFood(f);
    rival->doEatFood(pellet(251));
    EXPECT_EQ(hero->getScore(), 260);
    EXPECT_EQ(rival->getScore(), 1300 + 1255);
    EXPECT_EQ(hero->getFoods(), 1);
    EXPECT_EQ(rival->getFoods(), 2);
}

TEST_F(SwordPlayerTest, OnlyTheHerosKillsSoundAndCountInTheSwordMode) {
    Y_Arcade::G_GDAchi* achi = Y_Arcade::G_GD::getShared()->getAchi();
    G_PlayerSword* hero = makeFighter(0);
    G_PlayerSword* rival = makeFighter(1);
    rival->addKills(1);
    EXPECT_EQ(rival->getKills(), 1);
    EXPECT_EQ(killSounds(), 0);
    EXPECT_EQ(achi->getValue(24), 0);
    // Two kills reported in one call make a single sound, yet each of the three achievements
    // advances by 2.
    hero->addKills(2);
    EXPECT_EQ(killSounds(), 1);
    for (int id : {24, 25, 26}) EXPECT_EQ(achi->getValue(id), 2) << id;
    setMode(0);   // outside the sword mode: the sound, but no achievement
    hero->addKills(1);
    EXPECT_EQ(hero->getKills(), 3);
    EXPECT_EQ(achi->getValue(24), 2);
}

// The step is 80 degrees divided by the pellet count, so the fan spans one step less than 80. With
// 5 pellets and a die angle of 30, they fly at -2, 14, 30, 46 and 62 degrees.
TEST_F(SwordPlayerTest, DeathFanCountAndAnglesCentredAwayFromTheKiller) {
    struct Case {
        int score;
        int count;
        float stepDeg;
    } cases[] = {{0, 5, 16}, {19, 5, 16}, {100, 10, 8}, {200, 15, 80.0f / 15}, {50000, 15, 80.0f / 15}};
    for (const Case& c : cases) {
        // A fresh layer for each case, so the child count holds this fan alone.
        eng::Node* layer = eng::Node::create();
        scene->addChild(layer);
        G_PlayerSword* p = makeFighter(3);
        place(p, {2000, 2000}, 0);
        p->addScore(c.score);
        // setDie only marks the fighter and keeps the die time of 3 s, the layer and the fan's
        // centre angle; the next update drops the pellets, hides the fighter and clears its score.
        p->setDie(3, layer, 30 * kDeg);
        p->update(0.02f);
        EXPECT_EQ(p->getDieState(), G_Player::DIE_DEAD);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->getScore(), 0);
        ASSERT_EQ(layer->getChildrenCount(), c.count) << c.score;
        std::vector<float> angles;
        for (eng::Node* n : layer->getChildren()) {
            auto* f = static_cast<G_ObjFood*>(n);
            EXPECT_TRUE(f->isDeathDebris());
            EXPECT_GE(f->getValue(), 500);
            EXPECT_LT(f->getValue(), 750);
            EXPECT_EQ(f->getPosition(), eng::Vec2(2000, 2000));
            // Pellets start on the very spot of the death, so a direction can be measured only
            // once they have moved.
            for (int k = 0; k < 10; ++k) f->updateMove(0.02f);
            eng::Vec2 d = f->getPosition() - eng::Vec2(2000, 2000);
            EXPECT_NEAR(d.length(), 247.5f, 0.05f);   // 45 + 40.5 + ... + 4.5
            angles.push_back(std::atan2(d.y, d.x) / kDeg);
        }
        float mean = 0;
        // The signed difference also checks that pellets are added in order of rising angle. A
        // plain average works as the centre because no fan here crosses 180 degrees, where atan2
        // jumps.
        for (size_t i = 0; i < angles.size(); ++i) {
            mean += angles[i];
            if (i > 0) {
                EXPECT_NEAR(angles[i] - angles[i - 1], c.stepDeg, 1e-2) << c.score;
            }
        }
        EXPECT_NEAR(mean / static_cast<float>(angles.size()), 30, 1e-2) << c.score;
        EXPECT_NEAR(angles.back() - angles.front(), c.stepDeg * static_cast<float>(c.count - 1), 1e-2);
    }
}

TEST_F(SwordPlayerTest, ARivalStruckDiesAtItsNextUpdateAndIsRebornThreeSecondsLater) {
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    G_PlayerSword* p = makeFighter(5);
    p->addScore(4000);
    p->addKills(2);
    // Taken before the death, because the rebirth must clear the score but leave the round total
    // and the kills as they were.
    int total = p->getScoreTotal();
    p->setDie(3, layer, 0);
    EXPECT_EQ(p->getDieState(), G_Player::DIE_DYING);
    EXPECT_FALSE(p->canBeKilled());
    int updates = 0;
    // The bound of 400 ends the loop if the rebirth never comes, so the test fails instead of
    // hanging.
    while (p->isDie() && updates < 400) {
        p->update(0.02f);
        ++updates;
    }
    // The die time counts down in the update that drops the fan too: 150 updates of 0.02 s.
    EXPECT_GE(updates, 150);
    // One update more than 3 / 0.02 = 150 is allowed for float rounding in the countdown.
    EXPECT_LE(updates, 151);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->getScore(), 0);
    EXPECT_EQ(p->getScoreTotal(), total);
    EXPECT_EQ(p->getKills(), 2);
    EXPECT_FALSE(p->canBeKilled());   // the 3 s shield of a rebirth
    const Y_Arcade::G_Timer* sprint = p->getTimer(G_PlayerSword::TIMER_SPRINT);
    EXPECT_GE(sprint->m_duration, 10);
    EXPECT_LE(sprint->m_duration, 49);
    // A rival's death must not bring up the revive offer, which is for the hero alone.
    EXPECT_EQ(G_GameRun::getShared()->m_runState, G_GameRun::RUN_PLAYING);
    // Reborn on the circle around the centre.
    EXPECT_NEAR((p->getPosition() - eng::Vec2(2048, 2048)).length(), 2048 - 288, 0.5f);
}

// Unlike a rival, the hero drops no fan and keeps its score and place while waiting; only doRevive
// ends the wait.
TEST_F(SwordPlayerTest, TheHeroStruckWaitsVisibleForARevive) {
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    G_PlayerSword* hero = makeFighter(0);
    place(hero, {1000, 1200}, 0);
    hero->addScore(3000);
    hero->setDie(3, layer, 0);
    hero->update(0.02f);
    EXPECT_EQ(hero->getDieState(), G_Player::DIE_WAIT_REVIVE);
    EXPECT_EQ(G_GameRun::getShared()->m_runState, G_GameRun::RUN_REVIVE_OFFER);
    // These 500 updates make 10 s, well past the die time of 3 s that would bring a rival back.
    for (int i = 0; i < 500; ++i) hero->update(0.02f);   // no rebirth however long it waits
    EXPECT_EQ(hero->getDieState(), G_Player::DIE_WAIT_REVIVE);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(hero->getScore(), 3000);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    hero->doRevive();
    EXPECT_FALSE(hero->isDie());
    EXPECT_EQ(hero->getPosition(), eng::Vec2(1000, 1200));
    EXPECT_EQ(hero->getScore(), 3000);
    EXPECT_FALSE(hero->canBeKilled());
    for (int i = 0; i < 151; ++i) hero->update(0.02f);   // 3 s of updates of 0.02 (in float)
    EXPECT_TRUE(hero->canBeKilled());
    // Had this call acted on a living hero, it would have started a new shield and canBeKilled
    // would be false again.
    hero->doRevive();   // alive: nothing
    EXPECT_TRUE(hero->canBeKilled());
}

TEST_F(SwordPlayerTest, StartShieldsEveryoneAndTimesTheSprints) {
    G_PlayerSword* hero = makeFighter(0);
    EXPECT_TRUE(hero->getTimer(G_PlayerSword::TIMER_SPRINT)->isOver());   // the speed button is ready
    EXPECT_TRUE(hero->isTimerRunning(G_PlayerSword::TIMER_SHIELD));
    for (int id = 1; id < 12; ++id) {
        G_PlayerSword* r = makeFighter(id);
        double wait = r->getTimer(G_PlayerSword::TIMER_SPRINT)->m_duration;
        EXPECT_GE(wait, 10);
        EXPECT_LE(wait, 49);
        // The first wait is drawn in whole seconds.
        EXPECT_EQ(std::floor(wait), wait);
        // The start circle has a radius of 2048 - 288 = 1760 around the world centre.
        EXPECT_NEAR((r->getPosition() - eng::Vec2(2048, 2048)).length(), 1760, 0.5f);
        // Heading and target agree at the start, so no turn is pending.
        EXPECT_NEAR(r->getAngle(), r->getAngleDst(), 1e-6);
    }
    // The shield runs 3 s and shows its figure meanwhile (when the figure exists).
    int updates = 0;
    while (!hero->canBeKilled() && updates < 400) {
        hero->update(0.02f);
        ++updates;
    }
    EXPECT_GE(updates, 150);
    EXPECT_LE(updates, 151);
}

TEST_F(SwordPlayerTest, SprintWhenTheWaitIsOver) {
    G_PlayerSword* r = makeFighter(4);
    // Shorter than one update of 0.02 s, so the wait runs out in the very next one.
    r->setTimer(G_PlayerSword::TIMER_SPRINT, 0.01f);
    place(r, {2000, 2000}, 0);
    r->update(0.02f);
    EXPECT_NEAR(r->getPositionX(), 2003, 1e-3);   // the sprint starts after this update's step
    // Both timers were set by the update that started the sprint. The shortest new wait, 15 s, is
    // longer than the longest boost, 5.9 s.
    double boost = r->getTimer(G_PlayerSword::TIMER_BOOST)->m_duration;
    double wait = r->getTimer(G_PlayerSword::TIMER_SPRINT)->m_duration;
    EXPECT_GE(boost, 3.0);
    EXPECT_LE(boost, 5.9 + 1e-6);
    EXPECT_GE(wait, 15);
    EXPECT_LE(wait, 29);
    r->update(0.02f);
    EXPECT_NEAR(r->getPositionX(), 2009, 1e-3);   // double step while boosting
}

// Turning does not depend on m_moveRate, but a step needs a rate above 0.5. The figure's rotation
// is 270 minus the heading, so 9 degrees shows as 261.
TEST_F(SwordPlayerTest, TheHeroMovesOnlyWithTheJoystickButAlwaysTurns) {
    G_PlayerSword* hero = makeFighter(0);
    place(hero, {1000, 1000}, 0);
    hero->setAngle(90 * kDeg, true);
    hero->m_moveRate = 0;
    hero->update(0.02f);
    EXPECT_EQ(hero->getPosition(), eng::Vec2(1000, 1000));
    EXPECT_NEAR(hero->getAngle(), 9 * kDeg, 1e-5);
    EXPECT_NEAR(hero->getAni()->getRotation(), 270 - 9, 1e-3);
    hero->m_moveRate = 0.5f;   // at most 0.5: stands
    hero->update(0.02f);
    EXPECT_EQ(hero->getPosition(), eng::Vec2(1000, 1000));
    // Sets heading and target together; otherwise the hero would go on turning towards 90 degrees
    // and the steps would not lie along x.
    hero->setAngle(0, false);
    hero->m_moveRate = 3;
    hero->update(0.02f);
    EXPECT_NEAR(hero->getPositionX(), 1003, 1e-3);
    // The boost doubles the step of 3, so x goes from 1003 to 1009.
    hero->setTimer(G_PlayerSword::TIMER_BOOST, 5);
    hero->update(0.02f);
    EXPECT_NEAR(hero->getPositionX(), 1009, 1e-3);
}

// With no world around it the strike must simply return; a fighter that hit itself would show as
// dying.
TEST_F(SwordPlayerTest, AttackOutsideASwordWorldStrikesNothing) {
    G_PlayerSword* p = makeFighter(1);
    p->doAttack();   // parent is the scene, not a player layer of a world
    EXPECT_FALSE(p->isDie());
}

}  // namespace
