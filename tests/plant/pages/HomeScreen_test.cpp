// The plant game's home screen over a hand-built save: its layout, the purses following every
// change, play and upgrade behind a guarded fade, back to the app's scene, the two gifts, the
// flower boost's ad and the anti-addiction notice.
#include <functional>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Jni.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Doors.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_Anti.h"
#include "plant/battle/BattleFixture.h"
#include "plant/mini/MiniGameLayer.h"
#include "plant/pages/GameScene.h"
#include "plant/pages/HomeLayer.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/PlantScenes.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/SunShineGift.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::SMS_Charge;

namespace planttest {
namespace {

constexpr const char* kSdk = "com/quillmor/velko/sdk/SdkManager";

int countCalls(const std::string& name) {
    int n = 0;
    for (const auto& c : eng::jni::calls()) n += c.name == name;
    return n;
}

class HomeScreenTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        fillPlantScenes();
    }
    void TearDown() override {
        Y_Arcade::G_Doors::clear();
        Y_Arcade::G_ScreenRoles::clear();
        G_GameRun::getShared()->m_antiState = 0;
        SMS_Charge::resetSwitches();
        BattleFixture::TearDown();
    }
    // The app's scene with the home pushed over it, as the mode list does.
    HomeLayer* enterHome(const SaveFields& f = SaveFields(), bool afterWin = false) {
        putSave(f.bytes());
        fd()->read();
        gd()->reset();
        gd()->m_isShowMiniGame = afterWin;
        eng::Director* director = eng::Director::instance();
        root = eng::Scene::create();
        if (director->runningScene()) director->replaceScene(root);
        else director->runWithScene(root);
        step();
        home = HomeScene::create();
        director->pushScene(home);
        step();
        return home->getHomeLayer();
    }
    void click(HomeLayer* layer, int which) { layer->clickEvent(layer->getButton(which)); }
    static eng::Scene* running() { return eng::Director::instance()->runningScene(); }
    eng::Scene* root = nullptr;
    HomeScene* home = nullptr;
};

TEST_F(HomeScreenTest, BuildsTheScreenWithItsPositionsAndLabels) {
    SaveFields f;
    f.currLevel = 7;
    f.money = 345;
    f.sun = 1200;
    HomeLayer* layer = enterHome(f);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), home);
    EXPECT_TRUE(gd()->getIsCanClick());
    EXPECT_EQ("7", layer->getLevelLabel()->getString());
    EXPECT_EQ("345", layer->getMoneyLabel()->getString());
    EXPECT_EQ("1200", layer->getSunLabel()->getString());
    for (int b = 0; b < HomeLayer::BTN_CNT; ++b) ASSERT_NE(layer->getButton(b), nullptr) << b;
    eng::Node* root = layer->getChildren().front();
    struct { int tag; float x; } xs[] = {{101, 630}, {102, 870}, {103, 1130}, {104, 1180}, {105, 60}, {106, 640}, {107, 1190}};
    for (auto c : xs) EXPECT_FLOAT_EQ(c.x, root->getChildByTag(c.tag)->getPosition().x) << c.tag;
    EXPECT_FLOAT_EQ(640, root->getChildByTag(100)->getPosition().x);
    EXPECT_FLOAT_EQ(360, root->getChildByTag(100)->getPosition().y);
    const float flowerX[] = {240, 440, 640, 840, 1040};
    for (int i = 0; i < 10; ++i) {
        eng::Vec2 p = root->getChildByTag(200 + i)->getPosition();
        EXPECT_FLOAT_EQ(flowerX[i % 5], p.x) << i;
        EXPECT_FLOAT_EQ(i < 5 ? 455 : 190, p.y) << i;
    }
    auto* zoom = dynamic_cast<eng::ui::Button*>(layer->getButton(HomeLayer::BTN_PLAY));
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(-0.1f, zoom->getZoomScale());
}

TEST_F(HomeScreenTest, PursesFollowEveryChangeAndTheLevelKeepsItsValue) {
    HomeLayer* layer = enterHome();
    fd()->addMoney(55);
    fd()->setCurrLevel(9);
    step();
    EXPECT_EQ(std::to_string(fd()->getMoney()), layer->getMoneyLabel()->getString());
    EXPECT_EQ("1", layer->getLevelLabel()->getString());
    fd()->addSunShine(3);
    step();
    EXPECT_EQ(std::to_string(fd()->getSunShine()), layer->getSunLabel()->getString());
    fd()->setFlower_x2_full(false);
    step();
    EXPECT_NEAR(100, layer->getBoostBar()->getPercent(), 1);
}

TEST_F(HomeScreenTest, PlayFadesOutThenStartsTheSavedLevelOnAFreshRound) {
    SaveFields f;
    f.currLevel = 3;
    HomeLayer* layer = enterHome(f);
    gd()->setIsPause(true);   // left over from an earlier battle
    click(layer, HomeLayer::BTN_PLAY);
    EXPECT_FALSE(gd()->getIsCanClick());
    EXPECT_EQ(3, gd()->getCurrLevel());
    // A second tap during the fade does nothing.
    click(layer, HomeLayer::BTN_BACK);
    step(10);
    EXPECT_EQ(running(), home);
    step(20);
    auto* battle = dynamic_cast<GameScene*>(running());
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(gd()->getIsCanClick());
    EXPECT_FALSE(gd()->getIsPause());
    step(5);
    // The battle lies where the home lay: over the app's scene.
    eng::Director::instance()->popScene();
    step();
    EXPECT_EQ(running(), root);
}

TEST_F(HomeScreenTest, BackPopsToTheAppsSceneWithTheBannerAgain) {
    HomeLayer* layer = enterHome();
    G_GameRun::getShared()->setBannerShow(0);
    click(layer, HomeLayer::BTN_BACK);
    step();
    EXPECT_EQ(running(), root);
    EXPECT_FALSE(gd()->getIsCanClick());
    EXPECT_EQ(1, G_GameRun::getShared()->m_bannerShow);
}

TEST_F(HomeScreenTest, UpgradeLeadsThroughTheFadeAndDoesNothingWithoutTheScreen) {
    HomeLayer* layer = enterHome();
    Y_Arcade::G_ScreenRoles::setScene(Y_Arcade::G_ScreenRoles::SCENE_PLANT_UPGRADE, nullptr);
    click(layer, HomeLayer::BTN_UPGRADE);
    step(40);
    EXPECT_EQ(running(), home);
    EXPECT_TRUE(gd()->getIsCanClick());
    eng::Scene* upgrade = nullptr;
    Y_Arcade::G_ScreenRoles::setScene(Y_Arcade::G_ScreenRoles::SCENE_PLANT_UPGRADE,
                                      [&upgrade]() -> eng::Scene* { return upgrade = eng::Scene::create(); });
    click(layer, HomeLayer::BTN_UPGRADE);
    EXPECT_FALSE(gd()->getIsCanClick());
    step(30);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(running(), upgrade);
    EXPECT_TRUE(gd()->getIsCanClick());
}

TEST_F(HomeScreenTest, GiftsTakeTheGuardUntilTheyClose) {
    HomeLayer* layer = enterHome();
    click(layer, HomeLayer::BTN_MONEY_GIFT);
    EXPECT_FALSE(gd()->getIsCanClick());
    ASSERT_EQ(1, childCount<MoneyGift>(layer));
    click(layer, HomeLayer::BTN_SUN_GIFT);   // guarded
    EXPECT_EQ(0, childCount<SunShineGift>(layer));
    const int money = fd()->getMoney();
    for (eng::Node* n : layer->getChildren())
        if (auto* g = dynamic_cast<MoneyGift*>(n)) g->onAdAnswer(1);
    step(30);
    EXPECT_EQ(money + MoneyGift::kAmount, fd()->getMoney());
    EXPECT_TRUE(gd()->getIsCanClick());
    EXPECT_EQ(std::to_string(fd()->getMoney()), layer->getMoneyLabel()->getString());
    click(layer, HomeLayer::BTN_SUN_GIFT);
    EXPECT_EQ(1, childCount<SunShineGift>(layer));
}

TEST_F(HomeScreenTest, FlowerBoostIsBoughtWithAnAdOnlyWhenItHasRunOut) {
    HomeLayer* layer = enterHome();
    // No SDK: the answer is "not earned", the tip shows and the boost stays off.
    const int before = static_cast<int>(layer->getChildren().size());
    click(layer, HomeLayer::BTN_BOOST);
    step(2);
    EXPECT_FLOAT_EQ(0, fd()->getFlower_x2_rate());
    EXPECT_GT(static_cast<int>(layer->getChildren().size()), before);
    EXPECT_TRUE(gd()->getIsCanClick());
    // An earned answer: 120 s of boost, saved.
    SMS_Charge::sms_isDoing = 1;
    click(layer, HomeLayer::BTN_BOOST);   // ignored while a request is out
    EXPECT_EQ(SMS_Charge::m_rwdAdCB, nullptr);
    SMS_Charge::sms_isDoing = 0;
    layer->onAdAnswer(1, [] { FileData::getInstance()->setFlower_x2_full(true); });
    EXPECT_FLOAT_EQ(1, fd()->getFlower_x2_rate());
    // While it runs a tap asks nothing.
    click(layer, HomeLayer::BTN_BOOST);
    EXPECT_EQ(0, SMS_Charge::sms_isDoing);
    fd()->read();
    EXPECT_GT(fd()->getFlower_x2_rate(), 0.9f);
}

TEST_F(HomeScreenTest, AntiNoticeOnlyWhenSwitchedOnAndUsedUpAndOnlyOnce) {
    int built = 0;
    Y_Arcade::G_Doors::get().antiNotice = [&built]() -> eng::Node* {
        ++built;
        return eng::Node::create();
    };
    HomeLayer* layer = enterHome();
    G_GameRun::getShared()->m_antiState = 2;
    step(3);
    EXPECT_EQ(0, built);   // the feature is switched off
    EXPECT_EQ(layer->getAntiNotice(), nullptr);
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = 1;
    step(5);
    EXPECT_EQ(1, built);
    ASSERT_NE(layer->getAntiNotice(), nullptr);
    EXPECT_EQ(layer->getAntiNotice()->getParent(), layer);
    EXPECT_FLOAT_EQ(640, layer->getAntiNotice()->getPosition().x);
    EXPECT_FLOAT_EQ(360, layer->getAntiNotice()->getPosition().y);
    // The layer holds only its child's reference.
    EXPECT_EQ(1u, layer->getAntiNotice()->refCount());
    // Showing it leaves the guard alone: back still leaves the plant game.
    EXPECT_TRUE(gd()->getIsCanClick());
    click(layer, HomeLayer::BTN_BACK);
    step();
    EXPECT_EQ(running(), root);
}

// The app's own notice, as the wiring builds it, over the home, tapped through the engine: its
// panel takes the taps on what it covers (the middle of the home), the home's buttons at the edges
// still answer, its button asks the platform's exit dialog, and back leaves the plant game.
TEST_F(HomeScreenTest, UnderTheAppsNoticeTheEdgeButtonsAnswerAndBackLeaves) {
    eng::jni::addStandIn(kSdk, "exitGame", "()V", [](const std::vector<jint>&) { return 0; });
    eng::jni::addStandIn(kSdk, "playAds_reward", "(II)V", [](const std::vector<jint>&) { return 0; });
    Y_Arcade::G_Doors::get().antiNotice = []() -> eng::Node* {
        Y_Arcade::Pop_Anti* anti = Y_Arcade::Pop_Anti::getShared();
        return anti ? anti->showInPlace() : nullptr;
    };
    HomeLayer* layer = enterHome();
    G_GameRun::getShared()->m_antiState = 2;
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = 1;
    step(2);
    auto* notice = dynamic_cast<Y_Arcade::Pop_Anti*>(layer->getAntiNotice());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getParent(), layer);
    EXPECT_TRUE(gd()->getIsCanClick());
    auto tap = [](eng::Vec2 p) {
        eng::host::touch(eng::ui::TouchPhase::Began, 1, p.x, p.y, true);
        eng::host::touch(eng::ui::TouchPhase::Ended, 1, p.x, p.y, true);
        step(2);   // a scene change takes effect in the next frame
    };
    auto centre = [](eng::Node* n) { return n->convertToWorldSpaceAR(eng::Vec2{0, 0}); };
    // Play's upper half lies under the notice (the notice ends 58 points above the bottom, play's
    // centre is 56 up and it is 72 high): the tap stays with the notice.
    tap(centre(layer->getButton(HomeLayer::BTN_PLAY)) + eng::Vec2{0, 30});
    step(40);
    EXPECT_EQ(running(), home);
    EXPECT_TRUE(gd()->getIsCanClick());
    // The notice's own button.
    tap(centre(notice->getPanel()->getChildByTag(300)));
    EXPECT_EQ(1, countCalls("exitGame"));
    EXPECT_EQ(running(), home);
    // The boost at the right edge answers (a rewarded ad is asked).
    EXPECT_EQ(0, countCalls("playAds_reward"));
    tap(centre(layer->getButton(HomeLayer::BTN_BOOST)));
    EXPECT_EQ(1, countCalls("playAds_reward"));
    SMS_Charge::sms_isDoing = 0;
    SMS_Charge::m_rwdAdCB = nullptr;
    // Back at the left edge leaves the plant game.
    tap(centre(layer->getButton(HomeLayer::BTN_BACK)));
    EXPECT_EQ(running(), root);
}

TEST_F(HomeScreenTest, AWonBattleOpensTheBonusGameOnceAboveTheUntouchedHome) {
    HomeLayer* layer = enterHome(SaveFields(), true);
    EXPECT_FALSE(gd()->m_isShowMiniGame);
    ASSERT_EQ(1, childCount<MiniGameLayer>(layer));
    auto* mini = dynamic_cast<MiniGameLayer*>(layer->getChildren().back());
    ASSERT_NE(mini, nullptr);   // the last child, on top of everything the home built
    // Its play surface takes every tap: the home's play button (512, 56) beneath stays untouched.
    eng::host::tap(1, 512, 56);
    step(40);
    EXPECT_EQ(running(), home);
    EXPECT_TRUE(gd()->getIsCanClick());
    // Closed, the home is back in reach; a later home opens no bonus game.
    mini->clickEvent(mini->getCloseButton());
    step();
    EXPECT_EQ(0, childCount<MiniGameLayer>(layer));
    HomeLayer* again = enterHome();
    EXPECT_EQ(0, childCount<MiniGameLayer>(again));
}

}  // namespace
}  // namespace planttest
