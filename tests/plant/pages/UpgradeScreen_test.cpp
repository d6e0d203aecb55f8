// The plant game's upgrade screen over a hand-built save: prices and rows per grade, an upgrade
// short of money opening the coin gift and spending nothing, the new-plant popup on a grade never
// reached and its full-screen panel keeping the buttons beneath untouched, skill charges bought
// with an earned ad and back to a new home.
#include <string>

#include "eng/Director.h"
#include "eng/Jni.h"
#include "eng/Scene.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"
#include "framework/G_AdReward.h"
#include "framework/SMS_Charge.h"
#include "plant/battle/BattleFixture.h"
#include "plant/pages/HomeScene.h"
#include "plant/pages/PlantScenes.h"
#include "plant/pages/UpgradeLayer.h"
#include "plant/pages/UpgradeScene.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/NewPlantLayer.h"

using Y_Arcade::SMS_Charge;

namespace planttest {
namespace {

constexpr const char* kSdk = "com/quillmor/velko/sdk/SdkManager";

class UpgradeScreenTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        fillPlantScenes();
    }
    UpgradeLayer* enterUpgrade(const SaveFields& f) {
        putSave(f.bytes());
        fd()->read();
        gd()->reset();
        scene = UpgradeScene::create();
        show(scene);
        return scene->getUpgradeLayer();
    }
    static void show(eng::Scene* s) {
        eng::Director* director = eng::Director::instance();
        if (director->runningScene()) director->replaceScene(s);
        else director->runWithScene(s);
        step();
    }
    static void click(UpgradeLayer* layer, eng::ui::Widget* w) { layer->clickEvent(w); }
    // A tap through the engine at a widget's centre on the design screen.
    static void tapOn(eng::ui::Widget* w) {
        const eng::Vec2 p = w->getParent()->convertToWorldSpace(w->getPosition());
        eng::host::tap(1, p.x, p.y);
        step();
    }
    static eng::Scene* running() { return eng::Director::instance()->runningScene(); }
    UpgradeScene* scene = nullptr;
};

TEST_F(UpgradeScreenTest, AnUpgradeCostsFiftyTimesTheGradeAndRaisesTheRow) {
    struct Case {
        int plant, grade, money;
        int moneyAfter, gradeAfter;
        const char* name;   // the name picture after the tap
    } cases[] = {
        {0, 1, 50, 0, 2, "imgs/zi1_1.png"},       // exactly the price is enough
        {1, 1, 49, 49, 1, "imgs/zi2_1.png"},      // one short: nothing spent
        {0, 6, 300, 0, 7, "imgs/zi1_2.png"},      // plants 0-4 change their look at 7
        {5, 5, 250, 0, 6, "imgs/zi6_2.png"},      // plant 5 at 6
        {4, 5, 300, 50, 6, "imgs/zi5_1.png"},
        {3, 9, 1000, 550, 10, "imgs/zi4_2.png"},  // the last step costs 450
    };
    for (const Case& c : cases) {
        SaveFields f;
        f.money = c.money;
        f.grade[c.plant] = c.grade;
        f.gradeUnlocked[c.plant] = 10;   // no popup here
        UpgradeLayer* layer = enterUpgrade(f);
        const UpgradeLayer::PlantRow& row = layer->getRow(c.plant);
        EXPECT_EQ(std::to_string(50 * c.grade), row.price->getString()) << c.plant << "/" << c.grade;
        click(layer, row.button);
        EXPECT_EQ(c.moneyAfter, fd()->getMoney()) << c.plant << "/" << c.grade;
        EXPECT_EQ(c.gradeAfter, fd()->getPlantGrade(c.plant));
        EXPECT_EQ(std::to_string(c.moneyAfter), layer->getMoneyLabel()->getString());
        EXPECT_EQ("LV" + std::to_string(c.gradeAfter), row.grade->getString());
        EXPECT_EQ("+" + std::to_string(5 * c.gradeAfter) + "%", row.bonus->getString());
        EXPECT_FLOAT_EQ(10.0f * c.gradeAfter, row.bar->getPercent());
        EXPECT_EQ(c.gradeAfter < 10, row.button->isVisible());
        EXPECT_EQ(c.name, row.name->textureFile());
        EXPECT_EQ(1, childrenNamed(row.holder, Y_Arcade::G_Tools::makeStr("plant%02d_%02d", c.plant + 1, c.gradeAfter)));
        EXPECT_EQ(1, static_cast<int>(row.holder->getChildren().size()));
        fd()->read();   // saved
        EXPECT_EQ(c.moneyAfter, fd()->getMoney());
        EXPECT_EQ(c.gradeAfter, fd()->getPlantGrade(c.plant));
        // Short of money the coin gift opens, with the guard off until it closes.
        const bool short_ = c.money < 50 * c.grade;
        EXPECT_EQ(short_ ? 1 : 0, childCount<MoneyGift>(layer));
        EXPECT_EQ(!short_, gd()->getIsCanClick());
    }
}

TEST_F(UpgradeScreenTest, ShortOfMoneyTheCoinGiftOpensAndItsGrantShowsInTheLabel) {
    SaveFields f;
    f.money = 10;
    f.grade[2] = 3;
    UpgradeLayer* layer = enterUpgrade(f);
    click(layer, layer->getRow(2).button);
    ASSERT_EQ(1, childCount<MoneyGift>(layer));
    EXPECT_FALSE(gd()->getIsCanClick());
    click(layer, layer->getRow(2).button);   // guarded: one gift, nothing spent
    EXPECT_EQ(1, childCount<MoneyGift>(layer));
    EXPECT_EQ(10, fd()->getMoney());
    EXPECT_EQ(3, fd()->getPlantGrade(2));
    for (eng::Node* n : layer->getChildren())
        if (auto* g = dynamic_cast<MoneyGift*>(n)) g->onAdAnswer(1);
    step();
    EXPECT_EQ(210, fd()->getMoney());
    EXPECT_EQ("210", layer->getMoneyLabel()->getString());
    EXPECT_TRUE(gd()->getIsCanClick());
    // Two quick upgrades each pay the price of the grade at their tap: 150, then 200.
    click(layer, layer->getRow(2).button);
    EXPECT_EQ(60, fd()->getMoney());
    click(layer, layer->getRow(2).button);
    EXPECT_EQ(60, fd()->getMoney());   // 200 is more than 60: the gift again
    EXPECT_EQ(4, fd()->getPlantGrade(2));
    EXPECT_EQ(1, childCount<MoneyGift>(layer));
    // The plate's own gift button opens it too.
    for (eng::Node* n : layer->getChildren())
        if (auto* g = dynamic_cast<MoneyGift*>(n)) g->clickEvent(g->getPanel()->getChildByTag(206));
    click(layer, layer->getMoneyGiftButton());
    EXPECT_EQ(1, childCount<MoneyGift>(layer));
}

TEST_F(UpgradeScreenTest, AGradeNeverReachedOpensTheNewPlantPopupWhoseBackTakesEveryTouch) {
    SaveFields f;
    f.money = 1000;
    f.grade[0] = 2;
    f.gradeUnlocked[0] = 3;   // grade 3 was reached by merging on the lawn
    UpgradeLayer* layer = enterUpgrade(f);
    click(layer, layer->getRow(0).button);
    EXPECT_EQ(0, childCount<NewPlantLayer>(layer));
    click(layer, layer->getRow(0).button);   // 3 -> 4: new
    ASSERT_EQ(1, childCount<NewPlantLayer>(layer));
    EXPECT_EQ(4, fd()->getPlantGradeUnlocked(0));
    EXPECT_EQ(1000 - 100 - 150, fd()->getMoney());
    step(30);   // the plant page has popped in
    // Taps on the upgrade screen's buttons beneath the popup reach none of them.
    tapOn(layer->getRow(1).button);
    tapOn(layer->getRow(0).button);
    tapOn(layer->getSkillButton(0));
    tapOn(layer->getBackButton());
    step(60);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(750, fd()->getMoney());
    EXPECT_EQ(1, fd()->getPlantGrade(1));
    EXPECT_EQ(4, fd()->getPlantGrade(0));
    EXPECT_EQ(0, SMS_Charge::sms_isDoing);
    EXPECT_EQ(1, childCount<NewPlantLayer>(layer));
}

TEST_F(UpgradeScreenTest, SkillChargesAreBoughtWithAnEarnedAdOnly) {
    eng::jni::addStandIn(kSdk, "playAds_reward", "(II)V", [](const std::vector<jint>&) { return 0; });
    SaveFields f;
    f.skill[0] = 2;
    f.skill[1] = 0;
    UpgradeLayer* layer = enterUpgrade(f);
    EXPECT_EQ("2", layer->getSkillText(0)->getString());
    EXPECT_EQ("0", layer->getSkillText(1)->getString());
    const int base = static_cast<int>(layer->getChildren().size());
    for (int k : {1, 0}) {
        click(layer, layer->getSkillButton(k));
        ASSERT_EQ(1, SMS_Charge::sms_isDoing);
        click(layer, layer->getSkillButton(k));   // a second request while one is out: nothing
        Y_Arcade::G_AdReward::onAdResult(15);   // the answer carries the plant reward id
        step();
    }
    EXPECT_EQ(3, fd()->getSkillCount(0));
    EXPECT_EQ(1, fd()->getSkillCount(1));
    EXPECT_EQ("3", layer->getSkillText(0)->getString());
    EXPECT_EQ("1", layer->getSkillText(1)->getString());
    // Not earned: the tip, the count unchanged.
    click(layer, layer->getSkillButton(1));
    Y_Arcade::G_AdReward::onAdResult(0);
    step();
    EXPECT_EQ(1, fd()->getSkillCount(1));
    EXPECT_EQ(base + 1, static_cast<int>(layer->getChildren().size()));
    fd()->read();
    EXPECT_EQ(3, fd()->getSkillCount(0));
    EXPECT_EQ(1, fd()->getSkillCount(1));
}

TEST_F(UpgradeScreenTest, BackWaitsForAnOutstandingAdThenFadesToANewHome) {
    eng::jni::addStandIn(kSdk, "playAds_reward", "(II)V", [](const std::vector<jint>&) { return 0; });
    UpgradeLayer* layer = enterUpgrade(SaveFields());
    click(layer, layer->getSkillButton(0));
    click(layer, layer->getBackButton());   // ignored while the request is out
    step(60);
    EXPECT_EQ(running(), scene);
    Y_Arcade::G_AdReward::onAdResult(15);   // the answer carries the plant reward id
    step();
    click(layer, layer->getBackButton());
    step(60);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);
    EXPECT_EQ(1, fd()->getSkillCount(0));
}

}  // namespace
}  // namespace planttest
