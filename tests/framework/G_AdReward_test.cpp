// Rewarded ads: the grants by ad id, the request protocol and its refusals, answers checked against
// the waiting request, the direct requests with their callbacks, answers arriving from another
// thread, and the social rewards.
#include "framework/G_AdReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "eng/Director.h"
#include "framework/G_Doors.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/G_ShowCode.h"
#include "testing/ProbeNode.h"

using namespace Y_Arcade;

namespace {

// What the save data holds that an ad can change.
struct Purse {
    // The values are copied out, so a snapshot taken before an answer stays as it was while the
    // records change or are loaded again.
    int gold, diamonds, items[G_GDBase::ITEM_CNT], vip, task, snakeLv;
    static Purse read() {
        G_GD* gd = G_GD::getShared();
        G_GDBase* b = gd->getBase();
        Purse p{};
        p.gold = b->getMoney(G_GDBase::MONEY_GOLD);
        p.diamonds = b->getMoney(G_GDBase::MONEY_DIAMOND);
        for (int i = 0; i < G_GDBase::ITEM_CNT; ++i) p.items[i] = b->getItem(i);
        p.vip = b->m_vipProg;
        // The count for the daily ad task, read through the event record; each earned ad should
        // raise it by 1.
        p.task = gd->getEvent()->getValue(EVENT_REWARD_AD);
        p.snakeLv = gd->getSnake()->m_level;
        return p;
    }
};

class AdTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        run = G_GameRun::getShared();
        // Runs after the base fixture's set-up and before any snapshot. Loading later would
        // replace values a test has already read.
        G_GD::getShared()->load(G_GD::GD_CNT);   // as at loading: the records belong to today
        adsAvailable();
    }
    // Posts an answer as the Java layer would and runs the frame that handles it.
    static void answerAd(int result) {
        // The call only queues the answer. Without the step after it, neither the grant nor the
        // callback has happened yet.
        sms_playAdsResult(result);
        eng::host::step(1);
    }
    G_GameRun* run = nullptr;
};

// Takes the mode from the table instead of fixing a number, so the unlock case keeps working when
// the table changes. Returns -1 when nothing is locked.
int firstLockedMode() {
    for (int m = 0; m < G_GDMode::kModeCnt; ++m)
        if (G_GD::getShared()->getMode()->isLocked(m)) return m;
    return -1;
}

}  // namespace

TEST_F(AdTest, GrantsByAdIdAreSavedAndCountAsEarned) {
    // Looked up once, before the loop, because the unlock case opens this mode and a later search
    // would find another one.
    const int lockedMode = firstLockedMode();
    ASSERT_GE(lockedMode, 0) << "the shipped mode table locks at least one mode";
    // `value` depends on the ad id: for ADS_ITEM it is the item index, for ADS_MODE_UNLOCK the
    // mode. ADS_ITEM with value 4 adds 2 to item 4, while ADS_ITEMS_SNAKE ignores its value and
    // adds 1 each to items 0, 1 and 2.
    struct Case {
        int id, value;
        int gold, diamonds;
        std::vector<int> items;   // item indices that gain, with their gain below
        int itemGain, snakeLv;
        bool unlocks;
    } cases[] = {
        {ADS_REVIVE, 0, 0, 0, {}, 0, 0, false},
        {ADS_GOLD, 0, 500, 0, {}, 0, 0, false},
        {ADS_DIAMOND, 0, 0, 10, {}, 0, 0, false},
        {ADS_ITEM, 4, 0, 0, {4}, 2, 0, false},
        {ADS_ITEMS_SNAKE, 0, 0, 0, {0, 1, 2}, 1, 0, false},
        {ADS_ITEMS_FRUIT, 0, 0, 0, {3, 4, 5}, 1, 0, false},
        {ADS_ITEMS_PAIR, 0, 0, 0, {6, 7, 8}, 1, 0, false},
        {ADS_SKIN, 3, 0, 0, {}, 0, 0, false},
        {ADS_CHEST, 0, 0, 0, {}, 0, 0, false},
        {ADS_MODE_UNLOCK, lockedMode, 0, 0, {}, 0, 0, true},
        {ADS_SNAKE_LV, 0, 0, 0, {}, 0, 1, false},
        {ADS_DIFF_HINT, 0, 0, 0, {}, 0, 0, false},
        {ADS_ITEM, 9, 0, 0, {}, 0, 0, false},   // an item index outside the nine changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ad id " << c.id << " value " << c.value);
        G_GD::getShared()->getEvent()->setValue(EVENT_REWARD_AD, 0, true);   // below the task's target
        // Taken after the task count was set to 0, so the expected gain of 1 is not spoilt by the
        // reset.
        const Purse before = Purse::read();
        ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, c.id, c.value));
        EXPECT_EQ(run->m_buyState, 1);
        EXPECT_EQ(SMS_Charge::sms_isDoing, 1);
        // Cleared so that finding it set afterwards can only come from this answer.
        run->m_rwdGot = false;
        // An earned reward is reported by sending back the ad id itself.
        answerAd(c.id);

        EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
        EXPECT_TRUE(run->isBuySucc_ad());
        EXPECT_TRUE(run->m_rwdGot);
        // Reloading the files shows every change was saved.
        G_GD::getShared()->load(G_GD::GD_CNT);
        // Read after the reload, so the differences below compare saved values and not just those
        // in memory.
        const Purse after = Purse::read();
        EXPECT_EQ(after.gold - before.gold, c.gold);
        EXPECT_EQ(after.diamonds - before.diamonds, c.diamonds);
        // Goes through all the items, not just the expected ones, so a grant to the wrong slot
        // fails too.
        for (int i = 0; i < G_GDBase::ITEM_CNT; ++i) {
            const bool gains = std::find(c.items.begin(), c.items.end(), i) != c.items.end();
            EXPECT_EQ(after.items[i] - before.items[i], gains ? c.itemGain : 0) << "item " << i;
        }
        EXPECT_EQ(after.snakeLv - before.snakeLv, c.snakeLv);
        // Expected for each row, also where the ad grants nothing here, as for the revive or for
        // item index 9: watching counts whatever the reward is.
        EXPECT_EQ(after.vip - before.vip, 1);
        EXPECT_EQ(after.task - before.task, 1);
        if (c.unlocks) {
            EXPECT_FALSE(G_GD::getShared()->getMode()->isLocked(lockedMode));
        }
        // Consumes the earned reward. Without this the state stays at 2 and the next case's
        // setBuyStart is refused.
        run->setBuyOver();
    }
}

TEST_F(AdTest, RequestsAreRefusedWhileOneWaitsOrAnEarnedRewardIsUnconsumed) {
    ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));
    EXPECT_EQ(countCalls("playAds_reward"), 1);
    EXPECT_EQ(lastCall("playAds_reward")->args, (std::vector<jint>{2, 3}));
    EXPECT_EQ(lastCall("firebaseEvents")->args, (std::vector<jint>{1, 3, 0, 0, 0, 0}));

    // Waiting: refused, nothing sent, fields unchanged.
    EXPECT_FALSE(run->setBuyStart(ADS_KIND_REWARD, ADS_DIAMOND, 7));
    EXPECT_EQ(countCalls("playAds_reward"), 1);
    // The waiting request must keep its own id, since the answer is matched against it.
    EXPECT_EQ(run->m_buyType, ADS_GOLD);

    answerAd(ADS_GOLD);
    ASSERT_EQ(run->m_buyState, 2);
    run->reset();   // a new round keeps the earned reward
    EXPECT_EQ(run->m_buyState, 2);
    // The ad itself is over by now, so this refusal comes from the unconsumed reward alone.
    // Accepting it would overwrite the type and value that the screen still has to read.
    EXPECT_FALSE(run->setBuyStart(ADS_KIND_REWARD, ADS_ITEM, 4));
    EXPECT_EQ(run->m_buyType, ADS_GOLD);
    EXPECT_EQ(run->m_buyValue, 0);
    EXPECT_EQ(countCalls("playAds_reward"), 1);

    run->setBuyOver();
    // Accepted once setBuyOver has put the state back to 0.
    EXPECT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_ITEM, 4));
}

TEST_F(AdTest, NoAdReadyKeepsTheFieldsAndSendsNothing) {
    answer("isAdReady", "(I)I", 0);
    EXPECT_FALSE(run->setBuyStart(ADS_KIND_REWARD, ADS_ITEM, 5));
    EXPECT_EQ(run->m_buyState, 0);
    // The id and value are stored although the request fails, unlike a refusal while another
    // request waits, which leaves them untouched. The state, not these fields, tells whether a
    // request is running.
    EXPECT_EQ(run->m_buyType, ADS_ITEM);
    EXPECT_EQ(run->m_buyValue, 5);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    EXPECT_EQ(countCalls("playAds_reward"), 0);
    EXPECT_EQ(countCalls("firebaseEvents"), 0);
}

TEST_F(AdTest, AnswersThatDoNotMatchTheWaitingRequestPayNothing) {
    struct Case {
        const char* name;
        int requestType;   // 0: no game-run request
        int presetState;   // state before the answer when no request is made
        int direct;        // ad id of a direct request waiting for the answer, 0: none
        int answer;
        int stateAfter;
        bool earned;
    } cases[] = {
        {"not earned", ADS_GOLD, 0, 0, 0, 0, false},
        {"interstitial end", ADS_INTERSTITIAL, 0, 0, 1, 0, false},
        {"stray answer, nothing waits", 0, 0, 0, ADS_GOLD, 0, false},
        {"repeated answer after the grant", 0, 2, 0, ADS_GOLD, 2, false},
        {"answer with another id", ADS_GOLD, 0, 0, ADS_DIAMOND, 0, false},
        {"negative answer", ADS_DIAMOND, 0, 0, -5, 0, false},
        {"wheel answer to the wheel's request, no game-run request", 0, 0, ADS_LUCKY, ADS_LUCKY, 0, true},
        {"wheel answer while an earned reward waits", 0, 2, ADS_LUCKY, ADS_LUCKY, 2, true},
        {"direct answer, nothing waits", 0, 0, 0, ADS_PLANT, 0, false},
        {"direct answer to another direct request", 0, 0, ADS_LUCKY, ADS_PLANT, 0, false},
        {"direct answer to a game-run request", ADS_GOLD, 0, 0, ADS_LUCKY, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have ended in state 2, in which setBuyStart would refuse.
        run->m_buyState = 0;
        std::vector<int> called;
        // The direct request goes out first and sets the waiting flag. No row has a game-run
        // request as well, so each answer meets one kind of request at most.
        if (c.direct) SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, c.direct, [&](int e) { called.push_back(e); });
        if (c.requestType) {
            ASSERT_TRUE(run->setBuyStart(c.requestType == ADS_INTERSTITIAL ? ADS_KIND_INTERSTITIAL : ADS_KIND_REWARD,
                                         c.requestType, 0));
        } else {
            // The type is set to ADS_GOLD even though nothing was requested. A stray ADS_GOLD
            // answer then matches the id, and only the state, 0 or 2 instead of 1, keeps it from
            // paying.
            run->m_buyType = ADS_GOLD;
            run->m_buyState = c.presetState;
        }
        run->m_rwdGot = false;
        G_GD::getShared()->getEvent()->setValue(EVENT_REWARD_AD, 0, true);
        const Purse before = Purse::read();
        answerAd(c.answer);
        const Purse after = Purse::read();
        EXPECT_EQ(run->m_buyState, c.stateAfter);
        // No row pays gold or diamonds. The two earned rows are direct requests, which raise the
        // ad counters and the flag and leave the prize to the callback.
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.diamonds, before.diamonds);
        EXPECT_EQ(after.vip - before.vip, c.earned ? 1 : 0);
        EXPECT_EQ(after.task - before.task, c.earned ? 1 : 0);
        EXPECT_EQ(run->m_rwdGot, c.earned);
        // Whatever the answer was, the waiting flag must go down, or later requests and touches
        // would stay blocked.
        EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
        // A direct request is told its result exactly once, also when the answer does not fit:
        // ADS_PLANT in reply to ADS_LUCKY gives a single 0.
        if (c.direct) { EXPECT_EQ(called, (std::vector<int>{c.earned ? 1 : 0})); }
    }
    // Interstitials send no analytics event.
    for (const auto& call : eng::jni::calls())
        if (call.name == "firebaseEvents") {
            // The second argument of the event is the ad id.
            EXPECT_NE(call.args[1], ADS_INTERSTITIAL);
        }
}

TEST_F(AdTest, StrayDirectAnswersPayNothingAndARequestPaysOnce) {
    const Purse before = Purse::read();
    // All 1000 answers are queued before a single frame, which handles the whole queue.
    for (int i = 0; i < 1000; ++i) sms_playAdsResult(ADS_LUCKY);
    eng::host::step(1);
    EXPECT_EQ(Purse::read().vip, before.vip);
    EXPECT_EQ(Purse::read().task, before.task);
    EXPECT_FALSE(run->m_rwdGot);

    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_LUCKY, [](int) {});
    // The first answer uses up the request and the other four find none waiting, so the counters
    // rise by 1 and not by 5.
    for (int i = 0; i < 5; ++i) sms_playAdsResult(ADS_LUCKY);
    eng::host::step(1);
    EXPECT_EQ(Purse::read().vip, before.vip + 1);
    EXPECT_EQ(Purse::read().task, before.task + 1);
}

TEST_F(AdTest, DirectRequestsCallBackOnceAfterTheGrantsAndTheFlag) {
    std::vector<int> got;
    int vipInCallback = -1, doingInCallback = -1;
    const int vipBefore = Purse::read().vip;
    // Records what the callback itself can see. It must find the ad already counted and the
    // waiting flag down, so that it can start another request straight away.
    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_LUCKY, [&](int earned) {
        got.push_back(earned);
        vipInCallback = Purse::read().vip;
        doingInCallback = SMS_Charge::sms_isDoing;
    });
    EXPECT_EQ(SMS_Charge::sms_isDoing, 1);
    // A second direct request while one is outstanding is dropped: never sent, never called back.
    bool secondCalled = false;
    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_PLANT, [&](int) { secondCalled = true; });
    // Still 1, so the dropped request reached neither the Java layer nor the first request's
    // callback.
    EXPECT_EQ(countCalls("playAds_reward"), 1);

    answerAd(ADS_LUCKY);
    answerAd(ADS_LUCKY);   // a repeated answer finds no callback
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(vipInCallback, vipBefore + 1);
    EXPECT_EQ(doingInCallback, 0);
    EXPECT_FALSE(secondCalled);

    // Not earned: callback 0. A callback may start the next request, which keeps its own callback.
    got.clear();
    // The inner callback adds 10 to tell its result from the outer one. The answer 0 gives {0} and
    // starts the ADS_PLANT request; its earned answer adds 10 + 1 = 11. This works only if the
    // stored callback is taken out before it is called, since clearing it afterwards would drop
    // the new one.
    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_LUCKY, [&](int earned) {
        got.push_back(earned);
        SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_PLANT, [&](int e) { got.push_back(10 + e); });
    });
    answerAd(0);
    EXPECT_EQ(got, (std::vector<int>{0}));
    // Up again because of the request made inside the callback, not left over from the first one.
    EXPECT_EQ(SMS_Charge::sms_isDoing, 1);
    answerAd(ADS_PLANT);
    EXPECT_EQ(got, (std::vector<int>{0, 11}));

    // Without a callback any stored one is dropped.
    SMS_Charge::sms_playAds_reward(ADS_KIND_INTERSTITIAL, ADS_INTERSTITIAL);
    EXPECT_FALSE(SMS_Charge::m_rwdAdCB);
}

TEST_F(AdTest, AGameRunRequestMadeDuringADirectOneWaitsForThatAnswer) {
    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_LUCKY, [](int) {});
    EXPECT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));   // registered, not sent
    EXPECT_EQ(run->m_buyState, 1);
    EXPECT_EQ(countCalls("playAds_reward"), 1);
    // Read before the answer, as the ADS_LUCKY answer must end the ADS_GOLD request without paying
    // its 500 gold.
    const int gold = Purse::read().gold;
    answerAd(ADS_LUCKY);
    // Back to 0: an answer with another id ends the registered request as not earned, so it does
    // not wait for an ad that was never sent.
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(Purse::read().gold, gold);
}

TEST_F(AdTest, AMissingOrRefusingJavaLayerIsAnsweredAtOnceAsNotEarned) {
    eng::jni::removeStandIn(sdktest::kSdk, "playAds_reward", "(II)V");
    // No frame is stepped here. The failed call is answered inside setBuyStart, which therefore
    // returns false with the state already back at 0.
    EXPECT_FALSE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));
    EXPECT_TRUE(logged("playAds_reward not exist"));
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);   // screens take touches again

    std::vector<int> got;
    // The callback runs before this call returns, so code that passes one must have its own state
    // ready beforehand.
    SMS_Charge::sms_playAds_reward(ADS_KIND_REWARD, ADS_LUCKY, [&](int e) { got.push_back(e); });
    EXPECT_EQ(got, (std::vector<int>{0}));
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    EXPECT_FALSE(run->m_rwdGot);
}

TEST_F(AdTest, AnAnswerFromAnotherThreadRunsOnTheMainThreadBeforeTheNextUpdates) {
    ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));
    auto* probe = eng::testing::ProbeNode::create();
    int stateSeenByUpdate = -1;
    // Keeps the first state seen since the last reset to -1, which marks that no update has run
    // yet.
    probe->onUpdate = [&](eng::testing::ProbeNode*, float) {
        if (stateSeenByUpdate < 0) stateSeenByUpdate = run->m_buyState;
    };
    eng::Director::instance()->runningScene()->addChild(probe);
    probe->scheduleUpdate();
    // One frame to get the probe's update going. The marker is then reset, so the value checked
    // later comes from the frame that handles the answer.
    eng::host::step(1);
    stateSeenByUpdate = -1;

    const int gold = Purse::read().gold;
    std::thread java([] { sms_playAdsResult(ADS_GOLD); });
    // Joining first makes the checks below free of races: the answer is certainly queued, and yet
    // nothing may have changed.
    java.join();
    EXPECT_EQ(run->m_buyState, 1);   // nothing ran on the Java thread
    EXPECT_EQ(Purse::read().gold, gold);

    eng::host::step(1);
    EXPECT_EQ(stateSeenByUpdate, 2);   // the frame's update already sees the answer
    EXPECT_EQ(Purse::read().gold, gold + 500);
}

TEST_F(AdTest, AnswersFromAnotherThreadKeepTheirOrder) {
    std::thread java([] {
        // Two values set slots 0 and 1. The later "2" sets slot 0 and leaves slot 1 at 1, so the
        // final pair 2 and 1 shows both the order and that a short string keeps the remaining
        // slots.
        sms_setSwitches("1 1");
        sms_connectFBResult(1);
        sms_disconnectFBResult(1);
        sms_setSwitches("2");
    });
    java.join();
    // One frame handles all four calls. Were connect and disconnect swapped, m_fbConnected would
    // end up true.
    eng::host::step(1);
    EXPECT_FALSE(run->m_fbConnected);   // connect, then disconnect
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], 2);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[1], 1);
}

TEST_F(AdTest, SocialConnectPaysOnlyTheFirstEverConnection) {
    std::vector<int> shown;   // show codes handed to the reward display's door
    G_Doors::get().showRewardCode = [&shown](int code) { shown.push_back(code); };
    // The record object stays in place when it is loaded again, so this pointer is also used after
    // the load below.
    G_GDBase* base = G_GD::getShared()->getBase();
    const int gold = base->getMoney(G_GDBase::MONEY_GOLD);
    sms_connectFBResult(0);   // only 1 counts
    eng::host::step(1);
    EXPECT_FALSE(run->m_fbConnected);
    EXPECT_EQ(base->m_fbCount, 0);

    sms_connectFBResult(1);
    // Stepped on its own, so the first connection is paid and checked before the repeat is queued.
    eng::host::step(1);
    EXPECT_TRUE(run->m_fbConnected);
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_GOLD), gold + 500);
    EXPECT_EQ(shown, std::vector<int>{int(G_ShowCode::makeCode(G_ShowCode::KIND_GOLD, 500))});   // the gold is shown

    sms_disconnectFBResult(2);   // only 1 disconnects
    sms_connectFBResult(1);
    eng::host::step(1);
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_GOLD), gold + 500);
    // The count goes up with every successful connection, here from 1 to 2, while the gold belongs
    // to the first alone.
    EXPECT_EQ(base->m_fbCount, 2);
    G_GD::getShared()->load(G_GD::GD_BASE);
    EXPECT_EQ(base->m_fbCount, 2);   // saved
    // Checked after the reload as well, so neither the payment nor the missing second one is just
    // a value in memory.
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_GOLD), gold + 500);
}

TEST_F(AdTest, ShareRewardsOncePerDay) {
    std::vector<int> shown;   // show codes handed to the reward display's door
    G_Doors::get().showRewardCode = [&shown](int code) { shown.push_back(code); };
    G_GDBase* base = G_GD::getShared()->getBase();
    const int diamonds = base->getMoney(G_GDBase::MONEY_DIAMOND);
    // Three answers in one frame: the 0 is ignored, the first 1 pays 30 diamonds, and the second
    // finds the day's reward taken.
    sms_sharedFBResult(0);   // only 1 counts
    sms_sharedFBResult(1);
    sms_sharedFBResult(1);
    eng::host::step(1);
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 30);
    // One code in the list means that the unpaid share showed nothing either.
    EXPECT_EQ(shown, std::vector<int>{int(G_ShowCode::makeCode(G_ShowCode::KIND_DIAMOND, 30))});
    G_GD::getShared()->load(G_GD::GD_BASE);
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 30);

    sdktest::fixDate(2024, 3, 5);   // the next day pays again
    sms_sharedFBResult(1);
    eng::host::step(1);
    // Measured from the same starting amount: 30 from the first day plus 30 from the second.
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 60);
}
