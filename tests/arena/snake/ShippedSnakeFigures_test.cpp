// The snake world with the figures it ships, as a round plays them: the blast boss strikes when the
// wind-up of "boss_eff" (action 0, 20 frames at 60 per second) has played, and a virus that is hit
// plays the hit clip of its size ("virus_core" action 2L + 1, 12 frames) before it goes back to its
// idle clip, or, emptied, bursts ("virus_die", 20 frames) and ends.
#include <gtest/gtest.h>

#include "arena/ArenaFixture.h"
#include "arena/snake/G_ObjVirus.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "arena/snake/SnakeWorldFixture.h"
#include "framework/G_AniPlayer.h"

namespace {

using Y_Arcade::G_ObjVirus;
using Y_Arcade::G_PlayerSnake;

class ShippedSnakeFiguresTest : public arenatest::SnakeWorldFixture {};

TEST_F(ShippedSnakeFiguresTest, TheBlastBossStrikesWhenItsWindUpHasPlayed) {
    setMode(3);
    newRound();
    setShields(0, -1);
    G_PlayerSnake* boss = player(1);
    ASSERT_EQ(boss->getHead(), 20);
    ASSERT_NE(boss->getBossEffect(), nullptr) << "boss_eff is shipped";
    boss->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = -1;
    boss->initBody({1500, 1500}, 0, 50);
    boss->update(0.02f);
    const eng::Vec2 seg = boss->getBodies()[0]->getPosition();
    G_PlayerSnake* inReach = player(2);
    G_PlayerSnake* outOfReach = player(3);
    inReach->initBody({0, 0}, 0, 4);
    inReach->moveBodys(seg + eng::Vec2(0, 100) - eng::Vec2(inReach->getHeadHeight(), 0));
    outOfReach->initBody({0, 0}, 0, 4);
    outOfReach->moveBodys(seg + eng::Vec2(0, 400));

    world->doUseSkill(boss, 2);
    Y_Arcade::G_AniPlayer* eff = boss->getBossEffect();
    EXPECT_TRUE(eff->isVisible());
    EXPECT_EQ(eff->getCurActionIndex(), 0);
    int frames = 0;
    while (!inReach->isDie() && frames < 60) {
        EXPECT_EQ(eff->getCurActionIndex(), 0) << "the blast came before the wind-up ended, frame " << frames;
        step();
        boss->update(0.02f);
        ++frames;
    }
    ASSERT_TRUE(inReach->isDie());
    // 20 frames at 60 per second are 1/3 s: the 17th frame of 0.02 s ends the wind-up.
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(eff->getCurActionIndex(), 1);   // the blast plays
    EXPECT_FALSE(outOfReach->isDie());
    ASSERT_EQ(page.kills.size(), 1u);
    EXPECT_EQ(page.kills[0].killer, boss);
    int blast = 0;
    while (eff->isVisible() && blast < 60) step(), boss->update(0.02f), ++blast;
    EXPECT_FALSE(eff->isVisible());
    EXPECT_EQ(blast, 17);   // the blast's 20 frames, then it is hidden
    EXPECT_FALSE(outOfReach->isDie());
}

class ShippedVirusTest : public arenatest::ArenaFixture {
protected:
    G_ObjVirus* virus(int value) {
        G_ObjVirus* v = G_ObjVirus::create();
        v->setArea(eng::Rect(0, 0, 3072, 3072));
        v->setVal(value, false);
        v->setMain(false);
        v->setPosition(1500, 1500);
        scene->addChild(v);
        return v;
    }
    // Steps the virus one frame at a time while `still` holds; the frames stepped (at most 200).
    template <class Pred>
    int stepWhile(G_ObjVirus* v, Pred still) {
        int frames = 0;
        while (still() && frames < 200) {
            step();
            v->update(0.02f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ShippedVirusTest, AHitPlaysTheHitClipOfItsSizeThenItsIdleClip) {
    struct Case {
        int value, hit;   // the virus's value and what the hit takes
        int level;        // value / 10 after the hit, at most 7
    } cases[] = {{15, 2, 1}, {40, 1, 3}, {100, 20, 7}, {9, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        G_ObjVirus* v = virus(c.value);
        ASSERT_NE(v->getCore(), nullptr) << "virus_core is shipped";
        v->addVal(-c.hit, true);
        EXPECT_EQ(v->getCore()->getCurActionIndex(), 2 * c.level + 1);
        EXPECT_FALSE(v->getCore()->isActionOver());
        // 12 frames at 60 per second are 0.2 s: ten frames of 0.02 s.
        const int frames = stepWhile(v, [v, &c] { return v->getCore()->getCurActionIndex() == 2 * c.level + 1; });
        EXPECT_EQ(frames, 10);
        EXPECT_EQ(v->getCore()->getCurActionIndex(), 2 * c.level);
        EXPECT_EQ(v->getState(), G_ObjVirus::STATE_ALIVE);
        v->removeFromParent();
    }
}

TEST_F(ShippedVirusTest, AnEmptiedVirusEndsAfterItsHitClipAndItsBurst) {
    G_ObjVirus* v = virus(2);
    ASSERT_NE(v->getCore(), nullptr);
    v->addVal(-2, true);
    EXPECT_EQ(v->getCore()->getCurActionIndex(), 1);   // the hit clip of size 0
    const int hit = stepWhile(v, [v] { return v->getState() == G_ObjVirus::STATE_ALIVE; });
    EXPECT_EQ(hit, 10);   // the clip's 12 frames at 60 per second
    EXPECT_EQ(v->getState(), G_ObjVirus::STATE_EMPTIED);
    const int burst = stepWhile(v, [v] { return v->getState() != G_ObjVirus::STATE_FINISHED; });
    EXPECT_EQ(burst, 18);   // the update that starts the burst, then its 20 frames at 60 per second (17)
}

}  // namespace
