// The car page's controls and displays: the joystick, the sprint button and its cool-down, the
// arrows toward rivals out of view, the flying coins and the pause popup's freeze.
#include <gtest/gtest.h>

#include <cmath>

#include "CarPageEnv.h"
#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "frontend/popups/Pop_Pause.h"
#include "testing/ImageFiles.h"

namespace carpage {
namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::UI_GCar;
using eng::ui::TouchPhase;

class CarControlsTest : public CarPageEnv {};

TEST(CarArrowTable, ArrowsSitOnTheEdgeTheRivalLiesBeyond) {
    struct Case {
        eng::Vec2 d;
        bool shown;
        eng::Vec2 pos;
        float rotation;
        eng::Color3B colour;
    };
    const Case cases[] = {
        {{600, 0}, true, {492, 0}, 180, {255, 0, 0}},            // right, near: red
        {{0, -2500}, true, {0, -268}, -90, {0, 255, 0}},        // below, far: green
        {{-600, 0}, true, {-492, 0}, 0, {255, 0, 0}},           // left
        {{0, 300}, true, {0, 268}, 90, {255, 0, 0}},            // above
        {{1400, 0}, true, {492, 0}, 180, {128, 127, 0}},        // 600 past 800: 127 of 255
        {{2000, 0}, true, {492, 0}, 180, {0, 255, 0}},          // from 2000 on: green
        {{1024, 576}, true, {492, 276.75f}, 180 - 29.3578f, {176, 79, 0}},   // the corner direction, 1174.9 away
        {{600, -600}, true, {268, -268}, 180 - 315, {245, 10, 0}},   // below-right, 848.5 away
        {{511, 287}, false, {}, 0, {}},                         // strictly on screen
        {{-511.9f, -287.9f}, false, {}, 0, {}},
        {{512, 0}, true, {492, 0}, 180, {255, 0, 0}},           // on the edge: out of view
        {{0, 288}, true, {0, 268}, 90, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        eng::Vec2 pos;
        float rotation = 0;
        eng::Color3B colour;
        const bool shown = UI_GCar::getArrowPlace(c.d, pos, rotation, colour);
        ASSERT_EQ(shown, c.shown) << c.d.x << "," << c.d.y;
        if (!shown) continue;
        EXPECT_NEAR(pos.x, c.pos.x, 0.05) << c.d.x << "," << c.d.y;
        EXPECT_NEAR(pos.y, c.pos.y, 0.05) << c.d.x << "," << c.d.y;
        EXPECT_NEAR(rotation, c.rotation, 0.01) << c.d.x << "," << c.d.y;
        EXPECT_EQ(colour.r, c.colour.r) << c.d.x << "," << c.d.y;
        EXPECT_EQ(colour.g, c.colour.g) << c.d.x << "," << c.d.y;
        EXPECT_EQ(colour.b, 0);
    }
}

TEST_F(CarControlsTest, ArrowsFollowTheRivalsOutOfViewAndAreReused) {
    ASSERT_NE(enter(), nullptr);
    Y_Arcade::G_PlayerCar* a = world()->addPlayer_enemy();
    Y_Arcade::G_PlayerCar* b = world()->addPlayer_enemy();
    Y_Arcade::G_PlayerCar* c = world()->addPlayer_enemy();
    for (auto* car : {a, b, c}) car->setSpeedMax(0);
    const eng::Vec2 h = hero()->getPosition();
    a->setPosition(h + eng::Vec2(3000, 0));
    b->setPosition(h + eng::Vec2(0, -3000));
    c->setPosition(h + eng::Vec2(100, 100));   // on screen: no arrow
    frames(1);
    const auto& arrows = page->getArrows();
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(arrows[0]->isVisible());
    EXPECT_NEAR(arrows[0]->getPosition().x, 492, 0.01);
    EXPECT_FLOAT_EQ(arrows[0]->getScale(), 2.0f);
    EXPECT_NEAR(arrows[1]->getPosition().y, -268, 0.01);
    EXPECT_EQ(arrows[0]->getParent(), page->getArrowLayer());
    // A rival that dies loses its arrow; the sprite is kept, hidden, and used again.
    world()->setPlayerDie(a);
    frames(1);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(arrows[0]->isVisible());
    EXPECT_NEAR(arrows[0]->getPosition().y, -268, 0.01);
    EXPECT_FALSE(arrows[1]->isVisible());
    eng::Sprite* kept = arrows[0];
    // A new round empties the arrow layer.
    page->setOut(false);
    enter();
    EXPECT_TRUE(page->getArrows().empty());
    EXPECT_EQ(page->getArrowLayer()->getChildrenCount(), 0);
    (void)kept;
}

TEST_F(CarControlsTest, TheJoystickSteersFromItsFixedCentre) {
    // The joystick's pictures are written for this test: the knob's place is shown with them.
    ASSERT_NE(enter(), nullptr);
    const float heading = hero()->getAngle();
    eng::host::touch(TouchPhase::Began, 0, 205, 150, true);   // 5 points out: the heading stays
    frames(1);
    EXPECT_TRUE(page->isTouching());
    EXPECT_NEAR(hero()->getAngleDst(), heading, 1e-5);
    EXPECT_NEAR(page->getKnobOffset().x, 20 * std::cos(heading), 1e-3);
    EXPECT_NEAR(page->getKnobOffset().y, 20 * std::sin(heading), 1e-3);
    eng::host::touch(TouchPhase::Moved, 0, 200, 450, true);   // 300 points straight up
    frames(1);
    EXPECT_NEAR(hero()->getAngleDst(), 1.5707964f, 1e-5);
    EXPECT_NEAR(page->getKnobOffset().x, 0, 1e-3);
    EXPECT_NEAR(page->getKnobOffset().y, 120, 1e-3);
    if (eng::Sprite* knob = page->getMovePoint()) { EXPECT_EQ(knob->getPosition(), eng::Vec2(200, 270)); }
    // A release while the page takes no touches (an ad request pending) still clears the stick.
    Y_Arcade::SMS_Charge::sms_isDoing = 1;
    eng::host::touch(TouchPhase::Ended, 0, 200, 450, true);
    frames(1);
    EXPECT_FALSE(page->isTouching());
    if (eng::Sprite* knob = page->getMovePoint()) { EXPECT_EQ(knob->getPosition(), eng::Vec2(200, 150)); }
    // ... but a new press is not taken then.
    eng::host::touch(TouchPhase::Began, 0, 600, 150, true);
    frames(1);
    EXPECT_FALSE(page->isTouching());
    eng::host::touch(TouchPhase::Ended, 0, 600, 150, true);
    Y_Arcade::SMS_Charge::sms_isDoing = 0;
    frames(1);
    // The car drives on toward the last heading.
    EXPECT_NEAR(hero()->getAngleDst(), 1.5707964f, 1e-5);
}

TEST_F(CarControlsTest, HoldingTheSprintButtonSprintsUntilTheGaugeOverheats) {
    ASSERT_NE(enter(), nullptr);
    eng::ui::Button* sprint = page->getButton(0);
    ASSERT_NE(sprint, nullptr);
    for (int i = 1; i < UI_GCar::kButtonCnt; ++i) EXPECT_FALSE(page->getButton(i)->isVisible());
    const eng::Vec2 at = sprint->getParent()->convertToWorldSpace(sprint->getPosition());
    const int clicks = fronttest::effectCount("ef_ui_button");
    eng::host::touch(TouchPhase::Began, 0, at.x, at.y, true);
    frames(1);
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), clicks + 1);
    EXPECT_EQ(fronttest::effectCount("ef_snake_speed"), 1);
    EXPECT_TRUE(page->getMark(0)->isVisible());
    EXPECT_GT(hero()->getSprintTime(), 0);
    frames(20);
    EXPECT_EQ(fronttest::effectCount("ef_snake_speed"), 1);   // once per press
    EXPECT_FALSE(page->getCdOverlay()->isVisible());
    EXPECT_TRUE(sprint->isBright());
    // Held for more than 3 s the gauge overheats: the button lets go and shows its cool-down.
    keepHeroSafe();
    for (int i = 0; i < 150 && !hero()->isSprintBreak(); ++i) frames(1);
    ASSERT_TRUE(hero()->isSprintBreak());
    frames(1);
    EXPECT_FALSE(sprint->isHighlighted());
    EXPECT_FALSE(sprint->isBright());
    EXPECT_TRUE(page->getCdOverlay()->isVisible());
    ASSERT_NE(page->getCdBar(), nullptr);
    EXPECT_NEAR(page->getCdBar()->getPercentage(), std::fmod(hero()->getSprintHeat(), 1000.0f), 1e-3);
    EXPECT_FALSE(page->getMark(0)->isVisible());
    eng::host::touch(TouchPhase::Ended, 0, at.x, at.y, true);
    frames(1);
    // A new press while overheated does not sprint.
    eng::host::touch(TouchPhase::Began, 0, at.x, at.y, true);
    frames(2);
    EXPECT_FALSE(page->getMark(0)->isVisible());
    eng::host::touch(TouchPhase::Ended, 0, at.x, at.y, true);
    frames(1);
}

TEST_F(CarControlsTest, ReleasingTheSprintButtonStopsTheSprintAtOnce) {
    ASSERT_NE(enter(), nullptr);
    eng::ui::Button* sprint = page->getButton(0);
    const eng::Vec2 at = sprint->getParent()->convertToWorldSpace(sprint->getPosition());
    eng::host::touch(TouchPhase::Began, 0, at.x, at.y, true);
    frames(3);
    ASSERT_GT(hero()->getSprintTime(), 0);
    Y_Arcade::SMS_Charge::sms_isDoing = 1;   // untouchable: the release is still taken
    eng::host::touch(TouchPhase::Ended, 0, at.x, at.y, true);
    frames(1);
    Y_Arcade::SMS_Charge::sms_isDoing = 0;
    EXPECT_LE(hero()->getSprintTime(), 0);
    EXPECT_FALSE(page->getMark(0)->isVisible());
}

TEST_F(CarControlsTest, ThePausePopupFreezesTheRoundButNotTheSprintHold) {
    ASSERT_NE(enter(), nullptr);
    frames(10);
    eng::Node* pause = page->getPanel()->getChildByTag(600);
    fronttest::tapNode(pause);
    frames(20);
    auto* pop = Y_Arcade::Pop_Pause::peekShared();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->isShowing());
    const double t = clock();
    const std::string shown = timeText();
    const eng::Vec2 h = hero()->getPosition();
    hero()->setSprintTime(0);
    page->getButton(0)->setHighlighted(true);   // the finger on the button under the popup
    frames(25);
    EXPECT_EQ(clock(), t);
    EXPECT_EQ(timeText(), shown);
    EXPECT_EQ(hero()->getPosition(), h);
    EXPECT_FLOAT_EQ(hero()->getSprintTime(), 0.2f);
    page->getButton(0)->setHighlighted(false);
}

TEST_F(CarControlsTest, PickedCoinsPayAtOnceAndFlyToTheGoldCounter) {
    ASSERT_NE(enter(), nullptr);
    auto* base = Y_Arcade::G_GD::getShared()->getBase();
    const int gold = base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD);
    const eng::Vec2 target = page->getGoldTarget();
    EXPECT_EQ(target, eng::Vec2(840, 540));   // the counter's icon in the scene file
    const eng::Vec2 from = target - eng::Vec2(300, 400);   // 500 points: half a second
    page->addFlyGold(from, 1);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold + 1);
    ASSERT_EQ(page->getFlyLayer()->getChildrenCount(), 1);
    eng::Node* coin = page->getFlyLayer()->getChildren()[0];
    EXPECT_FLOAT_EQ(coin->getScale(), 0.5f);
    frames(1);
    EXPECT_EQ(page->getGoldText()->getString(), std::to_string(gold + 1));
    frames(23);
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 1);
    frames(3);
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0);
    // A coin still flying when the page leaves does not come back with the next round.
    page->addFlyGold(from, 0);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold + 1);
    page->setOut(false);
    enter();
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0);
}

}  // namespace
}  // namespace carpage
