// The battle's rewarded ads with an SDK that keeps the request waiting until the test answers it
// (id 15 earned, 0 not): the ad sun's offer and pay, a skill charge bought by ad and spent, the
// frenzy's clock, the guards while a request is out, answers that find their asker gone, and the
// native ad around the new-plant popup.
#include <algorithm>

#include "eng/Jni.h"
#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/ui/Widget.h"
#include "framework/G_AdReward.h"
#include "plant/battle/BattleFixture.h"
#include "plant/battle/PauseLayer.h"
#include "plant/popups/NewPlantLayer.h"
#include "plant/popups/SunShineGift.h"

namespace planttest {
namespace {

using Y_Arcade::G_AdReward;
using Y_Arcade::SMS_Charge;
using eng::ui::TouchPhase;

constexpr const char* kSdk = "com/quillmor/velko/sdk/SdkManager";

class AdPathsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        eng::jni::addStandIn(kSdk, "playAds_reward", "(II)V", [](const std::vector<jint>&) { return 0; });
        eng::jni::addStandIn(kSdk, "playAds_native", "(I)V", [](const std::vector<jint>&) { return 0; });
        eng::jni::clearCalls();
    }
    void TearDown() override {
        eng::jni::removeStandIn(kSdk, "playAds_reward", "(II)V");
        eng::jni::removeStandIn(kSdk, "playAds_native", "(I)V");
        BattleFixture::TearDown();
    }
    void start(int frenzyCharges, int bombCharges, int sun = 1000) {
        SaveFields f;
        f.skill[0] = frenzyCharges;
        f.skill[1] = bombCharges;
        f.sun = sun;
        for (int& g : f.gradeUnlocked) g = 10;
        startBattle(f);
        holdWaves();
    }
    // Rewarded requests (kind 2, id 15) sent to the SDK so far.
    static int adRequests() {
        return static_cast<int>(std::count_if(eng::jni::calls().begin(), eng::jni::calls().end(), [](const eng::jni::Call& c) {
            return c.name == "playAds_reward" && c.args.size() == 2 && c.args[0] == 2 && c.args[1] == 15;
        }));
    }
    // The native ad's calls in order: 1 shown, 0 hidden.
    static std::vector<int> nativeCalls() {
        std::vector<int> v;
        for (const eng::jni::Call& c : eng::jni::calls())
            if (c.name == "playAds_native" && !c.args.empty()) v.push_back(c.args[0]);
        return v;
    }
    static void answer(int result) { G_AdReward::onAdResult(result); }
    // Ad-failed tips on a node.
    static int tips(eng::Node* n) {
        int k = 0;
        for (eng::Node* c : n->getChildren())
            if (dynamic_cast<eng::Sprite*>(c) && c->getLocalZOrder() == 200) ++k;
        return k;
    }
    // The sun figures flying to the counter.
    int flyingSuns() const {
        int k = 0;
        for (eng::Node* c : battle->getChildren())
            if (dynamic_cast<eng::ui::Button*>(c) && c->getLocalZOrder() == 1001) ++k;
        return k;
    }
    // A release on a button of the skill bar (223 frenzy, 224 bomb) or of the top bar (221 pause).
    void skill(int tag) {
        eng::Node* bar = battle->getChildren().front()->getChildByTag(tag == 221 ? 102 : 103);
        battle->clickEvent(bar->getChildByTag(tag), TouchPhase::Ended);
    }
    eng::ui::Widget* adIcon(int k) const {
        return dynamic_cast<eng::ui::Widget*>(battle->getChildren().front()->getChildByTag(103)->getChildByTag(223 + k)->getChildByTag(510));
    }
    // The ad sun's centre, once it has dropped in, as a layer point.
    eng::Vec2 adSunPoint() const {
        eng::ui::Widget* w = battle->getAdSunWidget();
        return w->getParent()->convertToWorldSpace(w->getPosition()) / 0.8f;
    }
    void tapAdSun() {
        touch(TouchPhase::Began, 3, adSunPoint());
        touch(TouchPhase::Ended, 3, adSunPoint());
        step();
    }
};

TEST_F(AdPathsTest, TheAdSunDropsAfterThirtySecondsPaysFiveHundredOnlyWhenEarnedAndDropsAgain) {
    start(0, 0);
    // The battle's update first runs in the frame after the one it started in; 1500 unpaused
    // frames of 0.02 s later the offer drops in; paused frames do not count.
    step(700);
    gd()->setIsPause(true);
    step(300);
    gd()->setIsPause(false);
    step(799);
    EXPECT_FALSE(battle->getAdSunWidget()->isVisible());
    step();
    EXPECT_TRUE(battle->getAdSunWidget()->isVisible());
    step(51);   // the 1 s drop
    EXPECT_FLOAT_EQ(200, battle->getAdSunWidget()->getPositionY());

    // Not earned: the tip, no sun, the offer stays and its clock stands.
    const int sun = fd()->getSunShine();
    const int tipsBefore = tips(battle);
    tapAdSun();
    EXPECT_EQ(1, adRequests());
    tapAdSun();   // a request is out: nothing more is asked
    EXPECT_EQ(1, adRequests());
    answer(0);
    EXPECT_EQ(tipsBefore, tips(battle));   // the answer acts in the next frame
    step();
    EXPECT_EQ(tipsBefore + 1, tips(battle));
    step(100);
    EXPECT_EQ(sun, fd()->getSunShine());
    EXPECT_TRUE(battle->getAdSunWidget()->isVisible());
    EXPECT_LE(battle->getAdSunTime(), 0);

    // Earned: the offer goes, a sun flies from it and pays 500 one second later, saved.
    tapAdSun();
    EXPECT_EQ(2, adRequests());
    step(10);   // nothing happens while the answer is out
    EXPECT_TRUE(battle->getAdSunWidget()->isVisible());
    answer(15);
    step();
    EXPECT_FALSE(battle->getAdSunWidget()->isVisible());
    EXPECT_EQ(1, flyingSuns());
    EXPECT_FLOAT_EQ(GameLayer::kAdSunDelay, battle->getAdSunTime());
    step(49);
    EXPECT_EQ(sun, fd()->getSunShine());
    step();
    EXPECT_EQ(sun + 500, fd()->getSunShine());
    EXPECT_EQ(std::to_string(sun + 500), battle->getSunLabel()->getString());
    fd()->read();
    EXPECT_EQ(sun + 500, fd()->getSunShine());
    answer(15);   // an answer nobody waits for pays nothing
    step(2);
    EXPECT_EQ(sun + 500, fd()->getSunShine());

    // The next offer 30 s after the pay (counted from the frame after the answer's one-shot).
    step(1499 - 50 - 2);
    EXPECT_FALSE(battle->getAdSunWidget()->isVisible());
    step();
    EXPECT_TRUE(battle->getAdSunWidget()->isVisible());
}

TEST_F(AdPathsTest, ABombWithoutChargesIsBoughtByAdThenExplodesOnTimeThroughAPause) {
    start(0, 0);
    step(60);
    ASSERT_TRUE(adIcon(1)->isVisible());
    // Not earned: the tip; count, label and ad mark as they were; nothing explodes.
    const int tipsBefore = tips(battle);
    skill(224);
    EXPECT_EQ(1, adRequests());
    answer(0);
    step();
    EXPECT_EQ(tipsBefore + 1, tips(battle));
    EXPECT_EQ(0, fd()->getSkillCount(1));
    EXPECT_EQ("0", battle->getSkillLabel(1)->getString());
    EXPECT_TRUE(adIcon(1)->isVisible());
    EXPECT_FALSE(battle->isBombRunning());

    // Earned: one charge, saved; the mark goes.
    skill(224);
    EXPECT_EQ(2, adRequests());
    skill(224);   // while the request is out the skills do nothing
    skill(223);
    EXPECT_EQ(2, adRequests());
    EXPECT_FALSE(battle->isFrenzy());
    answer(15);
    step();
    EXPECT_EQ(1, fd()->getSkillCount(1));
    EXPECT_EQ("1", battle->getSkillLabel(1)->getString());
    EXPECT_FALSE(adIcon(1)->isVisible());
    EXPECT_FALSE(battle->isBombRunning());

    // Spent: one zombie of each kind dies at half the explosion although the battle is paused at
    // once; each pays its sun 1 s after its death (20 for kinds 1-4, 100 for 5 and 6).
    for (int type = 1; type <= 6; ++type) addZombie(type, type % 3, 700 + 50 * type);
    const int sun = fd()->getSunShine();
    skill(224);
    EXPECT_TRUE(battle->isBombRunning());
    EXPECT_EQ(0, fd()->getSkillCount(1));
    EXPECT_TRUE(adIcon(1)->isVisible());
    skill(221);   // pause
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_EQ(1, childCount<PauseLayer>(battle));
    answer(0);    // the pause's interstitial closes
    skill(224);   // a second press while it runs: nothing (and the overlay is up)
    step(29);
    EXPECT_EQ(6u, GameData::Zombies.size());
    step();   // half of the explosion's 1.2 s
    EXPECT_TRUE(GameData::Zombies.empty());
    ZombiesObj* late = addZombie(1, 1, 1000);   // in the second half: survives
    EXPECT_EQ(6, flyingSuns());
    step(29);
    EXPECT_TRUE(battle->isBombRunning());
    step();   // the explosion's end
    EXPECT_FALSE(battle->isBombRunning());
    EXPECT_TRUE(late->getIsActivate());
    EXPECT_EQ(1u, GameData::Zombies.size());
    step(19);
    EXPECT_EQ(sun, fd()->getSunShine());
    step();   // 1 s after the deaths
    EXPECT_EQ(sun + 4 * 20 + 2 * 100, fd()->getSunShine());
    EXPECT_TRUE(gd()->getIsPause());
    fd()->read();
    EXPECT_EQ(sun + 280, fd()->getSunShine());
    EXPECT_EQ(0, fd()->getSkillCount(1));
}

TEST_F(AdPathsTest, FrenzyLastsTwentyUnpausedSecondsAndBoostsOnlyThePlantsStandingAtItsStart) {
    start(1, 0, 5000);
    PlantObj* a = addPlant(1, 0, 0, 1);
    PlantObj* b = addPlant(2, 1, 1, 1);
    PlantObj* c = addPlant(3, 2, 2, 1);
    step(60);
    skill(223);
    EXPECT_TRUE(battle->isFrenzy());
    EXPECT_EQ(0, fd()->getSkillCount(0));
    for (PlantObj* p : {a, b, c}) {
        EXPECT_FLOAT_EQ(5, p->getArmature()->animation()->getTimeScale());
        EXPECT_TRUE(p->getUpgradeEffect()->isVisible());
    }
    skill(223);   // running: no second frenzy, no ad
    EXPECT_EQ(0, adRequests());
    // A plant built from a card during it, and one boosted plant upgraded by a card: both at 1.
    dragCard(4, 6, 0);
    PlantObj* built = gd()->getPlant(6, 0);
    ASSERT_NE(built, nullptr);
    dragCard(0, 1, 0);
    EXPECT_EQ(2, a->getPlantGrade());
    EXPECT_FLOAT_EQ(1, built->getArmature()->animation()->getTimeScale());
    EXPECT_FLOAT_EQ(1, a->getArmature()->animation()->getTimeScale());
    EXPECT_FLOAT_EQ(5, b->getArmature()->animation()->getTimeScale());
    // 1000 unpaused frames in all (10 went by in the two drags); a pause does not count.
    gd()->setIsPause(true);
    step(200);
    gd()->setIsPause(false);
    step(1000 - 10 - 1);
    EXPECT_TRUE(battle->isFrenzy());
    EXPECT_FLOAT_EQ(5, c->getArmature()->animation()->getTimeScale());
    step();
    EXPECT_FALSE(battle->isFrenzy());
    for (PlantObj* p : {a, b, c, built}) {
        EXPECT_FLOAT_EQ(1, p->getArmature()->animation()->getTimeScale());
        EXPECT_FALSE(p->getUpgradeEffect() && p->getUpgradeEffect()->isVisible());
    }
}

// An answer that comes when the node that asked has gone grants nothing and frees it; a second
// answer finds no request.
TEST_F(AdPathsTest, AnAnswerAfterItsAskerHasGoneGrantsNothingAndFreesIt) {
    struct Case {
        const char* name;
        bool gift;          // the sun gift asks (else the bomb without charges)
        bool goneBefore;    // the battle is left before the answer (else between answer and one-shot)
    } cases[] = {{"skill, battle left", false, true},
                 {"skill, left before the one-shot", false, false},
                 {"gift, battle left", true, true},
                 {"gift, left before the one-shot", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::jni::clearCalls();
        start(0, 0);
        step(60);
        eng::Node* asker = battle;
        if (c.gift) {
            battle->showSunLightGift();
            auto* gift = dynamic_cast<SunShineGift*>(battle->getChildren().back());
            ASSERT_NE(gift, nullptr);
            gift->clickEvent(gift->getPanel()->getChildByTag(205));
            asker = gift;
        } else {
            skill(224);
        }
        ASSERT_EQ(1, adRequests());
        asker->retain();
        const int sun = fd()->getSunShine();
        eng::Scene* elsewhere = eng::Scene::create();
        if (c.goneBefore) {
            eng::Director::instance()->replaceScene(elsewhere);
            step();
            answer(15);
        } else {
            answer(15);
            eng::Director::instance()->replaceScene(elsewhere);
        }
        step(3);
        answer(15);
        step(3);
        EXPECT_EQ(0, fd()->getSkillCount(1));
        EXPECT_EQ(sun, fd()->getSunShine());
        EXPECT_EQ(1, asker->refCount());   // only the test's own hold is left
        asker->release();
        EXPECT_EQ(0, SMS_Charge::sms_isDoing);
    }
}

TEST_F(AdPathsTest, TheNativeAdShowsFromTheNewPlantPopupsOpeningUntilItsLastButton) {
    SaveFields f;
    f.lawnId[1][1] = f.lawnId[2][1] = 2;
    f.lawnLevel[1][1] = f.lawnLevel[2][1] = 3;
    startBattle(f);
    holdWaves();
    step(60);
    touch(TouchPhase::Began, 1, cellPoint(1, 1));
    step();
    touch(TouchPhase::Moved, 1, cellPoint(2, 1));
    step();
    touch(TouchPhase::Ended, 1, cellPoint(2, 1));
    step();
    NewPlantLayer* popup = nullptr;
    for (eng::Node* n : battle->getChildren())
        if (auto* p = dynamic_cast<NewPlantLayer*>(n)) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::vector<int>{1}, nativeCalls());
    step(26);
    popup->clickEvent(popup->getPlantButton());
    step(16 + 26);
    EXPECT_EQ(std::vector<int>{1}, nativeCalls());   // still shown on the second page
    popup->clickEvent(popup->getSecondButton());
    EXPECT_EQ((std::vector<int>{1, 0}), nativeCalls());
    step(16);
    EXPECT_EQ(0, childCount<NewPlantLayer>(battle));
    EXPECT_FALSE(gd()->getIsPause());

    // Opened without a callback (as the upgrade screen does): the same calls, and it simply goes.
    eng::jni::clearCalls();
    NewPlantLayer* bare = NewPlantLayer::create();
    battle->addChild(bare, 1000);
    bare->setUnlockedPlant(0, 7, nullptr);
    step(26);
    bare->clickEvent(bare->getPlantButton());
    step(42);
    bare->clickEvent(bare->getSecondButton());
    step(16);
    EXPECT_EQ(0, childCount<NewPlantLayer>(battle));
    EXPECT_EQ((std::vector<int>{1, 0}), nativeCalls());
}

}  // namespace
}  // namespace planttest
