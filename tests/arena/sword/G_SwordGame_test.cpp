// Rules of the sword world: round set-up, the ranking, strikes (several bodies, the spawn shield,
// frozen play under a popup, strikes fired by the figure), the rivals' attack decision, eating and
// the lure, death figures and the small map.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arena/G_ObjFood.h"
#include "arena/sword/SwordWorldFixture.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDSword.h"
#include "framework/data/G_GameRun.h"
#include "testing/ImageFiles.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjFood;
using Y_Arcade::G_ObjSword;
using Y_Arcade::G_Player;
using Y_Arcade::G_PlayerSword;
using arenatest::place;

constexpr float kDeg = 0.017453292f;

class SwordWorldTest : public arenatest::SwordWorldFixture {
protected:
    // Every fighter parked in its own far corner of the world, shields off, so a test places only
    // the ones it needs.
    void parkAll() {
        int i = 0;
        for (eng::Node* n : world->getPlayerLayer()->getChildren()) {
            place(arenatest::asFighter(n), {200.0f + 300.0f * static_cast<float>(i % 4), 3800.0f - 300.0f * static_cast<float>(i / 4)}, 0);
            ++i;
        }
    }
    G_ObjFood* pelletAt(eng::Vec2 p, int value, bool debris = false) {
        G_ObjFood* f = G_ObjFood::create();
        f->setActionArea(world->getWorldRect());
        f->doBorn(0, value, debris);
        f->setPosition(p);
        world->getFoodLayer()->addChild(f, debris ? 1 : 0);
        return f;
    }
    // The ordinary pellets moved out of everyone's reach.
    void clearFood() {
        for (eng::Node* n : world->getFoodLayer()->getChildren()) n->setPosition(4000, 100);
    }
};

TEST_F(SwordWorldTest, ResetBuildsTheRoundAndASecondResetStartsAfresh) {
    newRound();
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(world->getPlayerLayer()->getChildrenCount(), 12);
        EXPECT_EQ(world->getFoodLayer()->getChildrenCount(), 1024);
        std::set<std::string> names;
        for (int i = 0; i < 12; ++i) {
            G_PlayerSword* p = arenatest::asFighter(world->getPlayerLayer()->getChildren()[static_cast<size_t>(i)]);
            EXPECT_EQ(p->getId(), i);
            EXPECT_EQ(p->getLocalZOrder(), i == 0 ? 1 : 0);
            EXPECT_EQ(p->getState(), G_ObjSword::STATE_PLAY);
            EXPECT_NE(p->getArmature(), nullptr);
            EXPECT_EQ(p->getScore(), 0);
            EXPECT_FALSE(p->canBeKilled());
            names.insert(p->getNameStr());
        }
        EXPECT_EQ(names.size(), 12u);
        EXPECT_EQ(player(0)->getHead(), 0);   // the selected skin of the sword record
        EXPECT_EQ(world->getRankPlayers().size(), 12u);
        EXPECT_EQ(world->getRoundClock().m_elapsed, 0);
        EXPECT_LT(world->getRoundClock().m_duration, 0);
        EXPECT_EQ(world->getBorder()->primitives().size(), 4u);
        EXPECT_EQ(world->getBgSprite()->getTextureRect(), eng::Rect(0, 0, 4096 + 3072, 4096 + 1728));
        EXPECT_EQ(world->getBgSprite()->getPosition(), eng::Vec2(2048, 2048));
        for (int i = 0; i < 100; ++i) world->update(0.02f);
        EXPECT_NEAR(world->getRoundClock().m_elapsed, 2.0, 1e-4);
        G_PlayerSword* oldHero = player(0);
        oldHero->retain();
        newRound();
        EXPECT_NE(player(0), oldHero);
        oldHero->release();
    }
}

TEST_F(SwordWorldTest, InitFoodsRemovesTheFirstChildren) {
    newRound(12, 1030);
    std::vector<eng::Node*> kept(world->getFoodLayer()->getChildren().begin() + 6, world->getFoodLayer()->getChildren().end());
    world->initFoods(1024);
    ASSERT_EQ(world->getFoodLayer()->getChildrenCount(), 1024);
    EXPECT_EQ(world->getFoodLayer()->getChildren(), kept);
}

TEST_F(SwordWorldTest, MoreFightersThanNamesRefillThePool) {
    int rows = Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_NAME_SNAKE);
    ASSERT_GE(rows, 12);
    newRound(rows + 3, 10);
    ASSERT_EQ(world->getPlayerLayer()->getChildrenCount(), rows + 3);
    for (eng::Node* n : world->getPlayerLayer()->getChildren()) EXPECT_FALSE(arenatest::asFighter(n)->getNameStr().empty());
}

TEST_F(SwordWorldTest, RankingByScoreKeepsChildOrderAmongEquals) {
    newRound();
    player(0)->addScore(100);   // counted twice in the total, 200 in the score: value 1
    player(0)->addScore(100);
    world->updateRank_player();
    EXPECT_EQ(world->getRank_player(0), 0);
    EXPECT_EQ(world->getRankPlayer_player(0), player(0));
    for (int i = 1; i < 12; ++i) EXPECT_EQ(world->getRankPlayers()[static_cast<size_t>(i)].id, i);
    player(7)->addScore(1000);
    player(3)->addScore(1000);
    world->updateRank_player();
    EXPECT_EQ(world->getRankPlayers()[0].id, 3);   // equal values: child order
    EXPECT_EQ(world->getRankPlayers()[1].id, 7);
    EXPECT_EQ(world->getRank_player(0), 2);
    EXPECT_EQ(world->getRank_player(42), -1);
    EXPECT_EQ(world->getRankPlayer_player(12), nullptr);
    // Once drawn, the hero (z 1) comes after the rivals among equals.
    step();
    player(3)->addScore(-1000);
    player(7)->addScore(-1000);
    player(0)->addScore(-200);
    world->updateRank_player();
    EXPECT_EQ(world->getRankPlayers().back().id, 0);
}

TEST_F(SwordWorldTest, OneStrikeOnTwoBodiesKillsBothAndPaysBoth) {
    newRound();
    parkAll();
    G_PlayerSword* a = player(0);
    place(a, {1000, 1000}, 0);
    place(player(4), {1040, 1000}, 0);
    place(player(9), {1060, 1015}, 0);
    world->doPlayerAttack(a);
    EXPECT_EQ(player(4)->getDieState(), G_Player::DIE_DYING);
    EXPECT_EQ(player(9)->getDieState(), G_Player::DIE_DYING);
    EXPECT_EQ(a->getKills(), 2);
    EXPECT_EQ(a->getScore(), 12000);
    EXPECT_EQ(a->getScoreTotal(), 18000);   // the first gain counts twice
    ASSERT_EQ(page.kills.size(), 2u);
    EXPECT_EQ(page.kills[0].victim, player(4));
    EXPECT_EQ(page.kills[0].killerKills, 1);
    EXPECT_EQ(page.kills[1].victim, player(9));
    EXPECT_EQ(page.kills[1].killerKills, 2);
    EXPECT_EQ(world->getDieEffectLayer()->getChildrenCount(), 2);   // one death figure each
    // Nobody else was touched, and the victims' fans fly away from the attacker.
    for (int i = 1; i < 12; ++i)
        if (i != 4 && i != 9) { EXPECT_FALSE(player(i)->isDie()) << i; }
    EXPECT_NEAR(player(9)->getDieAngle(), std::atan2(15.0f, 60.0f), 1e-4);
    size_t pellets = world->getFoodLayer()->getChildrenCount();
    world->update(0.02f);
    EXPECT_EQ(world->getFoodLayer()->getChildrenCount(), pellets + 10);   // two fans of 5
    // A second strike on the dying does nothing.
    world->doPlayerAttack(a);
    EXPECT_EQ(a->getKills(), 2);
    // The death figures remove themselves once played (30 frames at 60 fps).
    step(30);
    EXPECT_EQ(world->getDieEffectLayer()->getChildrenCount(), 0);
}

TEST_F(SwordWorldTest, TheSpawnShieldAndDistanceBlockStrikes) {
    newRound();
    parkAll();
    G_PlayerSword* a = player(2);
    place(a, {1000, 1000}, 0);
    place(player(5), {1040, 1000}, 0);
    player(5)->setTimer(G_PlayerSword::TIMER_SHIELD, 3);
    world->doPlayerAttack(a);
    EXPECT_FALSE(player(5)->isDie());
    EXPECT_TRUE(page.kills.empty());
    // A dying attacker strikes nothing.
    player(5)->setTimer(G_PlayerSword::TIMER_SHIELD, 0);
    a->setDie(3, world->getFoodLayer(), 0);
    world->doPlayerAttack(a);
    EXPECT_FALSE(player(5)->isDie());
    EXPECT_EQ(a->getKills(), 0);
}

TEST_F(SwordWorldTest, NoStrikeLandsWhileAPopupShows) {
    newRound();
    parkAll();
    Y_Arcade::G_UIMgr* mgr = Y_Arcade::G_UIMgr::getShared();
    scene->addChild(mgr);
    eng::Node* pop = eng::Node::create();
    mgr->getPopLayer()->addChild(pop);
    G_PlayerSword* a = player(1);
    place(a, {1000, 1000}, 0);
    place(player(0), {1040, 1000}, 0);
    world->doPlayerAttack(a);
    EXPECT_FALSE(player(0)->isDie());
    EXPECT_EQ(a->getKills(), 0);
    pop->removeFromParent();
    world->doPlayerAttack(a);
    EXPECT_TRUE(player(0)->isDie());
    EXPECT_EQ(a->getKills(), 1);
}

TEST_F(SwordWorldTest, TheFiguresFrameEventsStrikeThroughTheWorld) {
    newRound();
    parkAll();
    G_PlayerSword* hero = player(0);
    place(hero, {1000, 1000}, 0);
    place(player(6), {1050, 1000}, 0);
    place(player(8), {1050, 1010}, 0);
    hero->setState(G_ObjSword::STATE_ATTACK, false);
    hero->setState(G_ObjSword::STATE_PLAY, true);
    step(6);
    EXPECT_TRUE(page.kills.empty());
    step(1);   // the first event (frame 8 of 24) kills both rivals in reach
    ASSERT_EQ(page.kills.size(), 2u);
    EXPECT_EQ(page.kills[0].killer, hero);
    EXPECT_EQ(hero->getKills(), 2);
    step(10);   // the second event finds nobody left to kill
    EXPECT_EQ(hero->getKills(), 2);
}

TEST_F(SwordWorldTest, TheAttackDecisionUsesReachAndTheCurrentHeading) {
    newRound();
    parkAll();
    G_PlayerSword* a = player(3);
    place(a, {1000, 1000}, 0);   // score 0: reach 75
    G_PlayerSword* p = player(7);
    struct Case {
        eng::Vec2 at;
        bool shielded;
        bool attack;
    } cases[] = {
        {{1070, 1000}, false, true},  {{1076, 1000}, false, false},  // beyond the reach
        {{1050, 1040}, false, true},                                 // 38.7 degrees off
        {{1040, 1050}, false, false},                                // 51 degrees off
        {{1050, 960}, false, true},                                  // 38.7 degrees below the heading
        {{1070, 1000}, true, false},                                 // shielded
    };
    for (const Case& c : cases) {
        place(p, c.at, 0);
        if (c.shielded) p->setTimer(G_PlayerSword::TIMER_SHIELD, 3);
        EXPECT_EQ(world->checkPlayerAttack(a), c.attack) << c.at.x << "," << c.at.y;
    }
    // The target heading does not count, only the current one.
    place(p, {1000, 1070}, 0);
    a->setAngle(90 * kDeg, true);
    EXPECT_FALSE(world->checkPlayerAttack(a));
    // A bigger fighter reaches further: score 14000 gives scale 0.5 and a reach of 150.
    a->addScore(14000);
    a->setAngle(0, false);
    place(p, {1140, 1000}, 0);
    EXPECT_TRUE(world->checkPlayerAttack(a));
}

TEST_F(SwordWorldTest, RivalsAttackWhenSomeoneStandsInFront) {
    newRound();
    parkAll();
    clearFood();
    G_PlayerSword* a = player(5);
    place(a, {2000, 2000}, 0);
    place(player(0), {2060, 2000}, 0);
    int attacks = 0;
    for (int f = 0; f < 100 && attacks == 0; ++f) {
        a->setAngle(0, false);
        a->setPosition(2000, 2000);
        world->updatePlayers(0.02f);
        if (a->getState() == G_ObjSword::STATE_ATTACK) ++attacks;
    }
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(a->getStateNext(), G_ObjSword::STATE_PLAY);
    EXPECT_TRUE(a->isTimerRunning(G_PlayerSword::TIMER_ATTACK));
}

TEST_F(SwordWorldTest, EatingAttractingAndTheLure) {
    newRound();
    parkAll();
    clearFood();
    G_PlayerSword* r = player(2);
    place(r, {2000, 2000}, 0);
    G_ObjFood* near = pelletAt({2020, 2000}, 260);
    G_ObjFood* mid = pelletAt({2000, 2050}, 260, true);
    G_ObjFood* lureFar = pelletAt({1800, 2000}, 520);
    G_ObjFood* lureNear = pelletAt({2000, 1850}, 520);
    world->checkFoodsEaten(r, 30, 60);
    EXPECT_FALSE(near->isVisible());                       // eaten: hidden until it respawns
    EXPECT_EQ(r->getScore(), 1300);
    EXPECT_EQ(mid->getMoveTarget(), static_cast<Y_Arcade::G_Player*>(r));   // attracted
    EXPECT_FALSE(mid->canBeEaten());
    EXPECT_NEAR(r->getAngleDst(), 270 * kDeg, 1e-4);       // lured to the nearer big pellet
    EXPECT_NEAR(r->getTimer(G_PlayerSword::TIMER_NEAR)->m_duration, 2, 1e-6);
    EXPECT_NEAR(r->getTimer(G_PlayerSword::TIMER_LURE)->m_duration, 1, 1e-6);
    EXPECT_EQ(lureFar->getMoveTarget(), nullptr);
    // While the lure hold runs: no lure, but eating and attracting go on.
    r->setAngle(0, false);
    G_ObjFood* second = pelletAt({1990, 2000}, 300);
    G_ObjFood* third = pelletAt({2000, 2045}, 300);
    world->checkFoodsEaten(r, 30, 60);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(third->getMoveTarget(), static_cast<Y_Arcade::G_Player*>(r));
    EXPECT_NEAR(r->getAngleDst(), 0, 1e-6);
    EXPECT_TRUE(lureNear->isVisible());
    // The hero is never lured.
    G_PlayerSword* hero = player(0);
    place(hero, {3000, 3000}, 0);
    pelletAt({3000, 3200}, 600);
    world->checkFoodsEaten(hero, 30, 60);
    EXPECT_NEAR(hero->getAngleDst(), 0, 1e-6);
}

TEST_F(SwordWorldTest, ResetBgLoadsEachPictureOnce) {
    ASSERT_TRUE(eng::testing::writePng(res().file("img/bg_snake_2.png"), 256, 256));
    newRound();
    world->resetBg(2);
    eng::Texture* t = world->getBgSprite()->getTexture();
    ASSERT_NE(t, nullptr);
    world->getBgSprite()->setTexture(static_cast<eng::Texture*>(nullptr));
    world->resetBg(2);   // the same index: nothing happens
    EXPECT_EQ(world->getBgSprite()->getTexture(), nullptr);
    EXPECT_EQ(world->getBgIdx(), 2);
}

TEST_F(SwordWorldTest, SmallMapShowsTheLivingFighters) {
    ASSERT_TRUE(eng::testing::writePng(res().file("img/io_map_hero.png"), 16, 16));
    ASSERT_TRUE(eng::testing::writePng(res().file("img/io_map_player.png"), 16, 16));
    newRound();
    parkAll();
    place(player(0), {2048, 1024}, 90);
    player(3)->setDie(3, world->getFoodLayer(), 0);
    eng::Node* map = eng::Node::create();
    map->setContentSize({256, 256});
    scene->addChild(map);
    world->updateSmallMap(map);
    ASSERT_EQ(map->getChildrenCount(), 11);
    eng::Node* hero = nullptr;
    for (eng::Node* n : map->getChildren())
        if (n->getLocalZOrder() == 10) hero = n;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPosition(), eng::Vec2(128, 64));
    EXPECT_NEAR(hero->getRotation(), -90, 1e-3);
    world->updateSmallMap(map);   // redrawn, not added to
    EXPECT_EQ(map->getChildrenCount(), 11);
}

}  // namespace

namespace {

TEST_F(SwordWorldTest, AHeroWithoutAFigurePlaysOnAndIsNeverStruck) {
    Y_Arcade::G_GD::getShared()->getSword()->m_skin = 40;   // no such figure
    withoutShipped({"ani/snake_skill.ExportJson"});
    newRound();
    parkAll();
    G_PlayerSword* hero = player(0);
    EXPECT_EQ(hero->getArmature(), nullptr);
    EXPECT_EQ(hero->getShieldEffect(), nullptr);   // "snake_skill" is left out
    place(hero, {1000, 1000}, 0);
    place(player(1), {1040, 1000}, 180);
    world->doPlayerAttack(hero);   // no blade
    world->doPlayerAttack(player(1));   // no body to strike
    EXPECT_FALSE(hero->isDie());
    EXPECT_FALSE(player(1)->isDie());
    hero->m_moveRate = 3;
    hero->setState(G_ObjSword::STATE_ATTACK, false);
    hero->setState(G_ObjSword::STATE_PLAY, true);
    for (int i = 0; i < 50; ++i) {
        world->update(0.02f);
        step();
    }
    EXPECT_EQ(hero->getState(), G_ObjSword::STATE_PLAY);   // the attack hands over at once
    EXPECT_GT(hero->getPositionX(), 1100);
}

}  // namespace
