// Rules of the snake world: round set-up, child order in head-on collisions, rankings and the team
// target, the chest, the collision cadence, bosses and skills, eating and attraction.
#include <gtest/gtest.h>

#include <set>

#include "arena/G_ObjFood.h"
#include "arena/snake/G_ObjChest.h"
#include "arena/snake/SnakeTestSupport.h"
#include "arena/snake/SnakeWorldFixture.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_PlayerSnake;

class SnakeWorldTest : public arenatest::SnakeWorldFixture {};

TEST_F(SnakeWorldTest, ResetBuildsTheRound) {
    newRound();
    ASSERT_EQ(world->getPlayerLayer()->getChildrenCount(), 12);
    std::set<std::string> names;
    for (int i = 0; i < 12; ++i) {
        G_PlayerSnake* s = static_cast<G_PlayerSnake*>(
            static_cast<Y_Arcade::G_ObjSnake*>(world->getPlayerLayer()->getChildren()[static_cast<size_t>(i)]));
        EXPECT_EQ(s->getId(), i);
        // The hero's higher order has no effect on the list yet: until the layer is sorted, index
        // and id agree, which the loop relies on.
        EXPECT_EQ(s->getLocalZOrder(), i == 0 ? 2 : 0);
        EXPECT_EQ(s->getTeam(), -1);
        EXPECT_FALSE(s->getNameStr().empty());
        names.insert(s->getNameStr());
        EXPECT_FALSE(s->canBeKilled());
    }
    // A set drops duplicates, so a size of 12 proves that no two snakes share a name.
    EXPECT_EQ(names.size(), 12u);
    EXPECT_TRUE(player(0)->isHero());
    EXPECT_EQ(world->getFoodLayer()->getChildrenCount(), 512);
    EXPECT_EQ(world->getRankTeams().size(), 3u);
    EXPECT_FALSE(world->getChest()->isVisible());
    EXPECT_EQ(world->getBorder()->primitives().size(), 4u);
    EXPECT_EQ(world->getSafeArea(), eng::Rect(0, 0, 3072, 3072));
    // The shipped 256 x 256 background picture tiles the field and a margin around it.
    EXPECT_EQ(world->getBgSprite()->getTextureRect(), eng::Rect(0, 0, 3072 + 3072, 3072 + 1728));
    EXPECT_EQ(world->getPosition(), eng::Vec2(512, 288));
    // A background number without a picture is not tiled anew (no division by its zero size).
    world->resetBg(9);
    world->reset(12, 512);
    EXPECT_EQ(world->getBgSprite()->getTexture(), nullptr);
    EXPECT_EQ(world->getBgSprite()->getTextureRect(), eng::Rect(0, 0, 3072 + 3072, 3072 + 1728));
    // A smaller round removes surplus pellets.
    newRound(12, 150, {1024, 1024});
    EXPECT_EQ(world->getFoodLayer()->getChildrenCount(), 150);
}

TEST_F(SnakeWorldTest, BossesByModeAndTeamsInModeSeventeen) {
    struct Case {
        int mode, boss;
    } cases[] = {{0, 18}, {2, 19}, {3, 20}};
    for (const Case& c : cases) {
        setMode(c.mode);
        newRound();
        G_PlayerSnake* boss = player(1);
        EXPECT_EQ(boss->getHead(), c.boss);
        // The boss is given a score, not a length, so its length has to be derived before the
        // range 30 to 79 can be checked.
        int len = boss->getLen_score(boss->getScore());
        EXPECT_GE(len, 30);
        EXPECT_LE(len, 79);
        for (int i = 2; i < 12; ++i) EXPECT_LT(player(i)->getHead(), 18) << i;
    }
    setMode(17);
    newRound();
    int heroTeam = player(0)->getTeam();
    for (int i = 0; i < 12; ++i) {
        // Teams go round from the hero's: with the hero in team 2, snake 1 gets 0, snake 2 gets 1
        // and snake 3 gets 2 again, four snakes to a team.
        EXPECT_EQ(player(i)->getTeam(), (heroTeam + i) % 3);
        EXPECT_EQ(player(i)->getBody(), player(i)->getTeam());
        if (i > 0) {
            EXPECT_LT(player(i)->getHead(), 18);
        }
    }
}

TEST_F(SnakeWorldTest, AnEmptyNamePoolIsRefilledAndIdNineteenDrawsBetween) {
    newRound(20, 50);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(player(i)->getNameStr().empty()) << i;
    EXPECT_EQ(player(19)->getLocalZOrder(), 1);
    // Sorts by z order without drawing. Ids 1 to 18 share order 0 and keep their sequence, id 19
    // has order 1 and the hero order 2, so index 0 holds id 1 and index 17 holds id 18.
    world->getPlayerLayer()->sortAllChildren();
    const auto& kids = world->getPlayerLayer()->getChildren();
    auto idAt = [&](size_t k) {
        return static_cast<G_PlayerSnake*>(static_cast<Y_Arcade::G_ObjSnake*>(kids[k]))->getId();
    };
    for (size_t k = 0; k < 18; ++k) EXPECT_EQ(idAt(k), static_cast<int>(k) + 1);
    EXPECT_EQ(idAt(18), 19);
    EXPECT_EQ(idAt(19), 0);
}

// Lays the hero and rival 2 head to head with equal lengths in the middle of the world.
void headOn(G_PlayerSnake* hero, G_PlayerSnake* rival) {
    // Angle 0 faces right and pi faces left, so the two look at each other. layStraight also
    // matches the scores to the length and switches the shields off, so neither snake starts with
    // an advantage.
    arenatest::layStraight(hero, {1000, 1536}, 0, 10);
    arenatest::layStraight(rival, {2000, 1536}, 3.1415927f, 10);
    // The rival faces left, so the offset of one head height plus 10 brings the front of its head
    // to about 10 units from the hero's head position.
    rival->moveBodys(hero->getHeadPos() + eng::Vec2(10 + rival->getHeadHeight(), 0));
}

TEST_F(SnakeWorldTest, EqualHeadsAreDecidedByChildOrder) {
    // Before the layer is drawn the hero comes first and wins.
    newRound();
    headOn(player(0), player(2));
    world->updatePlayerCollision2();
    ASSERT_EQ(page.kills.size(), 1u);
    EXPECT_EQ(page.kills[0].killer, player(0));
    EXPECT_EQ(page.kills[0].victim, player(2));
    EXPECT_EQ(player(0)->getKills(), 1);

    // Once drawn, the hero comes last and the rival wins.
    newRound();
    // Visiting the scene sorts the player layer, and z order 2 moves the hero from first place to
    // last.
    scene->visit();
    headOn(player(0), player(2));
    world->updatePlayerCollision2();
    // Still one kill, not two: the page's record starts afresh with a new round.
    ASSERT_EQ(page.kills.size(), 1u);
    EXPECT_EQ(page.kills[0].killer, player(2));
    EXPECT_TRUE(player(0)->isDie());

    // A rival that cannot be killed does not lose to the hero either: the hero dies.
    newRound();
    headOn(player(0), player(2));
    // Must follow headOn, because layStraight sets the shield duration to 0. This round has not
    // been drawn, so without the shield the hero would win as in the first case.
    player(2)->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = -1;
    world->updatePlayerCollision2();
    ASSERT_EQ(page.kills.size(), 1u);
    EXPECT_EQ(page.kills[0].victim, player(0));
}

TEST_F(SnakeWorldTest, RankingsAndTheTeamTarget) {
    newRound();
    // Puts the hero behind snake 5 in child order, which settles their tie at 4000 below.
    scene->visit();
    for (int i = 0; i < 12; ++i) player(i)->setScore(0);
    player(0)->setScore(4000);
    player(5)->setScore(4000);
    player(7)->setScore(9000);
    world->updateRank_player();
    const auto& r = world->getRankPlayers();
    EXPECT_EQ(r[0].id, 7);
    EXPECT_EQ(r[1].id, 5);   // tied with the hero, ranked ahead
    EXPECT_EQ(r[2].id, 0);
    // Ranks count from 0. getRank_player takes an id and gives a rank, while getRankPlayer_player
    // takes a rank and gives the snake, so rank 12 is one past the end and yields null.
    EXPECT_EQ(world->getRank_player(0), 2);
    EXPECT_EQ(world->getRankPlayer_player(0), player(7));
    EXPECT_EQ(world->getRankPlayer_player(12), nullptr);
    EXPECT_FALSE(world->updateRank_team());   // no teams outside mode 17

    setMode(17);
    newRound();
    for (int i = 0; i < 12; ++i) player(i)->setScore(0);
    int heroTeam = player(0)->getTeam();
    // Snake 1 is in this team by the round-robin rule, so its score counts for the other side.
    int other = (heroTeam + 1) % 3;
    player(0)->setScore(600);
    player(1)->setScore(600);   // team other: tie with the hero's
    EXPECT_FALSE(world->updateRank_team());
    // A tie between teams goes to the hero's team, the reverse of the tie between single snakes
    // above.
    EXPECT_EQ(world->getRank_team(heroTeam), 0);
    EXPECT_EQ(world->getRank_team(other), 1);
    // 299800 points fall just short and 300000 reach the target. The 600 points of snake 1 belong
    // to another team and do not help.
    player(0)->setScore(1499 * 200);
    EXPECT_FALSE(world->updateRank_team());
    player(0)->setScore(1500 * 200);
    EXPECT_TRUE(world->updateRank_team());
    // Cleared first, so the value found afterwards must have been set by this update.
    G_GameRun::getShared()->m_runState = 0;
    world->update(0.02f);
    EXPECT_EQ(G_GameRun::getShared()->m_runState, G_GameRun::RUN_TIME_UP);
}

TEST_F(SnakeWorldTest, TheChestShowsOnlyWithAdOffersAndOpensThePopup) {
    for (bool offers : {false, true}) {
        G_GameRun::getShared()->m_adOffer = offers;
        newRound();
        setShields(-1, -1);
        int shownAt = -1;
        // 550 updates of 0.02 s are 11 s, one second more than the chest needs. The loop stops at
        // the first update that shows it, so shownAt stays -1 if it never appears.
        for (int i = 1; i <= 550 && shownAt < 0; ++i) {
            world->update(0.02f);
            if (world->getChest()->isVisible()) shownAt = i;
        }
        if (!offers) {
            EXPECT_EQ(shownAt, -1);
            continue;
        }
        // 10 s at 0.02 s an update is 500; the tolerance of 1 absorbs rounding in the summed time.
        EXPECT_NEAR(shownAt, 500, 1);
        G_PlayerSnake* hero = player(0);
        hero->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = 0;
        world->getChest()->setPosition(hero->getPos() + eng::Vec2(20, 0));
        // The result is false although the chest was touched; the touch shows in the popup count
        // and in the chest being hidden again.
        EXPECT_FALSE(world->checkAttackChest(hero));
        EXPECT_EQ(page.chestPops, 1);
        EXPECT_FALSE(world->getChest()->isVisible());
    }
}

TEST_F(SnakeWorldTest, CollisionsRunOnTheFirstUpdateAndThenEverySecond) {
    newRound();
    setShields(0, 0);
    auto touch = [&](int id) {
        // The rival's head on a hero segment far from the hero's head, heading along the hero.
        G_PlayerSnake* hero = player(0);
        // Segment 30 of 40 lies well behind the head, so the touch is head against body and the
        // head-on rules stay out of it.
        arenatest::layStraight(hero, {600, 1536}, 0, 40);
        G_PlayerSnake* r = player(id);
        r->initBody({0, 0}, 0, 4);
        eng::Vec2 seg = hero->getBodies()[30]->getPosition();
        // The rival faces right, so stepping back one head height puts the front of its head on
        // the segment.
        r->moveBodys(seg - eng::Vec2(r->getHeadHeight(), 0));
    };
    touch(2);
    world->update(0.02f);
    EXPECT_TRUE(player(2)->isDie());
    EXPECT_EQ(world->getCollisionTurn(), 1);
    // This update is the one that skips collisions, so snake 3 survives the same touch that killed
    // snake 2. The snakes move during an update, hence the fresh touch before the third.
    touch(3);
    world->update(0.02f);
    EXPECT_FALSE(player(3)->isDie());
    touch(3);
    world->update(0.02f);
    EXPECT_TRUE(player(3)->isDie());
}

TEST_F(SnakeWorldTest, BossSkillsFireOnTheFirstUpdateAndThenEveryTwoSeconds) {
    for (int mode : {2, 3}) {
        setMode(mode);
        newRound();
        // Keeps the snakes alive for the 5 s of the run, so the boss is there for each skill.
        setShields(-1, -1);
        G_PlayerSnake* boss = player(1);
        int fires = 0;
        double last = -1;
        for (int i = 0; i < 250; ++i) {
            world->update(0.02f);
            step();
            const Y_Arcade::G_Timer* t = boss->getTimer(G_PlayerSnake::TIMER_SKILL);
            // A restart shows as elapsed time falling below the last reading. The first update has
            // no earlier reading to fall from, so there the skill is recognised by its duration of
            // 2 s.
            if (t->m_elapsed < last || (i == 0 && t->m_duration == 2)) ++fires;
            last = t->m_elapsed;
            if (mode == 2 && i == 0) {
                EXPECT_EQ(boss->getEagles().size(), 3u);   // the eagle figure ships with the resources
                EXPECT_EQ(world->getEffectLayer()->getChildrenCount(), 3);
            }
        }
        EXPECT_EQ(fires, 3) << mode;   // updates 1, 101 and 201
        if (mode == 2) {   // eagles fly 0.9 s, then unregister and leave the effect layer
            EXPECT_TRUE(boss->getEagles().empty());
            // The last eagles start on update 201 and fly 45 updates, so they are gone by about
            // update 246, before the loop ends at 250.
            EXPECT_EQ(world->getEffectLayer()->getChildrenCount(), 0);
        }
    }
}

TEST_F(SnakeWorldTest, MagnetWidensTheAttraction) {
    // No pellets of the round's own, so the ones placed below are the only ones that can be eaten
    // or attracted.
    newRound(12, 0);
    G_PlayerSnake* hero = player(0);
    float eatR = hero->getHeadRadius(-1) + 15;
    auto pelletAt = [&](float dist) {
        Y_Arcade::G_ObjFood* f = Y_Arcade::G_ObjFood::create();
        f->setActionArea(world->getWorldRect());
        f->doBorn(0, 300, false);
        f->setPosition(hero->getHeadPos() + eng::Vec2(0, dist));
        world->getFoodLayer()->addChild(f);
        return f;
    };
    Y_Arcade::G_ObjFood* eaten = pelletAt(eatR - 1);
    Y_Arcade::G_ObjFood* near = pelletAt(1.5f * eatR);
    Y_Arcade::G_ObjFood* far = pelletAt(4 * eatR);
    // The second argument is the eating distance and the third the attraction distance. At 2 *
    // eatR the pellet at 1.5 * eatR is drawn in and the one at 4 * eatR is not; the later call
    // with 5 * eatR reaches it.
    world->checkFoodsEaten(hero, eatR, 2 * eatR);
    EXPECT_TRUE(eaten->isDie());
    EXPECT_EQ(hero->getFoodsEaten(), 1);
    EXPECT_EQ(near->getMoveTarget(), hero);
    EXPECT_EQ(far->getMoveTarget(), nullptr);
    world->checkFoodsEaten(hero, eatR, 5 * eatR);
    EXPECT_EQ(far->getMoveTarget(), hero);
}

TEST_F(SnakeWorldTest, RivalsAreLuredByBigPellets) {
    newRound(12, 0);
    G_PlayerSnake* rival = player(3);
    float eatR = rival->getHeadRadius(-1) + 15;
    Y_Arcade::G_ObjFood* big = Y_Arcade::G_ObjFood::create();
    big->setActionArea(world->getWorldRect());
    big->doBorn(0, 550, false);
    big->setPosition(rival->getHeadPos() + eng::Vec2(0, 200));
    world->getFoodLayer()->addChild(big);
    world->checkFoodsEaten(rival, eatR, 2 * eatR);
    // The pellet lies straight above the head, so the direction to it is pi / 2.
    EXPECT_NEAR(rival->getTargetAngle(), 1.5707964f, 1e-4);
    EXPECT_TRUE(rival->isTimerRunning(G_PlayerSnake::TIMER_LURE));
    EXPECT_TRUE(rival->isTimerRunning(G_PlayerSnake::TIMER_NEAR));
    G_PlayerSnake* hero = player(0);
    big->setPosition(hero->getHeadPos() + eng::Vec2(200, 0));
    float before = hero->getTargetAngle();
    world->checkFoodsEaten(hero, eatR, 2 * eatR);
    EXPECT_FLOAT_EQ(hero->getTargetAngle(), before);   // the hero is never lured
}

TEST_F(SnakeWorldTest, TheAreaBlastStrikesInReachWhenItsWindUpEnds) {
    // Written before newRound, because the boss must find its effect when the round is built.
    ASSERT_TRUE(writeBlastEffect());
    setMode(3);
    newRound();
    setShields(0, -1);
    G_PlayerSnake* boss = player(1);
    ASSERT_EQ(boss->getHead(), 20);
    ASSERT_NE(boss->getBossEffect(), nullptr);
    // The rivals have to be killable for the blast, so the boss gets a lasting shield of its own
    // and cannot die while they stand near it.
    boss->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = -1;
    boss->initBody({1500, 1500}, 0, 50);
    boss->update(0.02f);
    // Both rivals are placed from the first body segment, not the head: one 100 units above it,
    // the other 400, so the reach must lie between the two.
    eng::Vec2 seg = boss->getBodies()[0]->getPosition();
    G_PlayerSnake* inReach = player(2);
    G_PlayerSnake* outOfReach = player(3);
    inReach->initBody({0, 0}, 0, 4);
    inReach->moveBodys(seg + eng::Vec2(0, 100) - eng::Vec2(inReach->getHeadHeight(), 0));
    outOfReach->initBody({0, 0}, 0, 4);
    outOfReach->moveBodys(seg + eng::Vec2(0, 400));

    world->doUseSkill(boss, 2);
    EXPECT_TRUE(boss->getBossEffect()->isVisible());
    int frames = 0;
    // The cap of 60 frames turns a blast that never strikes into a failed check instead of an
    // endless loop.
    while (!inReach->isDie() && frames < 60) {
        step();
        boss->update(0.02f);
        ++frames;
    }
    EXPECT_TRUE(inReach->isDie());
    // 20 frames at 60 per second last 1/3 s, about 17 steps of 0.02 s, so 15 leaves a little
    // slack.
    EXPECT_GE(frames, 15);   // the wind-up of 20 frames at 60 per second
    EXPECT_FALSE(outOfReach->isDie());
    ASSERT_EQ(page.kills.size(), 1u);
    EXPECT_EQ(page.kills[0].killer, boss);
    EXPECT_EQ(boss->getKills(), 1);
    EXPECT_NEAR(boss->getBossEffect()->getScale(), boss->getHeadScale(-1) * 1.75f, 1e-5);
    for (int i = 0; i < 30; ++i) step(), boss->update(0.02f);
    EXPECT_FALSE(boss->getBossEffect()->isVisible());   // hidden once the blast has played
}

TEST_F(SnakeWorldTest, SmallMapShowsLivingSnakesAndTheVisibleChest) {
    for (const char* icon : {"io_map_hero", "io_map_player", "io_map_boss1", "io_map_chest"})
        ASSERT_TRUE(eng::testing::writePng(res().file(std::string("img/") + icon + ".png"), 16, 16));
    newRound();
    eng::Node* map = eng::Node::create();
    // The world is 3072 wide and the map 192, which gives the division by 16 in the position
    // check.
    map->setContentSize({192, 192});
    player(4)->setDie(3, nullptr, 0);
    world->updateSmallMap(map);
    EXPECT_EQ(map->getChildrenCount(), 11);   // the dead snake has no icon, the hidden chest none
    int heroIcons = 0, bossIcons = 0;
    for (eng::Node* n : map->getChildren()) {
        if (n->getLocalZOrder() == 10) {
            ++heroIcons;
            eng::Vec2 h = player(0)->getHeadPos();
            EXPECT_NEAR(n->getPositionX(), h.x / 16, 1e-3);
            EXPECT_EQ(n->getColor(), eng::Color3B(0, 255, 0));
        } else if (n->getLocalZOrder() == 6) {
            ++bossIcons;
            EXPECT_FLOAT_EQ(n->getScale(), 0.75f);
        } else {
            EXPECT_EQ(n->getColor(), eng::Color3B(255, 255, 0));
            EXPECT_FLOAT_EQ(n->getRotation(), 0);
        }
    }
    EXPECT_EQ(heroIcons, 1);
    EXPECT_EQ(bossIcons, 1);
    world->getChest()->setVisible(true);
    world->updateSmallMap(map);
    // 11 snakes and the chest. The second call on the same map does not pile new icons on the old
    // ones, or the count would be 23.
    EXPECT_EQ(map->getChildrenCount(), 12);
}

TEST_F(SnakeWorldTest, AShortSkinTableFallsBackToHeadZero) {
    datatest::Bytes rows;
    for (int i = 0; i < 2; ++i) rows.i(i).i(i).s("row").i(0).i(0).i(40).i(4).i(0);
    eng::Files::shared()->createDirectory(res().file("data"));
    datatest::writeFile(res().file("data/skin_snake.bin"), rows.v);
    // Drops the table already held, so that load reads the two-row file just written.
    Y_Arcade::G_GC::getShared()->unload();
    Y_Arcade::G_GC::getShared()->load();
    // Confirms that the short table is in use; otherwise the head checks below would say nothing
    // about the fallback.
    ASSERT_EQ(Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_SKIN_SNAKE), 2);
    setMode(17);
    newRound();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(player(i)->getHead(), 0) << i;
    // Bodies follow teams 0 to 2 in this mode, but the table has rows 0 and 1 only. The update has
    // no check after it: it just has to run through with such a table.
    world->update(0.02f);
}

}  // namespace
