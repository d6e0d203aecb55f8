// The home's production flowers over a hand-built save: locked and open slots, full stocks, the
// boost's display, unlocking by ad per row, collecting into the purse, and production going on
// while a battle is paused.
#include "eng/Director.h"
#include "eng/db/Display.h"
#include "eng/ui/Text.h"
#include "plant/battle/BattleFixture.h"
#include "plant/pages/FlowerNode.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeLayer.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/PlantScenes.h"

namespace planttest {
namespace {

// Enters the home screen over a chosen save and hands back its layer, so that a test can set
// stocks or the boost straight in the file data and then read what the flower nodes show.
class HomeFlowersTest : public BattleFixture {
protected:
    // The save is written, read and the game state reset before the scene is created, so the home
    // is built from these values. The closing step is needed because a scene change takes effect
    // only in the next frame.
    HomeLayer* enterHome(const SaveFields& f = SaveFields()) {
        fillPlantScenes();
        putSave(f.bytes());
        fd()->read();
        gd()->reset();
        eng::Director* director = eng::Director::instance();
        HomeScene* home = HomeScene::create();
        // A director that already runs a scene has it replaced; runWithScene serves only the first
        // one.
        if (director->runningScene()) director->replaceScene(home);
        else director->runWithScene(home);
        step();
        return home->getHomeLayer();
    }
};

TEST_F(HomeFlowersTest, SlotsShowLockedOrOpenAndFullStocksStopAtTheirCapacity) {
    HomeLayer* home = enterHome();
    for (int i = 0; i < 10; ++i) {
        FlowerNode* f = home->getFlower(i);
        ASSERT_NE(f, nullptr) << i;
        // Slots 0 to 4 form the sun row and 5 to 9 the money row.
        EXPECT_EQ(i < 5 ? FlowerNode::FLOWER_SUN : FlowerNode::FLOWER_MONEY, f->getType());
        const bool open = i == 0 || i == 5;   // the default save
        EXPECT_EQ(!open, f->getUnlockButton()->isVisible()) << i;
        EXPECT_EQ(open, f->getContent()->isVisible()) << i;
    }
    fd()->m_flowerVal[0] = 600;
    fd()->m_flowerVal[5] = 120;
    // 300 frames are 6 s at 0.02 s each, longer than both the sun flower's 1 s period and the
    // money flower's 5 s, so a stock without a cap would have grown past 600 or 120.
    step(300);
    EXPECT_EQ("600/600", home->getFlower(0)->getStockText()->getString());
    EXPECT_EQ("120/120", home->getFlower(5)->getStockText()->getString());
    EXPECT_EQ("1", home->getFlower(0)->getUnitsText()->getString());
    EXPECT_EQ("1", home->getFlower(0)->getSecondsText()->getString());
    EXPECT_EQ("5", home->getFlower(5)->getSecondsText()->getString());
}

TEST_F(HomeFlowersTest, TheBoostDoublesTheUnitsAndTheAnimationUntilItEnds) {
    HomeLayer* home = enterHome();
    FlowerNode* f = home->getFlower(0);
    EXPECT_FALSE(f->getBoostSign()->isVisible());
    // 0.05 s lasts two and a half frames: the boost is still on after the first step and gone
    // after the four that follow.
    fd()->m_flower_x2 = 0.05f;
    step();
    EXPECT_EQ("2", f->getUnitsText()->getString());
    EXPECT_FLOAT_EQ(2, f->getArmature()->animation()->getTimeScale());
    EXPECT_TRUE(f->getBoostSign()->isVisible());
    step(4);   // the boost has run out
    EXPECT_EQ("1", f->getUnitsText()->getString());
    EXPECT_FLOAT_EQ(1, f->getArmature()->animation()->getTimeScale());
    EXPECT_FALSE(f->getBoostSign()->isVisible());
}

TEST_F(HomeFlowersTest, UnlockingWritesTheRowsKindAndAFailedAdLeavesTheSlotLocked) {
    HomeLayer* home = enterHome();
    home->getFlower(6)->onAdAnswer(1);
    home->getFlower(3)->onAdAnswer(1);
    home->getFlower(8)->onAdAnswer(0);
    step();
    // Reading again replaces the values in memory, so the checks below see what the ad answers
    // wrote to the save: 1 for a slot in the money row, 2 for one in the sun row, 0 for one still
    // locked.
    fd()->read();   // saved
    EXPECT_EQ(1, fd()->m_flowerType[6]);
    EXPECT_EQ(2, fd()->m_flowerType[3]);
    EXPECT_EQ(0, fd()->m_flowerType[8]);
    EXPECT_FALSE(home->getFlower(6)->getUnlockButton()->isVisible());
    EXPECT_TRUE(home->getFlower(8)->getUnlockButton()->isVisible());
    // With the guard off, or a request out, a tap asks nothing.
    gd()->setIsCanClick(false);
    home->getFlower(8)->clickEvent(home->getFlower(8)->getUnlockButton());
    EXPECT_EQ(0, Y_Arcade::SMS_Charge::sms_isDoing);
}

TEST_F(HomeFlowersTest, CollectEmptiesTheStockIntoThePurseOnceAndHidesTheButtonForItsAnimation) {
    SaveFields s;
    s.sun = 1000;
    s.money = 10;
    HomeLayer* home = enterHome(s);
    fd()->m_flowerVal[0] = 37;
    fd()->m_flowerVal[5] = 12;
    FlowerNode* sun = home->getFlower(0);
    FlowerNode* money = home->getFlower(5);
    sun->clickEvent(sun->getCollectButton());
    money->clickEvent(money->getCollectButton());
    // No frame runs between the taps and these checks, so the sums are exact: 1000 + 37 sun and 10
    // + 12 money.
    EXPECT_EQ(0, fd()->m_flowerVal[0]);
    EXPECT_EQ(1037, fd()->getSunShine());
    EXPECT_EQ(22, fd()->getMoney());
    EXPECT_FALSE(sun->getCollectButton()->isVisible());
    EXPECT_FALSE(sun->getBadge()->isVisible());
    sun->clickEvent(sun->getCollectButton());   // hidden: a tap through code still pays only the new stock
    EXPECT_LE(fd()->getSunShine(), 1037);
    // The button is still hidden after 2.4 s and back by 2.7 s, which brackets the length of the
    // collect animation.
    step(120);
    EXPECT_FALSE(sun->getCollectButton()->isVisible());
    step(15);
    EXPECT_TRUE(sun->getCollectButton()->isVisible());
    EXPECT_TRUE(sun->getBadge()->isVisible());
    fd()->read();
    EXPECT_GE(fd()->getSunShine(), 1037);
    EXPECT_EQ(22, fd()->getMoney());
}

// No home scene is created here, so the stock has to grow without any flower node on screen.
TEST_F(HomeFlowersTest, FlowersProduceWhileABattleIsPaused) {
    putSave(SaveFields().bytes());
    fd()->read();
    gd()->reset();
    eng::Director::instance()->runWithScene(GameScene::create());
    step();
    gd()->setIsPause(true);
    const int before = fd()->m_flowerVal[0];
    step(250);   // 5 s
    // At one sun a second, 5 s give five; four is accepted too, as the last unit may fall just
    // after the final frame.
    EXPECT_GE(fd()->m_flowerVal[0], before + 4);
    EXPECT_LE(fd()->m_flowerVal[0], before + 5);
}

}  // namespace
}  // namespace planttest
