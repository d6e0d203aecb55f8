// The knife world stepped headless, driven the way its page drives it: stage table, touches,
// angle windows, the order of the hit tests, stage clears and failures, spin patterns, the play
// timer, and the fragments when the pictures exist.
#include <cmath>
#include <set>
#include <vector>

#include "casual/CasualWorldEnv.h"
#include "casual/knife/G_KnifeGame.h"
#include "casual/knife/G_KnifeListener.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::G_KnifeGame;

namespace {

struct RecordingListener : Y_Arcade::G_KnifeListener {
    std::vector<int> stages;
    void showStageReward(int stage) override { stages.push_back(stage); }
};

float fold(float a) { return Y_Arcade::G_Tools::adjustAngle(a, 1); }
float rad(float a) { return a * 3.14159265f / 180.0f; }

const eng::Vec2 kLeftTouch(100, 288);
const eng::Vec2 kRightTouch(900, 288);

class KnifeWorld : public casualtest::WorldEnv {
protected:
    void SetUp() override {
        WorldEnv::SetUp();
        run()->m_modeIdx = 9;
        world = G_KnifeGame::create();
        ASSERT_NE(world, nullptr);
        world->setPosition(512, 288);
        world->setListener(&listener);
        scene->addChild(world);
        tick = [this](float dt) { page(dt); };
        world->reset();
    }

    // The knife page's reading of the run state each frame: a revive offer is answered by the
    // test (run state 9 or 2), 9 revives, 14 starts the next stage; the world steps otherwise.
    void page(float dt) {
        int& rs = run()->m_runState;
        switch (rs) {
            case G_GameRun::RUN_REVIVE_OFFER:
                rs = G_GameRun::RUN_WAIT_POP;
                ++reviveOffers;
                return;
            case G_GameRun::RUN_WAIT_POP:
            case G_GameRun::RUN_LOST:
                return;
            case G_GameRun::RUN_REVIVE:
                rs = G_GameRun::RUN_PLAYING;
                world->doRevive();
                return;
            case G_GameRun::RUN_NEXT_STAGE:
                rs = G_GameRun::RUN_PLAYING;
                world->doNextStage();
                return;
            default:
                world->update(dt);
        }
    }

    void toStage(int stage) {
        world->reset();
        while (world->m_stage < stage) world->doNextStage();
    }
    bool waitPlaying(int maxFrames = 100) {
        for (int i = 0; i < maxFrames && world->m_gameState != G_KnifeGame::GAME_PLAYING; ++i) step();
        return world->m_gameState == G_KnifeGame::GAME_PLAYING;
    }
    // A still target at rotation 0 with an empty rim, so placed objects keep their world angle.
    void stillEmptyTarget() {
        ASSERT_TRUE(waitPlaying());   // its first playing update has chosen a spin pattern: stop it
        world->m_spinSpeed = world->m_spinStep = world->m_spinTarget = 0;
        world->m_spinHold = 1 << 30;
        world->m_target->setRotation(0);
        world->m_knifeLayer->removeAllChildren();
        world->m_fruitLayer->removeAllChildren();
    }
    eng::Sprite* stickKnife(float worldAngle) {
        eng::Sprite* k = eng::Sprite::create();
        k->setPosition(std::cos(rad(worldAngle)) * 120, std::sin(rad(worldAngle)) * 120);
        k->setRotation(fold(270 - worldAngle));
        world->m_knifeLayer->addChild(k);
        return k;
    }
    eng::Sprite* stickFruit(float worldAngle, int kind = 2) {
        eng::Sprite* f = eng::Sprite::create();
        f->setPosition(std::cos(rad(worldAngle)) * 150, std::sin(rad(worldAngle)) * 150);
        f->setRotation(fold(90 - worldAngle));
        world->m_fruitLayer->addChild(f, 0, kind);
        return f;
    }
    // Throws from one side and steps until the knife is back on its thrower or the stage ended.
    int throwAndWait(int side) {
        world->doTouchShoot(side == 0 ? kLeftTouch : kRightTouch);
        int frames = 0;
        while (frames < 40 && world->m_throwerState[side] == G_KnifeGame::THROWER_FLYING &&
               world->m_gameState == G_KnifeGame::GAME_PLAYING) {
            step();
            ++frames;
        }
        return frames;
    }
    // True when no stuck knife will cross the side's window while a knife thrown now flies.
    bool safeToThrow(int side) const {
        float speeds[2] = {world->m_spinSpeed, world->m_spinTarget};
        for (eng::Node* k : world->m_knifeLayer->getChildren()) {
            float a = world->getKnifeAngle(k);
            for (float v : speeds) {
                for (int t = 3; t <= 9; ++t) {
                    float p = fold(a - v * static_cast<float>(t));
                    bool near = side == 0 ? std::fabs(p - 180) < 16 : (p < 16 || p > 344);
                    if (near) return false;
                }
            }
        }
        return true;
    }
    // Plays like a careful player until the current stage is cleared (one knife in the air).
    bool clearStage() {
        size_t before = listener.stages.size();
        for (int frame = 0; frame < 5000 && listener.stages.size() == before; ++frame) {
            if (world->m_gameState == G_KnifeGame::GAME_PLAYING &&
                world->m_throwerState[0] != G_KnifeGame::THROWER_FLYING &&
                world->m_throwerState[1] != G_KnifeGame::THROWER_FLYING) {
                int side = frame % 2;
                if (world->m_throwerState[side] == G_KnifeGame::THROWER_READY && safeToThrow(side)) {
                    world->doTouchShoot(side == 0 ? kLeftTouch : kRightTouch);
                }
            }
            if (run()->m_runState == G_GameRun::RUN_WAIT_POP) return false;
            step();
        }
        return listener.stages.size() > before;
    }

    G_KnifeGame* world = nullptr;
    RecordingListener listener;
    int reviveOffers = 0;
};

// Knives to throw, stuck knives, boss skin and score per target hit, by stage.
TEST_F(KnifeWorld, StageTableByStage) {
    struct Row {
        int stage, toThrow, stuck;
        bool boss;
        int hitScore;
    };
    const Row rows[] = {
        {0, 7, 0, false, 1},  {1, 8, 0, false, 1},  {2, 8, 1, false, 1},  {3, 9, 1, false, 1},
        {4, 9, 2, true, 10},  {5, 10, 2, false, 2}, {8, 11, 4, false, 2}, {9, 11, 4, true, 10},
        {10, 10, 5, false, 3}, {11, 10, 5, false, 3}, {12, 11, 4, false, 3}, {14, 11, 4, true, 10},
        {20, 11, 4, false, 5}, {24, 11, 4, true, 10}, {30, 11, 4, false, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        toStage(r.stage);
        EXPECT_EQ(world->m_knivesLeft, r.toThrow);
        EXPECT_EQ(world->m_knifeLayer->getChildrenCount(), r.stuck);
        if (r.boss) {
            EXPECT_GE(world->m_skin, 1);
            EXPECT_LE(world->m_skin, 5);
        } else {
            EXPECT_EQ(world->m_skin, 0);
        }
        EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_INTRO);

        // One knife that reaches the target scores the stage's hit score.
        stillEmptyTarget();
        int before = world->m_score;
        throwAndWait(1);
        EXPECT_EQ(world->m_score - before, r.hitScore);
        EXPECT_EQ(world->m_knifeLayer->getChildrenCount(), 1);
    }
}

// Fruits take a slot and free the slot after it; knives never go there; no slot is shared.
TEST_F(KnifeWorld, RimSlotsOfFruitsAndKnives) {
    std::set<int> fruitCounts;
    for (int build = 0; build < 300; ++build) {
        toStage(10 + build % 3);   // 5, 5 and 4 stuck knives
        std::vector<float> fruits;
        std::vector<float> all;
        for (eng::Node* f : world->m_fruitLayer->getChildren()) {
            fruits.push_back(fold(90 - f->getRotation()));
            all.push_back(fruits.back());
        }
        for (eng::Node* k : world->m_knifeLayer->getChildren()) all.push_back(fold(270 - k->getRotation()));
        fruitCounts.insert(static_cast<int>(fruits.size()));
        ASSERT_LE(fruits.size(), 3u);
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                float d = fold(all[j] - all[i]);
                ASSERT_GT(std::min(d, 360 - d), 14.0f) << "two objects share a slot";
                float gap = std::fmod(std::min(d, 360 - d) + 0.01f, 15.0f);
                ASSERT_LT(gap, 0.1f) << "objects off the 15-degree grid";
            }
        }
        for (float fa : fruits) {
            for (eng::Node* k : world->m_knifeLayer->getChildren()) {
                float d = fold(fold(270 - k->getRotation()) - fa);
                ASSERT_GT(std::fabs(d - 15), 0.5f) << "a knife in the slot after a fruit";
            }
        }
    }
    EXPECT_EQ(fruitCounts, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(KnifeWorld, TouchesThrowOnlyFromTheSidesWhilePlaying) {
    ASSERT_EQ(world->m_gameState, G_KnifeGame::GAME_INTRO);
    world->doTouchShoot(kLeftTouch);
    EXPECT_EQ(world->m_knivesLeft, 7) << "no throw during the intro";
    ASSERT_TRUE(waitPlaying());
    ASSERT_EQ(world->m_throwerState[0], G_KnifeGame::THROWER_READY);
    for (float x : {412.0f, 500.0f, 612.0f}) world->doTouchShoot(eng::Vec2(x, 288));
    EXPECT_EQ(world->m_knivesLeft, 7) << "the middle band throws nothing";

    world->doTouchShoot(eng::Vec2(411.9f, 100));
    EXPECT_EQ(world->m_throwerState[0], G_KnifeGame::THROWER_FLYING);
    EXPECT_EQ(world->m_knivesLeft, 6);
    world->doTouchShoot(eng::Vec2(10, 288));
    EXPECT_EQ(world->m_knivesLeft, 6) << "a busy thrower costs no knife";
    world->m_knivesLeft = 1;
    world->doTouchShoot(eng::Vec2(612.1f, 500));
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_FLYING);
    EXPECT_EQ(world->m_knivesLeft, 0);
}

// In the update in which a knife reaches the target it meets stuck knives first, then fruits.
TEST_F(KnifeWorld, KnifeHitComesBeforeTheFruitAndStopsTheThrow) {
    stillEmptyTarget();
    stickKnife(0);
    eng::Sprite* fruit = stickFruit(0);
    int gold = gd()->getBase()->getMoney(0);
    throwAndWait(1);
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_FAILED);
    EXPECT_EQ(world->m_fruitsHit, 0);
    EXPECT_TRUE(fruit->isVisible());
    EXPECT_EQ(world->m_score, 0);
    EXPECT_FALSE(world->m_knife[1]->isVisible());
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_FLYING);
    EXPECT_EQ(gd()->getBase()->getMoney(0), gold);

    // No pictures, so no fragments: the revive offer comes with the next update.
    step(2);
    EXPECT_EQ(reviveOffers, 1);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_WAIT_POP);
    int left = world->m_knivesLeft;
    run()->m_runState = G_GameRun::RUN_REVIVE;
    step();
    EXPECT_EQ(world->m_knivesLeft, left + 1);
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_PLAYING);
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_PREPARE);
    step(16);
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_READY);
    EXPECT_TRUE(world->m_knife[1]->isVisible());
}

TEST_F(KnifeWorld, FruitInThePathIsCutThenTheKnifeSticks) {
    stillEmptyTarget();
    stickFruit(0, 4);
    int gold = gd()->getBase()->getMoney(0);
    throwAndWait(1);
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_PLAYING);
    EXPECT_EQ(world->m_fruitsHit, 1);
    EXPECT_EQ(world->m_score, 5 + 1);
    EXPECT_EQ(world->m_fruitLayer->getChildrenCount(), 0) << "cut fruits leave the rim";
    EXPECT_EQ(gd()->getBase()->getMoney(0), gold + 5);
    ASSERT_EQ(world->m_knifeLayer->getChildrenCount(), 1);
    EXPECT_NEAR(world->getKnifeAngle(world->m_knifeLayer->getChildren()[0]), 0, 0.01);
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_READY);

    // One throw cuts every fruit in its window.
    stickFruit(175);
    stickFruit(185);
    stickFruit(200);
    throwAndWait(0);
    EXPECT_EQ(world->m_fruitsHit, 3);
    EXPECT_EQ(world->m_fruitLayer->getChildrenCount(), 1);
    ASSERT_EQ(world->m_knifeLayer->getChildrenCount(), 2);
    EXPECT_NEAR(world->getKnifeAngle(world->m_knifeLayer->getChildren()[1]), 180, 0.01);
}

TEST_F(KnifeWorld, AngleWindows) {
    struct Case {
        bool knife;
        float angle;
        int side;
        bool hit;
    };
    const Case cases[] = {
        {true, 0, 1, true},      {true, 7.5f, 1, true},    {true, 8.5f, 1, false},   {true, 352.5f, 1, true},
        {true, 351.5f, 1, false}, {true, 0, 0, false},      {true, 180, 0, true},     {true, 172.5f, 0, true},
        {true, 171.5f, 0, false}, {true, 187.5f, 0, true},  {true, 188.5f, 0, false}, {true, 180, 1, false},
        {false, 12.5f, 1, true},  {false, 13.5f, 1, false}, {false, 347.5f, 1, true}, {false, 346.5f, 1, false},
        {false, 167.5f, 0, true}, {false, 166.5f, 0, false}, {false, 192.5f, 0, true}, {false, 193.5f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.knife ? "knife " : "fruit ") << c.angle << " side " << c.side);
        world->reset();
        stillEmptyTarget();
        if (c.knife) {
            stickKnife(c.angle);
        } else {
            stickFruit(c.angle);
        }
        throwAndWait(c.side);
        if (c.knife) {
            EXPECT_EQ(world->m_gameState == G_KnifeGame::GAME_FAILED, c.hit);
        } else {
            EXPECT_EQ(world->m_fruitsHit, c.hit ? 1 : 0);
        }
    }
}

// Two stages cleared by play: the reward for each, the next stage after run state 14, the
// achievements of the target hits and the gold; then a knife into a knife asks for a revive.
TEST_F(KnifeWorld, StagesClearedThenAFailure) {
    int gold = gd()->getBase()->getMoney(0);
    ASSERT_TRUE(clearStage());
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_CLEARED);
    step();   // the page reads run state 14
    EXPECT_EQ(world->m_stage, 1);
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_INTRO);
    ASSERT_TRUE(clearStage());
    step();
    EXPECT_EQ(listener.stages, (std::vector<int>{0, 1}));
    EXPECT_EQ(world->m_stage, 2);
    EXPECT_EQ(world->m_knivesLeft, 8);
    Y_Arcade::G_GDAchi* achi = gd()->getAchi();
    EXPECT_EQ(achi->getValue(Y_Arcade::ACHI_KNIFE_0), 15);
    EXPECT_EQ(achi->getValue(Y_Arcade::ACHI_KNIFE_2), 15);
    EXPECT_EQ(gd()->getBase()->getMoney(0), gold + 2 * 10 + 5 * world->m_fruitsHit);
    EXPECT_EQ(world->m_score, 15 + 5 * world->m_fruitsHit);

    // Stage 2 has one stuck knife: aim at it.
    ASSERT_TRUE(waitPlaying());
    world->m_spinSpeed = world->m_spinStep = world->m_spinTarget = 0;
    world->m_spinHold = 1 << 30;
    eng::Node* stuck = world->m_knifeLayer->getChildren()[0];
    world->m_target->setRotation(fold(270 - stuck->getRotation()));   // its world angle becomes 0
    throwAndWait(1);
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_FAILED);
    step(2);
    EXPECT_EQ(reviveOffers, 1);
    EXPECT_EQ(listener.stages.size(), 2u);
}

TEST_F(KnifeWorld, Sounds) {
    EXPECT_TRUE(played("ef_knife_start"));
    EXPECT_FALSE(played("ef_knife_start_boss"));
    stillEmptyTarget();
    throwAndWait(1);
    EXPECT_TRUE(played("ef_knife_throw_1") || played("ef_knife_throw_2") || played("ef_knife_throw_3"));
    EXPECT_TRUE(played("ef_knife_target0_1") || played("ef_knife_target0_2") || played("ef_knife_target0_3"));
    throwAndWait(1);   // into the knife it just left at world angle 0
    EXPECT_EQ(world->m_gameState, G_KnifeGame::GAME_FAILED);
    EXPECT_TRUE(played("ef_knife_errorhit"));
    toStage(4);
    EXPECT_TRUE(played("ef_knife_start_boss"));
}

TEST_F(KnifeWorld, HitsOutsideTheKnifeModeRaiseNoAchievement) {
    run()->m_modeIdx = 5;
    stillEmptyTarget();
    throwAndWait(0);
    EXPECT_EQ(world->m_score, 1);
    EXPECT_EQ(gd()->getAchi()->getValue(Y_Arcade::ACHI_KNIFE_0), 0);
}

// With two knives left both can fly; the first to empty the target freezes the other in the air
// until the next stage hides it.
TEST_F(KnifeWorld, SecondKnifeStaysInTheAirAfterTheClear) {
    stillEmptyTarget();
    world->m_knivesLeft = 2;
    world->doTouchShoot(kLeftTouch);
    step(3);
    world->doTouchShoot(kRightTouch);
    ASSERT_EQ(world->m_knivesLeft, 0);
    for (int i = 0; i < 10 && world->m_gameState == G_KnifeGame::GAME_PLAYING; ++i) step();
    ASSERT_EQ(world->m_gameState, G_KnifeGame::GAME_CLEARED);
    EXPECT_EQ(world->m_throwerState[1], G_KnifeGame::THROWER_FLYING);
    float x = world->m_knife[1]->getPositionX();
    EXPECT_GT(x, 120);
    step(5);
    EXPECT_EQ(world->m_knife[1]->getPositionX(), x);
    EXPECT_EQ(listener.stages, (std::vector<int>{0}));
    EXPECT_FALSE(world->m_knife[1]->isVisible()) << "the next stage's intro hides it";
    EXPECT_EQ(world->m_stage, 1);
}

TEST_F(KnifeWorld, SpinPatterns) {
    ASSERT_TRUE(waitPlaying());   // the first playing update has chosen the first pattern
    int firstDir = world->m_spinDir;
    ASSERT_NE(firstDir, 0);
    EXPECT_FLOAT_EQ(world->m_spinTarget, 2.5f * static_cast<float>(firstDir));
    EXPECT_EQ(world->m_spinHold, 100000);
    EXPECT_FLOAT_EQ(world->m_spinStep, world->m_spinTarget / 10);
    world->doNextStage();
    EXPECT_EQ(world->m_spinDir, firstDir) << "the last direction is kept into the next stage";
    ASSERT_TRUE(waitPlaying());
    EXPECT_FLOAT_EQ(world->m_spinTarget, -2.5f * static_cast<float>(firstDir)) << "stage 1 turns the other way";

    // From stage 6: speeds in -2.5..-1.5 or 1.6..2.4, holds 10-149, ramps of 5-7 updates.
    toStage(6);
    ASSERT_TRUE(waitPlaying());
    for (int i = 0; i < 300; ++i) {
        world->m_spinHold = 1;
        float speedBefore = world->m_spinSpeed + world->m_spinStep;
        step();
        float v = world->m_spinTarget;
        ASSERT_TRUE((v >= -2.5f && v <= -1.5f) || (v >= 1.6f && v <= 2.4f)) << v;
        ASSERT_GE(world->m_spinHold, 10);
        ASSERT_LT(world->m_spinHold, 150);
        if (world->m_spinStep != 0) {
            float ramp = (v - world->m_spinSpeed) / world->m_spinStep;
            ASSERT_TRUE(std::fabs(ramp - 5) < 0.01f || std::fabs(ramp - 6) < 0.01f || std::fabs(ramp - 7) < 0.01f)
                << ramp << " from " << speedBefore;
        }
    }
}

// The round time counts every update of every stage, the third stage included.
TEST_F(KnifeWorld, PlayTimerRunsInEveryStage) {
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        toStage(stage);
        double before = world->m_playTimer.m_elapsed;
        EXPECT_EQ(world->m_playTimer.m_duration, -1);
        step(50);
        EXPECT_NEAR(world->m_playTimer.m_elapsed - before, 1.0, 1e-4);
    }
}

// With the pictures present the pieces fall before the reward: the clear waits for them.
TEST_F(KnifeWorld, WithPicturesTheClearWaitsForTheFragments) {
    addPng("img/knife/knife_0.png", 30, 150);
    for (int k = 0; k < 6; ++k) {
        addPng(Y_Arcade::G_Tools::makeStr("img/knife/knife_fruit%d.png", k));
        addPng(Y_Arcade::G_Tools::makeStr("img/knife/knife_fruit%d_1.png", k), 60, 30);
        addPng(Y_Arcade::G_Tools::makeStr("img/knife/knife_fruit%d_2.png", k), 60, 30);
        addPlist(Y_Arcade::G_Tools::makeStr("img/knife/knife_hit%d.plist", k), 0.3);
        for (int i = 0; i < 3; ++i) addPng(Y_Arcade::G_Tools::makeStr("img/knife/target_%d_%d.png", k, i), 150, 150);
    }
    addPng("img/pair/award_gold.png", 48, 48);
    world->reset();
    stillEmptyTarget();
    stickFruit(0, 3);
    world->m_knivesLeft = 1;
    int gold = gd()->getBase()->getMoney(0);
    throwAndWait(1);
    ASSERT_EQ(world->m_gameState, G_KnifeGame::GAME_CLEARED);
    EXPECT_EQ(world->m_fragLayer->getChildrenCount(), 2 + 3) << "two fruit halves, three target pieces";
    EXPECT_EQ(world->m_goldLayer->getChildrenCount(), 2) << "gold for the fruit and for the break";
    EXPECT_EQ(gd()->getBase()->getMoney(0), gold + 5 + 10);
    EXPECT_EQ(world->getChildrenCount(), 5 + 1) << "the hit sparks";

    int frames = 0;
    while (listener.stages.empty() && frames < 300) {
        if (world->m_fragLayer->getChildrenCount() > 0) {
            EXPECT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING);
        }
        step();
        ++frames;
    }
    ASSERT_EQ(listener.stages, (std::vector<int>{0}));
    EXPECT_GT(frames, 20);
    EXPECT_TRUE(world->m_frags.empty());
    step(60);
    EXPECT_EQ(world->m_goldLayer->getChildrenCount(), 0) << "the gold icons flew off and went";
}

}  // namespace
