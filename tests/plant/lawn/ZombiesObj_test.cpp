// Zombies built headless from the shipped figures: their numbers by type and level, the slow tint
// and time scale, dizziness, and the hit flash frame by frame; and a zombie without its figures.
#include <cmath>

#include "plant/data/FileData.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/lawn/ZombiesObj.h"

namespace {

using eng::Color3B;

// The two helpers serve the flash test: one computes the colour expected after a number of frames,
// the other compares it with the colour on the figure.
class ZombiesObjTest : public planttest::LawnFixture {
protected:
    // The colour of a tint from `from` to `to` after k of n frames.
    static Color3B at(Color3B from, Color3B to, int k, int n) {
        // Elapsed time over duration at 0.02 s a frame, held at 1 once the tint is over: frame 2
        // of 5 gives 0.04 / 0.1 = 0.4.
        const double t = std::min(1.0, k * 0.02 / (n * 0.02));
        // Moves one channel by the share t and rounds to nearest, upwards or downwards: from 255
        // to 55 at 0.4 gives 255 - 80 = 175.
        auto ch = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (double(b) - a) * t)); };
        return {ch(from.r, to.r), ch(from.g, to.g), ch(from.b, to.b)};
    }
    // Allows one step per channel, as the engine may round its intermediate colours differently
    // from at().
    static void expectNear(Color3B got, Color3B want) {
        EXPECT_NEAR(got.r, want.r, 1);
        EXPECT_NEAR(got.g, want.g, 1);
        EXPECT_NEAR(got.b, want.b, 1);
    }
};

TEST_F(ZombiesObjTest, NumbersComeFromTypeAndTheCurrentLevel) {
    struct Case {
        int type, level, hp, power;
        float range, speed;
        Color3B unused;
    };
    // The level changes the hit points: type 3 has 160 + 9 + 162 = 331 at level 10, while types 1,
    // 2 and 4 have 160 at level 1.
    const Case cases[] = {
        {1, 1, 160, 20, 90, 30, {}}, {2, 1, 160, 20, 90, 50, {}},    {3, 10, 160 + 9 + 162, 30, 90, 30, {}},
        {4, 1, 160, 40, 90, 40, {}}, {5, 30, 9755, 100, 200, 30, {}}, {6, 1, 1200, 100, 200, 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Must be set before the zombie is created, since its hit points are checked straight
        // after creation with no further call.
        FileData::getInstance()->m_currLevel = c.level;
        ZombiesObj* z = ZombiesObj::createZombies(c.type);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->getZombiesId(), c.type);
        EXPECT_EQ(z->getCurrHp(), c.hp);
        EXPECT_EQ(z->getAttackPower(), c.power);
        EXPECT_EQ(z->getAttackRange(), c.range);
        EXPECT_EQ(z->getCurrSpeed(), c.speed);
        EXPECT_EQ(z->getTag(), c.type + 100);
        EXPECT_EQ(z->getState(), ZombiesObj::STATE_WALK);
        EXPECT_TRUE(z->getIsActivate());
        EXPECT_EQ(z->getSlowTime(), 0.0f);
        EXPECT_EQ(z->getDizzyTime(), 0.0f);
        ASSERT_NE(z->getArmature(), nullptr);
        EXPECT_EQ(z->getArmature()->armatureName(), Y_Arcade::G_Tools::makeStr("zombies%02d", c.type));
        EXPECT_EQ(z->getArmature()->animation()->lastName(), "run01");
        ASSERT_NE(z->getDizzyEffect(), nullptr);
        EXPECT_FALSE(z->getDizzyEffect()->isVisible());
        // Types 1 to 3 carry the effect at one offset, types 4 to 6 further left and higher.
        EXPECT_EQ(z->getDizzyEffect()->getPosition().x, c.type <= 3 ? -30 : -70);
        EXPECT_EQ(z->getDizzyEffect()->getPosition().y, c.type <= 3 ? 170 : 240);
    }
}

TEST_F(ZombiesObjTest, SlowingTintsOnceAndEndingItRestoresWhite) {
    ZombiesObj* z = ZombiesObj::createZombies(2);
    eng::db::Display* arm = z->getArmature();
    z->setSlowTime(3);
    EXPECT_EQ(arm->getColor(), ZombiesObj::kSlowTint);
    EXPECT_EQ(arm->animation()->getTimeScale(), 0.5f);
    arm->setColor({1, 2, 3});   // marks the colour: a renewed slow must not tint again
    z->setSlowTime(1.5f);
    EXPECT_EQ(z->getSlowTime(), 1.5f);
    EXPECT_EQ(arm->getColor(), Color3B(1, 2, 3));
    // A time just below zero, as a countdown by frame steps can leave it, ends the slow just as
    // zero would.
    z->setSlowTime(-0.01f);
    EXPECT_EQ(arm->getColor(), Color3B::white());
    EXPECT_EQ(arm->animation()->getTimeScale(), 1.0f);
    arm->setColor({1, 2, 3});
    z->setSlowTime(0);   // not slowed before: no change
    EXPECT_EQ(arm->getColor(), Color3B(1, 2, 3));
}

TEST_F(ZombiesObjTest, DizzinessStandsTheZombieOnceAndRenewsOnlyItsTime) {
    ZombiesObj* z = ZombiesObj::createZombies(5);
    z->setState(ZombiesObj::STATE_BITE);
    z->setDizzyTime(2);
    EXPECT_TRUE(z->getDizzyEffect()->isVisible());
    EXPECT_EQ(z->getState(), ZombiesObj::STATE_DIZZY);
    EXPECT_EQ(z->getArmature()->animation()->lastName(), "stand01");
    // Puts a different animation and state in place, so that a second start of the dizziness would
    // overwrite them and be noticed.
    z->getArmature()->animation()->play("run01", 0);
    z->setState(ZombiesObj::STATE_BITE);
    z->setDizzyTime(1);   // already dizzy
    EXPECT_EQ(z->getDizzyTime(), 1.0f);
    EXPECT_EQ(z->getState(), ZombiesObj::STATE_BITE);
    EXPECT_EQ(z->getArmature()->animation()->lastName(), "run01");
    z->setDizzyTime(0);
    EXPECT_FALSE(z->getDizzyEffect()->isVisible());
}

// The flash is two tints of five frames each, to red and back. The colour it returns to depends on
// whether the zombie is slowed when the way back begins, not on its colour when hit.
TEST_F(ZombiesObjTest, AHitFlashesRedThenBackFrameByFrame) {
    struct Case {
        const char* what;
        int slowAtFrame;   // -1 never; the slow starts after that frame of the red half
        Color3B end;
    };
    const Case cases[] = {{"white zombie", -1, Color3B::white()},
                          {"slowed during the red half", 2, ZombiesObj::kSlowTint},
                          {"slowed before the hit", 0, ZombiesObj::kSlowTint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombiesObj* z = ZombiesObj::createZombies(1);
        eng::db::Display* arm = z->getArmature();
        stage(z);
        // Slowed before the start colour is read, so the red half is expected to begin from the
        // slow tint. Five seconds far outlast the flash's 0.2 s.
        if (c.slowAtFrame == 0) z->setSlowTime(5);
        const Color3B start = arm->getColor();
        z->playBeHit();
        EXPECT_TRUE(z->isHitFlash());
        for (int k = 1; k <= 5; ++k) {
            eng::host::step(1);
            SCOPED_TRACE(k);
            expectNear(arm->getColor(), at(start, ZombiesObj::kHitTint, k, 5));
            // Comes after the check of frame 1; a restarted tint would put the colours of the
            // following frames off.
            if (k == 1) z->playBeHit();   // a second hit 0.02 s later adds no flash
            // The slow arrives in mid-tint, yet the remaining red frames must keep their course;
            // only the way back may end in the slow tint.
            if (k == c.slowAtFrame) z->setSlowTime(5);
        }
        EXPECT_EQ(arm->getColor(), ZombiesObj::kHitTint);
        // Still one action between the halves, so the second hit queued nothing beside the first.
        EXPECT_EQ(arm->runningActionCount(), 1);
        for (int k = 1; k <= 5; ++k) {
            eng::host::step(1);
            SCOPED_TRACE(5 + k);
            expectNear(arm->getColor(), at(ZombiesObj::kHitTint, c.end, k, 5));
        }
        EXPECT_EQ(arm->getColor(), c.end);
        EXPECT_FALSE(z->isHitFlash());
        z->playBeHit();   // a later hit flashes again
        EXPECT_TRUE(z->isHitFlash());
    }
}

TEST_F(ZombiesObjTest, AZombieWithoutItsFiguresStillWorks) {
    dropFigures();
    FileData::getInstance()->m_currLevel = 30;
    ZombiesObj* z = ZombiesObj::createZombies(5);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getArmature(), nullptr);
    EXPECT_EQ(z->getDizzyEffect(), nullptr);
    EXPECT_EQ(z->getCurrHp(), 9755);
    EXPECT_EQ(z->getTag(), 105);
    z->setSlowTime(2);
    z->setDizzyTime(1);
    EXPECT_EQ(z->getState(), ZombiesObj::STATE_DIZZY);
    stage(z);
    z->playBeHit();
    z->playBeHit();
    // With no figure to tint, the flash runs on the zombie itself, and two hits still start only
    // one.
    EXPECT_EQ(z->runningActionCount(), 1);
    // Ten frames are the whole flash, so its flag must be cleared even though no colour was
    // changed.
    eng::host::step(10);
    EXPECT_FALSE(z->isHitFlash());
}

}  // namespace
