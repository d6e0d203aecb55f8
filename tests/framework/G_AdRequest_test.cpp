// The one ad request holder: the bridge's and the game-run state's names are the same fields, a
// fresh game-run state starts with no screen request, and the request sent to the Java layer
// outlives it, so its late answer still finds it.
#include "framework/G_AdRequest.h"

#include <gtest/gtest.h>

#include "framework/G_SharedPool.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"

using namespace Y_Arcade;

namespace {

TEST(AdRequest, BothNamesAreTheHoldersFieldsAndAFreshRunStateStartsIdle) {
    G_AdRequest& held = G_AdRequest::s_shared;
    G_GameRun* run = G_GameRun::getShared();
    run->setBuyOver();
    EXPECT_EQ(&run->m_buyState, &held.state);
    EXPECT_EQ(&run->m_buyKind, &held.kind);
    EXPECT_EQ(&run->m_buyType, &held.adId);
    EXPECT_EQ(&run->m_buyValue, &held.value);
    EXPECT_EQ(&SMS_Charge::sms_isDoing, &held.sdkWaiting);
    EXPECT_EQ(&SMS_Charge::m_rwdAdType, &held.sdkAdId);
    EXPECT_EQ(&SMS_Charge::m_rwdAdCB, &held.sdkCallback);

    // A request in flight when the game-run state is freed and built again.
    run->m_buyKind = 1;
    run->m_buyType = 11;
    run->m_buyValue = 3;
    run->m_buyState = G_AdRequest::STATE_WAITING;
    SMS_Charge::sms_isDoing = 1;
    SMS_Charge::m_rwdAdType = 11;
    int told = -1;
    SMS_Charge::m_rwdAdCB = [&told](int earned) { told = earned; };
    G_SharedPool::releaseShared();
    ASSERT_EQ(G_GameRun::s_pShared, nullptr);

    G_GameRun* fresh = G_GameRun::getShared();
    EXPECT_EQ(fresh->m_buyKind + fresh->m_buyType + fresh->m_buyValue + fresh->m_buyState, 0);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 1);
    EXPECT_EQ(SMS_Charge::m_rwdAdType, 11);
    ASSERT_TRUE(SMS_Charge::m_rwdAdCB);
    SMS_Charge::m_rwdAdCB(0);
    EXPECT_EQ(told, 0);
}

}  // namespace
