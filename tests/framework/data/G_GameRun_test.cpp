// The game-run state: its start values, what reset keeps, the banner count, anti-addiction
// tracking, the feature bits of switch 11 and the ad-failed tip.
#include "framework/data/G_GameRun.h"

#include <gtest/gtest.h>

#include "framework/SdkFixture.h"
#include "eng/Node.h"
#include "eng/Sprite.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"

using namespace Y_Arcade;

using GameRunTest = sdktest::SdkFixture;

// The fields are first filled with values other than zero, so one that reset clears can be told
// from one that it keeps. Run state, results and revive count go to zero, while the chosen mode,
// stage and background, the purchase state and the banner count outlive a round.
TEST_F(GameRunTest, StartsFreshAndResetZeroesOnlyTheRoundBlock) {
    G_GameRun* run = G_GameRun::getShared();
    EXPECT_EQ(run->m_bootPhase, 1);
    EXPECT_FLOAT_EQ(run->m_eventPopTime, 9999.0f);
    EXPECT_EQ(run->m_antiTimeDur, -1);
    EXPECT_EQ(run->m_modeIdx + run->m_stageIdx + run->m_bgIdx + run->m_runState + run->m_buyState +
                  run->m_bannerShow + run->m_antiState,
              0);
    EXPECT_FALSE(run->m_fbConnected || run->m_adOffer || run->m_rwdGot);

    run->m_modeIdx = 12;
    run->m_stageIdx = 4;
    run->m_bgIdx = 3;
    run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
    run->m_resultTime = 5;
    run->m_resultScore = 6;
    run->m_resultStage = 7;
    for (int& s : run->m_resultStats) s = 9;
    run->m_reviveTimes = 2;
    run->m_buyKind = 2;
    run->m_buyType = 3;
    run->m_buyValue = 1;
    run->m_buyState = 2;
    run->m_bannerShow = 1;
    run->reset();
    EXPECT_EQ(run->m_runState, 0);
    EXPECT_EQ(run->m_resultTime + run->m_resultScore + run->m_resultStage + run->m_reviveTimes, 0);
    for (int s : run->m_resultStats) EXPECT_EQ(s, 0);
    EXPECT_EQ(run->m_modeIdx, 12);
    EXPECT_EQ(run->m_stageIdx, 4);
    EXPECT_EQ(run->m_bgIdx, 3);
    EXPECT_EQ(run->m_buyState, 2);
    EXPECT_EQ(run->m_buyType, 3);
    EXPECT_EQ(run->m_bannerShow, 1);
}

// What matters is whether the count is above zero. Going from -3 to 1 asks for the banner with 1,
// going on to 2 asks for nothing, and falling to 0 asks with 0. The count itself is stored as
// given, negative values included.
TEST_F(GameRunTest, BannerIsAskedForOnlyWhenTheCountCrossesZero) {
    answer("playAds_banner", "(I)V");
    G_GameRun* run = G_GameRun::getShared();
    struct Step {
        int count;
        std::vector<std::vector<jint>> newCalls;
    } steps[] = {
        {-3, {}}, {1, {{1}}}, {1, {}}, {2, {}}, {0, {{0}}}, {-1, {}}, {5, {{1}}}, {-2, {{0}}},
    };
    // Kept across the steps because the call list keeps growing. Each step then compares just the
    // calls that it caused.
    size_t seen = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        run->setBannerShow(s.count);
        EXPECT_EQ(run->m_bannerShow, s.count);
        std::vector<std::vector<jint>> got;
        const auto& calls = eng::jni::calls();
        for (; seen < calls.size(); ++seen) got.push_back(calls[seen].args);
        EXPECT_EQ(got, s.newCalls);
    }
}

TEST_F(GameRunTest, SwitchElevenBitsEnableTheNoticeAndRedEnvelopes) {
    G_GameRun* run = G_GameRun::getShared();
    // Bit 1 turns on the notice and bit 2 the red envelopes. -1 has all bits set and so enables
    // both, while 4 sets neither bit and enables nothing, which a test for any nonzero value would
    // get wrong.
    const struct { int value; bool anti, hongbao; } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {-1, true, true}, {4, false, false}};
    for (const auto& c : cases) {
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_ANTI_HONGBAO] = c.value;
        EXPECT_EQ(run->isAntiEnable(), c.anti) << c.value;
        EXPECT_EQ(run->isHongbaoEnable(), c.hongbao) << c.value;
    }
}

TEST_F(GameRunTest, AntiAddictionCountsLocallyWhenTheSdkKnowsNothing) {
    G_GameRun* run = G_GameRun::getShared();
    // As on a later start: a saved record that is loaded belongs to today.
    G_GD::getShared()->save(G_GD::GD_BASE);
    G_GD::getShared()->load(G_GD::GD_BASE);
    G_GDBase* base = G_GD::getShared()->getBase();
    base->setAntiTime(0, true);
    run->initAnti();   // every method missing: not adult, language 0, unknown time
    EXPECT_TRUE(logged("-----------1 antiTimeDur = -1"));
    ASSERT_EQ(run->m_antiState, 1);

    for (int minute = 1; minute <= 30; ++minute) {
        // 3001 * 0.02 = 60.02 s. The extra frame covers float rounding that could leave 3000
        // frames just short of a minute, and over 30 rounds the surplus is about 0.6 s, too little
        // for an additional minute.
        for (int f = 0; f < 3001; ++f) run->updateTimer(0.02f);   // a little more than 60 s
        SCOPED_TRACE(minute);
        EXPECT_EQ(base->m_antiTime, 60 * minute);
        // State 1 is counting and state 2 is over. The limit is reached at 30 * 60 = 1800 seconds.
        EXPECT_EQ(run->m_antiState, minute < 30 ? 1 : 2);
    }
    EXPECT_TRUE(run->isAnti());
    // Reading the file back shows that the counter was stored along the way, not just kept in
    // memory.
    G_GD::getShared()->load(G_GD::GD_BASE);
    EXPECT_EQ(base->m_antiTime, 1800);   // saved
    for (int f = 0; f < 4000; ++f) run->updateTimer(0.02f);   // over: no more asking
    EXPECT_EQ(run->m_antiState, 2);
}

TEST_F(GameRunTest, AntiAddictionFollowsTheSdkWhenItReportsMore) {
    G_GameRun* run = G_GameRun::getShared();
    G_GDBase* base = G_GD::getShared()->getBase();
    int reported = 100;
    // Captures the variable by reference, so each later assignment changes what the SDK answers.
    eng::jni::addStandIn(sdktest::kSdk, "getAntiTimeDur", "()I", [&](const std::vector<jint>&) { return reported; });
    run->initAnti();
    EXPECT_EQ(base->m_antiTime, 100);
    EXPECT_EQ(run->m_antiTimeDur, 100);

    reported = 1000;   // the SDK counted more: its count wins and becomes the reference
    // The reported 1000 replaces the local count and the 60 seconds just passed are not added on
    // top, which would count them twice.
    run->updateAnti(60.5f);
    EXPECT_TRUE(logged("-----------2 antiTimeDur = 1000"));
    EXPECT_EQ(base->m_antiTime, 1000);
    EXPECT_EQ(run->m_antiTimeDur, 1000);

    run->updateAnti(61.0f);   // same report: counted locally on top
    // The report has not moved from the reference of 1000, so the elapsed time is added: 1000 + 61
    // = 1061.
    EXPECT_EQ(base->m_antiTime, 1061);

    reported = 1900;
    run->updateAnti(60.1f);
    EXPECT_EQ(base->m_antiTime, 1900);
    // 1900 is past the limit of 1800, so a report from the SDK can end the time as well as local
    // counting can.
    EXPECT_EQ(run->m_antiState, 2);
}

TEST_F(GameRunTest, AntiAddictionIsOffForAdultsAndOtherLanguages) {
    struct Case { const char* name; jint adult, language; } cases[] = {{"adult", 1, 0}, {"language 2", 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("isAdultEnable", "()I", c.adult);
        answer("getLanguage", "()I", c.language);
        G_GameRun* run = G_GameRun::getShared();
        run->initAnti();
        EXPECT_EQ(run->m_antiState, 0);
        const int before = G_GD::getShared()->getBase()->m_antiTime;
        // Far more than the minute that would count if tracking were on. Neither the saved time
        // nor the accumulator may move.
        run->updateAnti(500);
        EXPECT_EQ(G_GD::getShared()->getBase()->m_antiTime, before);
        EXPECT_FLOAT_EQ(run->m_antiTimeAcc, 0);
    }
}

TEST_F(GameRunTest, AdFailedTipFadesInAndRemovesItself) {
    eng::Node* parent = eng::Node::create();
    // The tip's actions advance with the running scene, so its parent has to be attached there
    // before the steps below.
    eng::Director::instance()->runningScene()->addChild(parent);
    G_GameRun::showTip_adFailed(parent, {100, 50});
    G_GameRun::showTip_adFailed(nullptr, {0, 0});   // no parent: nothing
    if (parent->getChildren().empty()) GTEST_SKIP() << "imgs/ad_no.png is not in the resource set";
    ASSERT_EQ(parent->getChildren().size(), 1u);
    eng::Node* tip = parent->getChildren()[0];
    EXPECT_EQ(tip->getLocalZOrder(), 200);
    // The tip starts invisible and at 0.3 of its size, and is fully opaque once the fade has run.
    EXPECT_EQ(tip->getOpacity(), 0);
    EXPECT_FLOAT_EQ(tip->getScale(), 0.3f);
    eng::host::step(15);   // 0.3 s in
    EXPECT_EQ(tip->getOpacity(), 255);
    // At 0.02 s a step, 15 + 120 steps make 2.7 s, which leaves a margin over the 2.35 s after
    // which the tip takes itself off the parent.
    eng::host::step(120);   // 0.3 + 0.05 + 1.5 + 0.5 = 2.35 s
    EXPECT_TRUE(parent->getChildren().empty());
}
