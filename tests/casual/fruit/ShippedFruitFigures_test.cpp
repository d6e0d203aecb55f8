// The fruit worlds with the figures they ship, as a round plays them: a thrown-fruit round's clock
// stands still while the start effect plays ("fruit_effect" action 0, 30 frames at 60 per second)
// and runs from then on; the grid's boxes take their 18 frames to open and to close ("fruit_box"
// actions 1 and 3); a bomb and each special fruit draw their own figure.
#include <gtest/gtest.h>

#include <string>

#include "FruitStage.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_FruitGame_Grid.h"
#include "casual/fruit/G_FruitGame_Throw.h"
#include "casual/fruit/G_GridUnit.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/arm/Armature.h"
#include "framework/G_AniPlayer.h"

using Y_Arcade::G_Fruit;
using Y_Arcade::G_FruitGame_Grid;
using Y_Arcade::G_FruitGame_Throw;

namespace {

// The fruit stage on the shipped resource tree.
class ShippedFruitFigures : public fruittest::FruitStage {
protected:
    void SetUp() override {
        FruitStage::SetUp();
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    }
};

TEST_F(ShippedFruitFigures, ARoundsClockHoldsThroughTheStartEffectThenRuns) {
    G_FruitGame_Throw* w = makeWorld<G_FruitGame_Throw>(6);
    ASSERT_NE(w->getEffStart(), nullptr) << "fruit_effect is shipped";
    EXPECT_TRUE(w->getEffStart()->isVisible());
    EXPECT_EQ(w->getEffStart()->getCurActionIndex(), 0);
    // 30 frames at 60 per second are 0.5 s: 25 frames of 0.02 s, and the world sees the end on the
    // 26th update. Until then no clock runs and no wave is thrown.
    int held = 0;
    while (w->getEffStart()->isVisible() && held < 100) {
        EXPECT_EQ(w->getPlayTimer()->m_elapsed, 0) << held;
        EXPECT_EQ(w->getWave(), 0) << held;
        step();
        ++held;
    }
    EXPECT_EQ(held, 26);
    EXPECT_EQ(w->getPlayTimer()->m_elapsed, 0);
    step();
    EXPECT_NEAR(w->getPlayTimer()->m_elapsed, 0.02, 1e-6);
    EXPECT_EQ(w->getWave(), 1);
    step(49);
    EXPECT_NEAR(w->getPlayTimer()->m_elapsed, 1.0, 1e-4);
}

TEST_F(ShippedFruitFigures, GridBoxesTakeTheirEighteenFramesToOpenAndToClose) {
    G_FruitGame_Grid* w = makeWorld<G_FruitGame_Grid>(8);
    ASSERT_NE(w->getUnit(0)->getBox(), nullptr) << "fruit_box is shipped";
    auto stepsIn = [&](int stageStep) {
        int n = 0;
        while (w->getStageStep() == stageStep && n < 400) step(), ++n;
        return n;
    };
    for (int i = 0; i < 400 && w->getStageStep() != G_FruitGame_Grid::STEP_OPENING; ++i) step();
    ASSERT_EQ(w->getStageStep(), G_FruitGame_Grid::STEP_OPENING);
    for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i) EXPECT_EQ(w->getUnit(i)->getBox()->getCurActionIndex(), 1) << i;
    // 18 frames at 60 per second are 0.3 s: 15 frames of 0.02 s, the step change seen on the next update.
    EXPECT_EQ(stepsIn(G_FruitGame_Grid::STEP_OPENING), 16);
    ASSERT_EQ(w->getStageStep(), G_FruitGame_Grid::STEP_OPENED);
    for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i) EXPECT_EQ(w->getUnit(i)->getBox()->getCurActionIndex(), 2) << i;
    stepsIn(G_FruitGame_Grid::STEP_OPENED);
    ASSERT_EQ(w->getStageStep(), G_FruitGame_Grid::STEP_CLOSING);
    for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i) EXPECT_EQ(w->getUnit(i)->getBox()->getCurActionIndex(), 3) << i;
    EXPECT_EQ(stepsIn(G_FruitGame_Grid::STEP_CLOSING), 16);
}

TEST_F(ShippedFruitFigures, ABombAndEachSpecialDrawTheirFigure) {
    struct Case {
        int type;
        const char* figure;
    } cases[] = {{G_Fruit::FRUIT_SCORE, "ani_fruit_score"}, {G_Fruit::FRUIT_BOMB, "ani_fruit_bomb"},
                 {G_Fruit::FRUIT_FROZEN, "ani_fruit_frozen"}, {G_Fruit::FRUIT_DOUBLE, "ani_fruit_x2"},
                 {G_Fruit::FRUIT_CRAZY, "ani_fruit_crazy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        G_Fruit* f = G_Fruit::create();
        f->set(c.type, 0);
        f->setPosition(500, 300);
        m_scene->addChild(f);
        auto* body = dynamic_cast<Y_Arcade::G_AniPlayer*>(f->getBody());
        ASSERT_NE(body, nullptr);
        auto* armature = dynamic_cast<eng::arm::Armature*>(body->getDisplay());
        ASSERT_NE(armature, nullptr);
        EXPECT_EQ(armature->armatureName(), c.figure);
        EXPECT_EQ(body->getCurActionIndex(), 0);   // idle, looping
        step();
        int drawn = 0;
        for (const eng::DrawRecord& r : eng::Director::instance()->lastDrawList())
            if (r.node == armature && r.opacity > 0) ++drawn;
        EXPECT_EQ(drawn, 1) << "the figure is in the frame's draw list";
        // Cut, a special plays its die clip (30 frames at 60 per second) before it is done; a bomb
        // is never cut but explodes in the world.
        if (c.type != G_Fruit::FRUIT_BOMB) {
            f->setDie();
            EXPECT_EQ(body->getCurActionIndex(), 1);
            int updates = 0;
            while (f->m_dieStep == G_Fruit::DIE_PLAYING && updates < 100) step(), f->update(0.02f), ++updates;
            EXPECT_EQ(f->m_dieStep, G_Fruit::DIE_DONE);
            EXPECT_EQ(updates, 25);
        }
        f->removeFromParent();
    }
}

}  // namespace
