// The battle scene among the plant game's scenes: started, restarted from its pause overlay (the
// lawn as saved, the level read again) and left for the home screen.
#include "eng/Director.h"
#include "plant/battle/BattleFixture.h"
#include "plant/battle/PauseLayer.h"
#include "plant/battle/WinLayer.h"
#include "plant/mini/MiniGameLayer.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeLayer.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/PlantScenes.h"

namespace planttest {
namespace {

class BattlePagesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        fillPlantScenes();
    }
    GameScene* runScene() {
        fd()->read();
        gd()->reset();
        GameScene* scene = GameScene::create();
        eng::Director::instance()->runWithScene(scene);
        step();
        battle = scene->getGameLayer();
        touchLayer = scene->getTouchLayer();
        return scene;
    }
    static eng::Scene* running() { return eng::Director::instance()->runningScene(); }
};

TEST_F(BattlePagesTest, RestartRebuildsTheBattleFromTheSaveAndTheLevelFile) {
    SaveFields f;
    f.lawnId[4][1] = 2;
    f.lawnLevel[4][1] = 3;
    putSave(f.bytes());
    GameScene* first = runScene();
    ASSERT_NE(first->getGameLayer(), nullptr);
    ASSERT_NE(first->getTouchLayer(), nullptr);
    EXPECT_GT(first->getTouchLayer()->getLocalZOrder() + 1, first->getGameLayer()->getLocalZOrder());
    EXPECT_FALSE(gd()->getIsPause());
    const size_t records = ReadData::getInstance()->getZombiesDataMap().size();
    step(60);
    dragCard(0, 0, 0);
    EXPECT_EQ(0, fd()->getMapPlantId(0, 0));
    step(500);   // the first zombies are on the lawn
    ASSERT_FALSE(GameData::Zombies.empty());
    // Pause, with a drag left pending, then restart.
    gd()->setIsDragPlant(true);
    gd()->setIsBuildPlant(true);
    battle->clickEvent(first->getGameLayer()->getChildren().front()->getChildByTag(102)->getChildByTag(221), eng::ui::TouchPhase::Ended);
    PauseLayer* pause = nullptr;
    for (eng::Node* n : battle->getChildren())
        if ((pause = dynamic_cast<PauseLayer*>(n))) break;
    ASSERT_NE(pause, nullptr);
    pause->clickEvent(pause->getPanel()->getChildByTag(84));
    EXPECT_TRUE(gd()->getIsCanClick());
    step(60);   // the 1 s fade
    auto* second = dynamic_cast<GameScene*>(running());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    GameLayer* next = second->getGameLayer();
    EXPECT_FALSE(gd()->getIsPause());
    EXPECT_FALSE(gd()->getIsDragPlant());
    EXPECT_FALSE(gd()->getIsBuildPlant());
    EXPECT_EQ(records, ReadData::getInstance()->getZombiesDataMap().size());
    // The lists hold only the new battle's objects: the two saved plants, no zombie yet.
    EXPECT_EQ(2u, GameData::Plants.size());
    for (PlantObj* p : GameData::Plants) EXPECT_EQ(p->getParent(), next);
    EXPECT_TRUE(GameData::Zombies.empty());
    EXPECT_TRUE(GameData::Bullets.empty());
    EXPECT_TRUE(next->isSiteTaken(0, 0));
    EXPECT_TRUE(next->isSiteTaken(4, 1));
    step(5);
}

TEST_F(BattlePagesTest, HomeAndContinueLeaveForTheHomeScreen) {
    runScene();
    step(10);
    battle->clickEvent(battle->getChildren().front()->getChildByTag(102)->getChildByTag(221), eng::ui::TouchPhase::Ended);
    PauseLayer* pause = dynamic_cast<PauseLayer*>(battle->getChildren().back());
    ASSERT_NE(pause, nullptr);
    pause->clickEvent(pause->getPanel()->getChildByTag(83));
    step(60);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);

    runScene();
    gd()->m_isShowMiniGame = false;
    ReadData::getInstance()->getZombiesDataMap().clear();
    step();
    WinLayer* win = dynamic_cast<WinLayer*>(battle->getChildren().back());
    ASSERT_NE(win, nullptr);
    dynamic_cast<eng::ui::Widget*>(win->getPanel()->getChildByTag(205))->setEnabled(true);
    win->clickEvent(win);
    step(60);
    // The flag is consumed by the new home: it opens the bonus game over itself.
    auto* home = dynamic_cast<HomeScene*>(running());
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(gd()->m_isShowMiniGame);
    EXPECT_NE(dynamic_cast<MiniGameLayer*>(home->getHomeLayer()->getChildren().back()), nullptr);
}

}  // namespace
}  // namespace planttest
