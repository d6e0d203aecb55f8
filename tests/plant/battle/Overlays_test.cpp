// The pause, win and fail overlays over a running battle.
#include "eng/Audio.h"
#include "eng/ui/Widget.h"
#include "plant/battle/BattleFixture.h"
#include "plant/battle/FailLayer.h"
#include "plant/battle/PauseLayer.h"
#include "plant/battle/WinLayer.h"

namespace planttest {
namespace {

using eng::ui::TouchPhase;

// Opens the pause, win and fail overlays from a live battle and checks both the panel and the
// state behind it. The pause layer comes from a touch on the top bar's button, while the win and
// fail layers appear by themselves one frame after the battle is set up to end. Panel children are
// found by numeric tag, so the tests depend on those tags staying as they are.
class OverlaysTest : public BattleFixture {
protected:
    // Reaches the button through tags 102 and 221, then divides its world position by 0.8 to get
    // the point touch() takes, so a world x of 400 becomes 500. One step after the release the
    // layer is looked up by type; null means that no pause layer opened.
    PauseLayer* pressPause() {
        eng::Node* topBar = battle->getChildren().front()->getChildByTag(102);
        eng::Node* btn = topBar->getChildByTag(221);
        const eng::Vec2 at = topBar->convertToWorldSpace(btn->getPosition()) / 0.8f;
        touch(TouchPhase::Began, 1, at);
        touch(TouchPhase::Ended, 1, at);
        step();
        for (eng::Node* n : battle->getChildren())
            if (auto* p = dynamic_cast<PauseLayer*>(n)) return p;
        return nullptr;
    }
    static eng::ui::Widget* tag(OverlayBase* o, int t) { return dynamic_cast<eng::ui::Widget*>(o->getPanel()->getChildByTag(t)); }
    static std::string text(OverlayBase* o, int t) { return dynamic_cast<eng::ui::TextAtlas*>(o->getPanel()->getChildByTag(t))->getString(); }
};

TEST_F(OverlaysTest, PauseStopsTheBattleAndResumeGivesItBack) {
    startBattle();
    holdWaves();
    step(60);
    ZombiesObj* z = addZombie(1, 1, 1000);
    PauseLayer* pause = pressPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(1000, pause->getLocalZOrder());
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_FALSE(gd()->getIsCanClick());
    const float x = z->getPositionX();
    step(30);
    // Exact equality is meant: x was read after the pause began, so 30 frames must not move the
    // zombie at all.
    EXPECT_EQ(x, z->getPositionX());
    pause->clickEvent(tag(pause, 85));
    EXPECT_FALSE(gd()->getIsPause());
    EXPECT_TRUE(gd()->getIsCanClick());
    EXPECT_EQ(0, childCount<PauseLayer>(battle));
    step();
    EXPECT_LT(z->getPositionX(), x);
}

TEST_F(OverlaysTest, SoundSwitchesAreSavedAtOnce) {
    startBattle();
    holdWaves();
    step(60);
    PauseLayer* pause = pressPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(eng::Audio::shared()->isMusicPlaying());
    pause->clickEvent(tag(pause, 86));
    EXPECT_FALSE(eng::Audio::shared()->isMusicPlaying());
    EXPECT_FALSE(tag(pause, 86)->isBright());
    pause->clickEvent(tag(pause, 87));
    EXPECT_FALSE(tag(pause, 87)->isBright());
    // Loads the save again, so the next two checks see what the clicks stored and not values
    // merely held in memory.
    fd()->read();
    EXPECT_FALSE(fd()->getIsOpenMusic());
    EXPECT_FALSE(fd()->getIsOpenMusicEffect());
    pause->clickEvent(tag(pause, 86));
    EXPECT_TRUE(eng::Audio::shared()->isMusicPlaying());
    EXPECT_TRUE(tag(pause, 86)->isBright());
}

TEST_F(OverlaysTest, WinPaysTheLevelsMoneyAndAdvancesTheLevel) {
    struct Case {
        int passLevel, shown, money;
    } cases[] = {{0, 1, 30}, {24, 25, 150}};
    for (const Case& c : cases) {
        SaveFields f;
        f.passLevel = c.passLevel;
        f.currLevel = c.passLevel + 1;
        f.money = 10;
        startBattle(f);
        // With no wave left in the map and no zombie on the lawn, the next step wins the battle.
        ReadData::getInstance()->getZombiesDataMap().clear();
        step();
        ASSERT_EQ(1, childCount<WinLayer>(battle));
        WinLayer* w = nullptr;
        for (eng::Node* n : battle->getChildren())
            if ((w = dynamic_cast<WinLayer*>(n))) break;
        EXPECT_TRUE(w->getPanel()->getChildByTag(100)->isVisible());
        EXPECT_FALSE(w->getPanel()->getChildByTag(101)->isVisible());
        EXPECT_EQ(std::to_string(c.shown), text(w, 203));
        EXPECT_EQ(std::to_string(c.money), text(w, 204));
        fd()->read();
        EXPECT_EQ(c.shown, fd()->getPassLevel());
        EXPECT_EQ(c.passLevel + 2, fd()->getCurrLeve());
        // The save starts with 10, so the two cases end at 40 and 160.
        EXPECT_EQ(10 + c.money, fd()->getMoney());
    }
}

TEST_F(OverlaysTest, FailShowsTheLevelStillToWinAndPaysNothing) {
    SaveFields f;
    f.passLevel = 7;
    f.money = 55;
    startBattle(f);
    holdWaves();
    // Position and speed are chosen together so that the single step below already loses the
    // battle.
    addZombie(1, 0, 271)->setCurrSpeed(100);
    step();
    ASSERT_EQ(1, childCount<FailLayer>(battle));
    FailLayer* l = nullptr;
    for (eng::Node* n : battle->getChildren())
        if ((l = dynamic_cast<FailLayer*>(n))) break;
    EXPECT_EQ(10000, l->getLocalZOrder());
    EXPECT_FALSE(l->getPanel()->getChildByTag(100)->isVisible());
    EXPECT_TRUE(l->getPanel()->getChildByTag(101)->isVisible());
    EXPECT_EQ("7", text(l, 203));
    EXPECT_EQ("0", text(l, 204));
    EXPECT_EQ(55, fd()->getMoney());
    EXPECT_EQ(7, fd()->getPassLevel());
}

}  // namespace
}  // namespace planttest
