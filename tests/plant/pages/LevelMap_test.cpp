// The plant game's level map over a hand-built save: the page of eight levels holding the current
// one, passed, current and locked levels drawn apart; a level button only clicks.
#include <string>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "plant/battle/BattleFixture.h"
#include "plant/pages/MenuLayer.h"
#include "plant/pages/MenuScene.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/PlantScenes.h"
#include "plant/pages/UpgradeScene.h"
#include "plant/popups/MoneyGift.h"

namespace planttest {
namespace {

// Builds a save from SaveFields, stores it with putSave, loads it with read and resets the game
// state, in that order, before a map is created over it. The map becomes the running scene, its
// buttons are driven through clickEvent, and step gives the engine frames to act. One test
// compares the page's faces with the saved level; the other leaves the map through its buttons
// while a root scene waits beneath. Results are read from the director's running scene, the money
// and the click guard.
class LevelMapTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        fillPlantScenes();
    }
    static void show(eng::Scene* s) {
        eng::Director* director = eng::Director::instance();
        // The first scene has to start the director; later ones replace it, so one test can show
        // several maps in turn.
        if (director->runningScene()) director->replaceScene(s);
        else director->runWithScene(s);
        step();
    }
    static eng::Scene* running() { return eng::Director::instance()->runningScene(); }
};

TEST_F(LevelMapTest, TheLevelMapShowsThePageOfTheCurrentLevel) {
    struct Case {
        // Pages start at 1, 9, 17 and so on: level 8 is the last of the first page, 9 opens the
        // second, and 20 falls on the page from 17 to 24.
        int current, first;
    } cases[] = {{1, 1}, {8, 1}, {9, 9}, {20, 17}};
    for (const Case& c : cases) {
        SaveFields f;
        f.currLevel = c.current;
        f.passLevel = c.current - 1;
        f.money = 77;
        putSave(f.bytes());
        fd()->read();
        gd()->reset();
        MenuScene* map = MenuScene::create();
        show(map);
        MenuLayer* layer = map->getMenuLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ("77", layer->getMoneyLabel()->getString());
        for (int i = 0; i < MenuLayer::kPageSize; ++i) {
            const int n = c.first + i;
            // With current 20 and first 17, buttons 0 to 2 are passed, button 3 is current and 4
            // to 7 are locked.
            const int look = n < c.current ? 0 : n == c.current ? 1 : 2;
            eng::ui::Widget* b = layer->getLevelButton(i);
            for (int k = 0; k < 3; ++k) {
                eng::Node* face = b->getChildByTag(100 + k);
                EXPECT_EQ(k == look, face->isVisible()) << c.current << " " << i << " " << k;
                // The number is checked on the two hidden faces as well as the visible one.
                EXPECT_EQ(std::to_string(n), dynamic_cast<eng::ui::TextAtlas*>(face->getChildByTag(100))->getString());
            }
        }
        // A level button only clicks.
        const int money = fd()->getMoney();
        // Button 0 is the current level in the cases 1 and 9, and a passed one in the cases 8 and
        // 20.
        layer->clickEvent(layer->getLevelButton(0));
        step(40);
        EXPECT_EQ(running(), map);
        EXPECT_EQ(money, fd()->getMoney());
        EXPECT_TRUE(gd()->getIsCanClick());
    }
}

TEST_F(LevelMapTest, ButtonsLeadToTheUpgradesTheBattleAndBackBehindTheGuard) {
    putSave(SaveFields().bytes());
    fd()->read();
    gd()->reset();
    eng::Scene* root = eng::Scene::create();
    show(root);
    MenuScene* map = MenuScene::create();
    // Pushed rather than shown, because show would replace the root that the back button must
    // return to.
    eng::Director::instance()->pushScene(map);
    step();
    MenuLayer* layer = map->getMenuLayer();
    layer->clickEvent(layer->getButton(101));   // the coin gift, with the guard off
    EXPECT_EQ(1, childCount<MoneyGift>(layer));
    layer->clickEvent(layer->getButton(102));   // guarded
    // Longer than the 30 frames in which the same button reaches the battle below, so a scene
    // change wrongly started here would be seen.
    step(40);
    EXPECT_EQ(running(), map);
    for (eng::Node* n : layer->getChildren())
        if (auto* g = dynamic_cast<MoneyGift*>(n)) g->onAdAnswer(1);
    step();
    EXPECT_EQ("200", layer->getMoneyLabel()->getString());
    EXPECT_TRUE(gd()->getIsCanClick());
    layer->clickEvent(layer->getButton(100));
    step(30);
    EXPECT_NE(dynamic_cast<UpgradeScene*>(running()), nullptr);

    MenuScene* again = MenuScene::create();
    eng::Director::instance()->replaceScene(again);
    step();
    // A pause left set from before must neither block the button nor carry over into the battle.
    gd()->setIsPause(true);
    again->getMenuLayer()->clickEvent(again->getMenuLayer()->getButton(102));
    step(30);
    EXPECT_NE(dynamic_cast<GameScene*>(running()), nullptr);
    EXPECT_FALSE(gd()->getIsPause());   // a fresh round

    MenuScene* third = MenuScene::create();
    eng::Director::instance()->replaceScene(third);
    step();
    third->getMenuLayer()->clickEvent(third->getMenuLayer()->getButton(103));
    step();
    EXPECT_EQ(running(), root);
}

}  // namespace
}  // namespace planttest
