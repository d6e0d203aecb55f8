// The thrown-fruit world stepped headless: launch tables, the end of timed rounds, the bomb's
// explosion in the level mode, cuts, chains, specials, misses, revive and the effect nodes.
#include "casual/fruit/G_FruitGame_Throw.h"

#include <set>

#include "FruitStage.h"
#include "casual/fruit/G_BlitzShow.h"
#include "casual/fruit/G_BombBoom.h"
#include "casual/fruit/G_ComboShow.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_Juice.h"
#include "eng/Particles.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"

using Y_Arcade::G_Fruit;
using Y_Arcade::G_FruitGame;
using Y_Arcade::G_FruitGame_Throw;
using Y_Arcade::G_GameRun;
using fruittest::FruitStage;
using fruittest::floatUpdatesToReach;
using fruittest::updatesToReach;

namespace {

// A fruit of a type standing still at a point, in the world's list.
G_Fruit* park(G_FruitGame_Throw* w, int type, eng::Vec2 pos) {
    // doLaunch() is used because it enters the fruit in the world's list. The path, wait and life
    // time it sets are then overwritten, so the fruit can be cut at a known place from the next
    // call on.
    G_Fruit* f = w->doLaunch(type, G_FruitGame_Throw::LAUNCH_BELOW);
    f->setPosition(pos);
    f->setMove({0, 0}, {0, 0});
    f->m_waitTime = 0;
    f->m_lifeTime = 0;
    return f;
}

// Compares addresses only and never follows f, so it may be asked about a fruit that the world has
// already released.
bool inList(G_FruitGame_Throw* w, G_Fruit* f) {
    for (G_Fruit* g : w->getFruits())
        if (g == f) return true;
    return false;
}

}  // namespace

class ThrowWorld : public FruitStage {
protected:
    G_FruitGame_Throw* make(int mode) { return makeWorld<G_FruitGame_Throw>(mode); }
};

TEST_F(ThrowWorld, WaveIntervalSizeAndFlyTimeByModeAndWave) {
    struct Case {
        int mode, wave;
        float interval;
        int lo, hi;   // wave size range, both ends included
    };
    // The intervals of mode 5 fit 2.5 - 0.1 x wave with a floor of 1.8: wave 3 gives 2.2, wave 7
    // gives 1.8, and wave 12 would give 1.3 but stays at 1.8. Modes 6 and 7 keep one interval,
    // whatever the wave.
    const Case cases[] = {
        {5, 1, 2.4f, 1, 3}, {5, 3, 2.2f, 2, 5}, {5, 7, 1.8f, 3, 9}, {5, 12, 1.8f, 5, 9},
        {5, 20, 1.8f, 5, 9}, {6, 1, 2.0f, 5, 9}, {7, 1, 1.0f, 5, 9}, {7, 30, 1.0f, 5, 9},
    };
    G_FruitGame_Throw* w = make(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " wave " << c.wave);
        // The world reads the mode from the run at each call, so one world can serve all rows.
        run()->m_modeIdx = c.mode;
        EXPECT_NEAR(c.interval, w->getLaunchSpaceTime(c.wave), 1e-6);
        std::set<int> seen;
        // The sizes are random, so 400 draws are collected and both ends of the range must appear
        // among them.
        for (int i = 0; i < 400; ++i) seen.insert(w->getLaunchFruitCount(c.wave));
        EXPECT_EQ(c.lo, *seen.begin());
        EXPECT_EQ(c.hi, *seen.rbegin());
    }
    // Mode 7 after 100 fruits: max(1.5..1.99 - 3.0, 1.0) = 1.0 s.
    run()->m_modeIdx = 7;
    while (w->getLaunched() < 100) step();
    // The flight time has a random part, so it is read 50 times. The floor of 1.0 s must hide that
    // part in every draw.
    for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(1.0f, w->getFruitFlyTime());
}

TEST_F(ThrowWorld, FruitsFromBelowPeakAtTheirHeightAndReturn) {
    G_FruitGame_Throw* w = make(6);
    m_driving = false;
    for (int i = 0; i < 30; ++i) {
        G_Fruit* f = w->doLaunch(-1, G_FruitGame_Throw::LAUNCH_BELOW);
        EXPECT_EQ(-100, f->getPositionY());
        EXPECT_GE(f->getPositionX(), 100);
        EXPECT_LT(f->getPositionX(), 924);
        EXPECT_EQ(8, f->m_lifeTime);
        EXPECT_FALSE(f->m_sideLaunch);
        // The top is reached when gravity has used up the upward speed, and the mean speed on the
        // way is half the first one. With a speed of 1000 and an acceleration of -1000, t is 1 s
        // and h is -100 + 1000 x 1 / 2 = 400.
        float t = f->m_velocity.y / -f->m_accel.y;   // time to the top
        float h = -100 + f->m_velocity.y * t / 2;
        EXPECT_GE(t, 1.0f - 1e-4);
        EXPECT_LT(t, 2.0f);
        EXPECT_GE(h, 345 - 0.01);
        EXPECT_LT(h, 460);
        // The way down takes as long as the way up, so the fruit is back at its launch height
        // after 2t. From x = 150 with t = 1.5 s, a sideways speed of 40 ends at 150 + 40 x 3 =
        // 270, which passes; a speed of 20 ends at 210 and would fail.
        float endX = f->getPositionX() + f->m_velocity.x * 2 * t;
        EXPECT_FALSE(f->getPositionX() < 250 && endX < 249.9f) << "never both ends on the left edge";
    }
    G_Fruit* left = w->doLaunch(-1, G_FruitGame_Throw::LAUNCH_LEFT);
    G_Fruit* right = w->doLaunch(-1, G_FruitGame_Throw::LAUNCH_RIGHT);
    // The two sides mirror each other about the middle, x = 512: 512 - 612 = -100 and 512 + 612 =
    // 1124.
    EXPECT_EQ(-100, left->getPositionX());
    EXPECT_EQ(1124, right->getPositionX());
    EXPECT_TRUE(left->m_sideLaunch && right->m_sideLaunch);
    // With -1 the world picks the type itself, and from the sides it must pick a plain fruit,
    // never a special or a bomb.
    EXPECT_TRUE(G_Fruit::isKind(left->m_type) && G_Fruit::isKind(right->m_type));
    EXPECT_EQ(0, left->m_waitTime);
}

TEST_F(ThrowWorld, TimedRoundsWithNoInputEndAsWonAtTheFrameTheClocksGive) {
    // The 60 s play timer sums float frame times in a double; the end phase then waits until its
    // float clock is past 1.5 s. No resources: no start effect.
    const int expected = updatesToReach(60.0) + floatUpdatesToReach(1.5f, true);
    // 3000 steps of 0.02f sum to just under 60, so the play clock needs 3001 updates. The end
    // phase adds about 75 more.
    for (int mode : {6, 7}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        m_rec = {};
        G_FruitGame_Throw* w = make(mode);
        uint64_t start = frame();
        uint64_t at = stepUntilRunState(G_GameRun::RUN_OVER_WIN, expected + 10);
        // stepUntilRunState() returns 0 when the state never came, which would otherwise show up
        // as a confusing frame difference.
        ASSERT_NE(0u, at);
        EXPECT_EQ(start + expected, at);
        EXPECT_EQ(G_GameRun::RUN_OVER_WIN, run()->m_runState);
        ASSERT_EQ(1u, m_rec.runStates.size()) << "written once";
        EXPECT_TRUE(w->isOver());
        EXPECT_FALSE(w->doTouchBegan({500, 300})) << "touches are ignored in the end phase";
        // A wave every 2 s makes 30 in a minute and one every second makes 60. The bounds sit
        // slightly lower because each countdown can take an extra update through float rounding.
        EXPECT_GE(w->getWave(), mode == 6 ? 29 : 58);   // a float countdown per wave
        EXPECT_GT(w->getCount_miss(), 0) << "uncut fruits were missed";
        // The two counters differ by a fixed 2: getMisses() starts at 2, the value doRevive() also
        // puts back, while getCount_miss() starts at 0.
        EXPECT_EQ(w->getCount_miss() + 2, w->getMisses());
        w->removeFromParent();
        m_driver->removeFromParent();
        m_world = nullptr;
    }
}

TEST_F(ThrowWorld, ABombCutInMode5OffersAReviveAtTheFrameTheExplosionGives) {
    G_FruitGame_Throw* w = make(5);
    step();   // the first wave leaves from below the screen
    G_Fruit* bomb = park(w, G_Fruit::FRUIT_BOMB, {500, 400});
    G_Fruit* apple = park(w, 3, {200, 450});
    // Taken before the tap, so the 20 frames stepped while the explosion runs are included in the
    // distance to the revive offer.
    uint64_t cutFrame = frame();
    EXPECT_TRUE(w->doTouchBegan({505, 405}));
    ASSERT_NE(nullptr, w->getBombBoom());
    EXPECT_FALSE(inList(w, bomb)) << "the bomb left the list into the explosion";
    EXPECT_EQ(w->getBombBoom()->getBomb(), bomb);
    EXPECT_EQ(eng::Vec2(500, 400).x, w->getBombBoom()->getPositionX());

    // While it runs nothing moves, but a tap still cuts and scores.
    step(10);
    eng::Vec2 before = w->getFruits().front()->getPosition();
    int score = w->getScore();
    w->doTouchBegan({200, 450});
    EXPECT_GT(w->getScore(), score);
    EXPECT_EQ(G_Fruit::DIE_DONE, apple->m_dieStep);
    step(10);
    EXPECT_EQ(before.y, w->getFruits().front()->getPosition().y);

    const int frames = 55 + floatUpdatesToReach(0.2f) + floatUpdatesToReach(1.0f) + floatUpdatesToReach(0.2f);
    uint64_t at = stepUntilRunState(G_GameRun::RUN_REVIVE_OFFER, frames + 10);
    EXPECT_EQ(cutFrame + frames, at);
    EXPECT_EQ(nullptr, w->getBombBoom());
    // Takes off the two banners, and the start effect if there is one. What is left must be 0, so
    // the explosion has really gone from the layer.
    EXPECT_EQ(0, w->getLayer(7)->getChildrenCount() - 2 - (w->getEffStart() ? 1 : 0))
        << "only the two banners stay in the top layer";
}

TEST_F(ThrowWorld, TwoBombsInOneTapMakeOneExplosionAndTheSecondJustGoes) {
    G_FruitGame_Throw* w = make(5);
    // With the driver off, the step below releases the creation references without moving the
    // fruits or launching a wave.
    m_driving = false;
    G_Fruit* first = park(w, G_Fruit::FRUIT_BOMB, {500, 300});
    G_Fruit* second = park(w, G_Fruit::FRUIT_BOMB, {510, 300});
    // Held by the test so that the reference count can still be read after the world has let go of
    // the fruit.
    second->retain();
    step();   // settle the creation references
    w->doTouchBegan({505, 300});
    EXPECT_EQ(first, w->getBombBoom()->getBomb());
    EXPECT_FALSE(inList(w, first));
    EXPECT_FALSE(inList(w, second));
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_EQ(1, second->refCount()) << "only this test still holds the second bomb";
    second->release();
    // Both bombs count as cut, although only the first one got an explosion.
    EXPECT_EQ(2, w->getCuts(G_Fruit::FRUIT_BOMB));
}

TEST_F(ThrowWorld, ComboPaysItsLengthWhenItsShrinkingWindowEnds) {
    G_FruitGame_Throw* w = make(6);
    step();
    G_Fruit* f[4];
    for (int i = 0; i < 4; ++i) f[i] = park(w, i, {150.0f + 200 * i, 400});
    // Each cut restarts the window, 0.1 s shorter than the one before: 0.5 s, 0.4 s, 0.3 s. The
    // waits of 0.44 s and 0.34 s are chosen to fit just inside the first two.
    w->doFruitCut(f[0], 270);
    EXPECT_NEAR(0.5f, w->getComboTime(0), 1e-6);
    step(22);   // 0.44 s
    w->doFruitCut(f[1], 270);
    EXPECT_NEAR(0.4f, w->getComboTime(0), 1e-6);
    step(17);   // 0.34 s
    w->doFruitCut(f[2], 270);
    EXPECT_EQ(3, w->getCombo(0));
    EXPECT_TRUE(w->getComboShow()->isVisible());
    EXPECT_NEAR(0.3f, w->getComboTime(0), 1e-6);
    EXPECT_EQ(3, w->getCombo1_max());

    // Read after the third cut, so the difference further down is the combo's pay alone, without
    // the points of the cuts.
    int score = w->getScore();
    int updates = 0;
    while (w->getCombo(0) > 0 && updates < 100) {
        step();
        ++updates;
    }
    // Repeats the countdown with the same float subtractions instead of dividing 0.3 by 0.02,
    // because rounding can add an update.
    float window = 0.5f - 0.1f * 2;   // the third cut's window
    int expected = 0;
    while (window > 0) {
        window -= 0.02f;
        ++expected;
    }
    EXPECT_EQ(expected, updates) << "0.3 s after the third cut";
    EXPECT_EQ(score + 3, w->getScore());
    EXPECT_EQ(1, w->getCombo2_times());
    EXPECT_EQ(1, w->getCombo(1)) << "the combo opened the blitz chain";

    // A fourth cut after that window starts a new chain.
    w->doFruitCut(f[3], 270);
    EXPECT_EQ(1, w->getCombo(0));
}

TEST_F(ThrowWorld, CombosWithin5SecondsBuildTheBlitzAndItsBonuses) {
    G_FruitGame_Throw* w = make(6);
    step();
    std::vector<int> gains;
    for (int combo = 1; combo <= 9; ++combo) {
        // Three cuts with no step between them always fall within the window, so each round makes
        // a combo of exactly 3.
        for (int i = 0; i < 3; ++i) w->doFruitCut(park(w, i, {100.0f + 50 * i, 500}), 270);
        int score = w->getScore();
        while (w->getCombo(0) > 0) step();
        gains.push_back(w->getScore() - score);
        EXPECT_EQ(combo, w->getCombo(1));
        if (combo == 6) { EXPECT_TRUE(w->getBlitzShow()->isVisible()); }
    }
    // Each combo pays its length of 3. The sixth in the chain adds 15 and the ninth adds 30, so
    // those rounds gain 18 and 33. Each round waits only about 0.3 s, far less than the 5 s that
    // would end the chain.
    const std::vector<int> expected = {3, 3, 3, 3, 3, 3 + 15, 3, 3, 3 + 30};
    EXPECT_EQ(expected, gains);
    EXPECT_EQ(9, w->getCombo2_times());
    // Five seconds with no combo end the blitz chain.
    step(updatesToReach(5.0) + 1);
    EXPECT_EQ(0, w->getCombo(1));
}

TEST_F(ThrowWorld, ShieldKnocksBombsAwayAndWithoutItAModeSixBombCostsTenAndBreaksTheChains) {
    G_FruitGame_Throw* w = make(6);
    step();
    w->setScore(30);
    w->setTimer(G_FruitGame::TIMER_SHIELD, 20);
    G_Fruit* bomb = park(w, G_Fruit::FRUIT_BOMB, {500, 300});
    // The touch is 20 to the left of the bomb, so the shield pushes the bomb to the right, away
    // from the finger, at a speed of 1500.
    w->doTouchBegan({480, 300});
    EXPECT_EQ(G_Fruit::DIE_NONE, bomb->m_dieStep);
    EXPECT_NEAR(1500, bomb->m_velocity.x, 1);
    EXPECT_EQ(30, w->getScore());
    // A swipe knocks it from where it enters.
    G_Fruit* bomb2 = park(w, G_Fruit::FRUIT_BOMB, {500, 200});
    w->doTouchBegan({500, 120});
    w->doTouchMove({500, 280});   // upwards through it
    EXPECT_NEAR(1500, bomb2->m_velocity.y, 1);
    EXPECT_EQ(nullptr, w->getBombBoom());

    w->setTimer(G_FruitGame::TIMER_SHIELD, 0);
    for (int i = 0; i < 2; ++i) w->doFruitCut(park(w, i, {100.0f + 60 * i, 500}), 270);
    ASSERT_EQ(2, w->getCombo(0));
    int score = w->getScore();
    G_Fruit* bomb3 = park(w, G_Fruit::FRUIT_BOMB, {700, 300});
    EXPECT_FALSE(w->doFruitCut(bomb3, 270));
    // Exactly 10 less: breaking the chain of two pays nothing on top.
    EXPECT_EQ(score - 10, w->getScore());
    EXPECT_EQ(0, w->getCombo(0));
    EXPECT_EQ(0, w->getComboTime(0));
    EXPECT_EQ(G_Fruit::DIE_PLAYING, bomb3->m_dieStep);
    EXPECT_EQ(nullptr, w->getBombBoom()) << "no explosion in the timed modes";
}

TEST_F(ThrowWorld, OnlyUncutFruitsFromBelowAreMisses) {
    G_FruitGame_Throw* w = make(6);
    m_driving = false;
    step();
    // Puts a fruit just above the lower edge on its way down. At -100 per second one update of
    // 0.02 s moves it by 2, from -99 to -101, past the launch height of -100.
    auto drop = [&](int type, int side) {
        G_Fruit* f = w->doLaunch(type, side);
        f->setPosition(500, -99);
        f->setMove({0, -100}, {0, 0});
        f->m_waitTime = 0;
        return f;
    };
    // Of the five fruits only type 7 may count as missed. The others are one from the side, a
    // special, a bomb and one that was cut.
    drop(4, G_FruitGame_Throw::LAUNCH_LEFT);
    drop(G_Fruit::FRUIT_SCORE, G_FruitGame_Throw::LAUNCH_BELOW);
    drop(G_Fruit::FRUIT_BOMB, G_FruitGame_Throw::LAUNCH_BELOW);
    drop(7, G_FruitGame_Throw::LAUNCH_BELOW);
    G_Fruit* cut = drop(8, G_FruitGame_Throw::LAUNCH_BELOW);
    w->doFruitCut(cut, 270);
    // Drops what the world reported before, so that only the reports of the next two updates are
    // left.
    m_rec.misses.clear();
    w->update(0.02f);   // all leave the screen
    w->update(0.02f);   // and the list
    EXPECT_EQ(3, w->getMisses());
    EXPECT_EQ(1, w->getCount_miss());
    ASSERT_EQ(1u, m_rec.misses.size());
    // The listener hears the new total, 2 + 1 = 3, not the number of fruits just missed.
    EXPECT_EQ(3, m_rec.misses[0].value);
}

TEST_F(ThrowWorld, FreezeSlowsTheFruitsAndStopsTheClockButNotTheWaves) {
    G_FruitGame_Throw* w = make(6);
    step();
    w->setTimer(G_FruitGame::TIMER_FREEZE, 5);
    G_Fruit* f = park(w, 2, {300, 300});
    f->setMove({0, 150}, {0, 0});
    double clock = w->getPlayTimer()->m_elapsed;
    int wave = w->getWave();
    step(110);   // 2.2 s
    EXPECT_EQ(clock, w->getPlayTimer()->m_elapsed);
    // Frozen fruits move at 1 / 1.5 of their speed: 150 x 2.2 / 1.5 = 220, so the fruit climbs
    // from 300 to 520. At full speed it would be at 630.
    EXPECT_NEAR(300 + 150 * 2.2 / 1.5, f->getPositionY(), 0.5);
    // 2.2 s holds one wave interval of mode 6 but not two, so exactly one wave is due.
    EXPECT_EQ(wave + 1, w->getWave()) << "a wave every 2 s as ever";
    step(updatesToReach(3.0) + 1);
    EXPECT_TRUE(w->isTimeOver(G_FruitGame::TIMER_FREEZE));
    step();
    // The extra step matters: the clock was held while the freeze lasted, and an update after its
    // end is needed to see it move again.
    EXPECT_GT(w->getPlayTimer()->m_elapsed, clock);
}

TEST_F(ThrowWorld, CrazyLaunchesSidePairsEvery11UpdatesInsteadOfWaves) {
    G_FruitGame_Throw* w = make(7);
    step();
    int wave = w->getWave();
    size_t before = w->getFruits().size();
    w->setTimer(G_FruitGame::TIMER_CRAZY, 5);
    step(23);   // pairs on updates 1, 12 and 23
    int sides = 0;
    for (G_Fruit* f : w->getFruits()) sides += f->m_sideLaunch ? 1 : 0;
    // Three pairs make six fruits. The pairs lie 11 updates apart, which is 0.22 s.
    EXPECT_EQ(6, sides);
    EXPECT_EQ(wave, w->getWave());
    EXPECT_GE(w->getFruits().size(), before);
}

TEST_F(ThrowWorld, ReviveResetsTheMissesAndClockAndCutsTheFruitsInTheAir) {
    G_FruitGame_Throw* w = make(5);
    // Lets the play clock run for a while, so that finding it at 0 after the revive means
    // something.
    step(30);
    G_Fruit* kind = park(w, 6, {300, 300});
    G_Fruit* bomb = park(w, G_Fruit::FRUIT_BOMB, {600, 300});
    int cuts = w->getCount_cut();
    w->doRevive();
    EXPECT_EQ(2, w->getMisses());
    EXPECT_EQ(0, w->getPlayTimer()->m_elapsed);
    EXPECT_EQ(G_Fruit::DIE_DONE, kind->m_dieStep);
    EXPECT_EQ(G_Fruit::DIE_NONE, bomb->m_dieStep) << "bombs stay";
    // At least one more, since fruits of the first waves may be in the air as well and are cut
    // along with the parked one.
    EXPECT_GE(w->getCount_cut(), cuts + 1);
}

TEST_F(ThrowWorld, AllThirtyJuicesBusyLeaveOnlyTheSplash) {
    dressFigures();
    G_FruitGame_Throw* w = make(6);
    m_driving = false;
    // One cut more than there are juices, so the last one finds none free. It must still make its
    // splash, hence 30 busy juices but 31 particle nodes.
    for (int i = 0; i < 31; ++i) w->doFruitCut(park(w, i % 11, {30.0f * i, 300}), 270);
    int busy = 0;
    for (int i = 0; i < G_FruitGame_Throw::kJuiceCnt; ++i) busy += w->getJuice(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(30, busy);
    int splashes = 0;
    for (eng::Node* n : w->getLayer(4)->getChildren()) splashes += dynamic_cast<eng::Particles*>(n) ? 1 : 0;
    EXPECT_EQ(31, splashes);
    // The juices free themselves when their figures are done (30 frames at 60 fps).
    for (int i = 0; i < 30; ++i) {
        step();
        // The driver is off, so the juices are updated by hand after each step. Their clip needs
        // 0.5 s, which is 25 steps, and the loop leaves 5 to spare.
        for (int k = 0; k < G_FruitGame_Throw::kJuiceCnt; ++k) w->getJuice(k)->update(0.02f);
    }
    busy = 0;
    for (int i = 0; i < G_FruitGame_Throw::kJuiceCnt; ++i) busy += w->getJuice(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(0, busy);
}

TEST_F(ThrowWorld, EffectCopiesRemoveThemselvesAndTheStartEffectHoldsTheGame) {
    dressFigures();
    G_FruitGame_Throw* w = make(6);
    // The start effect exists only when its files do, which is why the tests without figures see
    // the first wave at once.
    ASSERT_NE(nullptr, w->getEffStart());
    EXPECT_TRUE(w->getEffStart()->isVisible());
    // The start clip (30 frames at 60 fps) ends on step 25; the world sees it on the 26th update.
    step(25);
    EXPECT_EQ(0, w->getWave());
    EXPECT_EQ(0, w->getPlayTimer()->m_elapsed);
    step();
    EXPECT_FALSE(w->getEffStart()->isVisible());
    step();
    EXPECT_EQ(1, w->getWave());

    ssize_t base = w->getLayer(7)->getChildrenCount();
    w->doFruitCut(park(w, G_Fruit::FRUIT_SCORE, {300, 300}), 270);   // the bonus copy
    EXPECT_EQ(base + 1, w->getLayer(7)->getChildrenCount());
    // The special was parked inside the call above and its pointer was not kept, so it is looked
    // up again by type and die step.
    G_Fruit* special = nullptr;
    for (G_Fruit* f : w->getFruits())
        if (f->m_type == G_Fruit::FRUIT_SCORE && f->m_dieStep == G_Fruit::DIE_PLAYING) special = f;
    ASSERT_NE(nullptr, special);
    step(20);   // 20 frames at 60 fps: done on step 17, removed by its own update after it
    EXPECT_EQ(base, w->getLayer(7)->getChildrenCount());
    step(10);
    // The fruit may be gone by now, so its address is only compared, never followed.
    EXPECT_FALSE(inList(w, special)) << "the die clip ended and the list let go of the special";
}

TEST_F(ThrowWorld, ATitleShownAgainWhileWithdrawingStaysUp) {
    dressFigures();
    G_FruitGame_Throw* w = make(6);
    m_driving = false;
    eng::Sprite* crazy = w->getTitle(2);
    ASSERT_NE(nullptr, crazy);
    w->setEffect_title(true, 2);
    EXPECT_TRUE(crazy->isVisible());
    // The title comes in from above, moving 80 down from 656 to 576 within the next 10 steps.
    EXPECT_EQ(656, crazy->getPositionY());
    step(10);
    EXPECT_EQ(576, crazy->getPositionY());
    w->setEffect_title(false, 2);
    step(5);
    // Shown again halfway through its withdrawal. The 20 steps after it are long enough for a hide
    // left over from the withdrawal to strike.
    w->setEffect_title(true, 2);
    step(20);
    EXPECT_TRUE(crazy->isVisible()) << "the withdraw's hide was dropped";
    EXPECT_EQ(576, crazy->getPositionY());
    EXPECT_EQ(512, crazy->getPositionX()) << "first free slot";

    // A second title takes the next free slot.
    w->setEffect_title(true, 0);
    // The tag holds the slot the title took. Slot 1 lies 175 to the left of the first: 512 - 175 =
    // 337.
    EXPECT_EQ(1, w->getTitle(0)->getTag());
    step(10);
    EXPECT_EQ(337, w->getTitle(0)->getPositionX());
}

TEST_F(ThrowWorld, FreezeAndDoubleOverlaysPlayInLoopAndOutWithTheirTitles) {
    dressFigures();
    G_FruitGame_Throw* w = make(6);
    step(27);   // past the start effect
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 0.5f);
    step();
    eng::Sprite* title = w->getTitle(1);
    EXPECT_TRUE(title->isVisible());
    // Together with the step before, 31 updates or 0.62 s have passed, so the 0.5 s timer is over.
    // The title then gets 30 more steps to withdraw.
    step(30);   // the timer ended after 0.5 s
    EXPECT_TRUE(w->isTimeOver(G_FruitGame::TIMER_DOUBLE));
    step(30);
    EXPECT_FALSE(title->isVisible());
}

TEST_F(ThrowWorld, ASixtySecondClimbWithSwipesRunsToTheEnd) {
    // The round a player makes: swipes across the screen all through a 60 s mode-7 round, with
    // every figure and particle file present. Run under the asan preset, LeakSanitizer checks at
    // exit that nothing the round made was leaked.
    dressFigures();
    G_FruitGame_Throw* w = make(7);
    int frames = 0;
    bool up = false;
    // A round with no freeze needs a little over 3000 frames. The limit only stops a round that
    // never ends.
    while (run()->m_runState != G_GameRun::RUN_OVER_WIN && frames < 10000) {   // freezes stop the clock
        // One swipe takes 25 frames: it begins on frame 0, moves on frames 1 to 19, ends on frame
        // 20 and rests until 24. On frame 19 x is 50 + 46 x 19 = 924, and y has gone from 100 to
        // 480, or from 500 to 120 on every other swipe.
        if (frames % 25 == 0) {
            up = !up;
            w->doTouchBegan({50, up ? 100.0f : 500.0f});
        } else if (frames % 25 < 20) {
            float x = 50 + 46.0f * (frames % 25);
            w->doTouchMove({x, up ? 100.0f + 20 * (frames % 25) : 500.0f - 20 * (frames % 25)});
        } else if (frames % 25 == 20) {
            w->doTouchEnd({0, 0});
        }
        // The three timers start 12 s, 24 s and 36 s into the run, far enough apart that none
        // overlaps another.
        if (frames == 600) w->setTimer(G_FruitGame::TIMER_CRAZY, 5);
        if (frames == 1200) w->setTimer(G_FruitGame::TIMER_FREEZE, 5);
        if (frames == 1800) w->setTimer(G_FruitGame::TIMER_DOUBLE, 10);
        step();
        ++frames;
    }
    EXPECT_EQ(G_GameRun::RUN_OVER_WIN, run()->m_runState) << "play clock " << w->getPlayTimer()->m_elapsed;
    // The launches are random, so these are low bounds that show the swipes really cut and made
    // combos, not exact totals.
    EXPECT_GT(w->getCount_cut(), 50);
    EXPECT_GT(w->getScore(), 0);
    EXPECT_GT(w->getCombo2_times(), 0);
}

TEST_F(ThrowWorld, ASecondDoubleStartKeepsCountingAndANewPeriodStartsFromZero) {
    G_FruitGame_Throw* w = make(6);
    m_driving = false;
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 10);
    w->addScore(3);
    // The counter holds the doubled points: 3 gives 6, and the 1 added later gives 2 more, so 8. A
    // restart in mid-period would have left only 2.
    EXPECT_EQ(6, w->getScore_x2());
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 10);   // while running: the period goes on
    w->addScore(1);
    EXPECT_EQ(8, w->getScore_x2());
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 0);
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 10);   // after it ended: a new period
    EXPECT_EQ(0, w->getScore_x2());
}

TEST_F(ThrowWorld, WhileThePageHoldsTheWorldCutHalvesAndBannersStillMove) {
    G_FruitGame_Throw* w = make(6);
    step();
    G_Fruit* f = park(w, 9, {500, 300});
    w->doFruitCut(f, 270);
    m_driving = false;   // a popup shows: the page no longer updates the world
    std::vector<eng::Vec2> halves;
    std::vector<G_Fruit*> found;
    for (eng::Node* n : w->getLayer(4)->getChildren()) {
        // Layer 4 also holds other effect nodes, for which the cast gives null. The halves are
        // fruits that were never entered in the world's list, and that tells them apart from whole
        // ones.
        auto* h = dynamic_cast<G_Fruit*>(n);
        if (h && !inList(w, h)) found.push_back(h);
    }
    ASSERT_EQ(2u, found.size());
    for (G_Fruit* h : found) halves.push_back(h->getPosition());
    double clock = w->getPlayTimer()->m_elapsed;
    step(5);
    // The world gets no update in these five steps, so any movement must come from the halves' own
    // scheduled updates.
    for (size_t i = 0; i < found.size(); ++i) EXPECT_NE(halves[i].y, found[i]->getPositionY());
    EXPECT_LT(found[0]->getPositionX(), 500) << "part 1 falls to the left";
    EXPECT_GT(found[1]->getPositionX(), 500);
    EXPECT_EQ(clock, w->getPlayTimer()->m_elapsed);
    // Fallen off the screen, the halves stay hidden in their layer and are no longer stepped.
    step(150);
    for (G_Fruit* h : found) {
        EXPECT_EQ(G_Fruit::DIE_LEFT, h->m_dieStep);
        EXPECT_EQ(w->getLayer(4), h->getParent());
        EXPECT_FALSE(h->isUpdateScheduled());
    }
}
