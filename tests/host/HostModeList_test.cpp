// The mode list played through the host as a player uses it: boot to the head menu, drag the list
// to bring the sword card into view, tap the locked card (a rewarded ad is asked), answer the ad
// with "ad 11", tap the now open card (its pre-game page enters), go back to the head menu with the
// page's back button, press the back key (the exit dialog is asked). The printed screens, the SDK
// stand-in's lines and the saved "gd_mode.sav" prove each step; the same taps without the drag
// land on another card.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "HostRun.h"
#include "framework/data/G_GDBase.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The head menu has fully entered by frame 307. The list view starts at x 12; with the list moved
// 300 points left the sword card (the sixth) has its button at (942, 118).
const char* const kDrag = "320 down 1 600 300\n321 move 1 450 300\n322 move 1 300 300\n323 up 1 300 300\n";
const char* const kTapsAndAd = "330 tap 942 118\n340 ad 11\n350 tap 942 118\n";
// On the pre-game page: its back button (a round from this page is played in HostSword_test).
const char* const kStartAndBack = "390 tap 50 546\n";

// The lock flag of mode m in the saved "gd_mode.sav" (format 2: version, 16 modes, 14 values, then
// per mode its lock and its 14 values); -1 when the file is short.
int savedLock(const eng::testing::TempDir& dir, int mode) {
    const std::vector<int> ints = hosttest::savedInts(dir, "gd_mode.sav");
    const size_t at = 3 + size_t(mode) * 15;
    return at < ints.size() ? ints[at] : -1;
}

}  // namespace

TEST(HostModeListTest, ScrollUnlockByAdAndTapTheCard) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, std::string(kDrag) + kTapsAndAd + kStartAndBack + "430 back\n", 460, code);
    EXPECT_EQ(code, 0);
    // Boot to the head menu with its mode list.
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.run("screen UI_Menu", 3), "screen UI_Menu +0\nscreen UI_Mode +0\nboot phase 4 +14\n") << out;
    // The locked sword card asks the mode-unlock ad; the answer pays once.
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 2 id 11 waits for 'ad N'"));
    EXPECT_TRUE(hosttest::has(out, "sdk: ad 11 answers kind 2 id 11"));
    // The open card leads to its pre-game page; the page's back button returns to the head menu.
    EXPECT_EQ(when.after("screen UI_Prepare", 350), 13);   // after the card's second tap
    EXPECT_EQ(when.after("screen UI_Menu", 390), 13);      // after the back button's
    EXPECT_EQ(out.find("run state "), out.rfind("run state "));   // only "run state 0 at frame 1"
    EXPECT_TRUE(hosttest::has(out, "run state 0 at frame 1"));
    // The head menu is still shown and touchable: the back key asks for the exit dialog.
    EXPECT_TRUE(hosttest::has(out, "sms_exitGame not exist"));

    EXPECT_EQ(savedLock(dir, 4), 0);   // saved unlocked
    EXPECT_EQ(savedLock(dir, 6), 1);   // the other locks as they were
    EXPECT_EQ(savedLock(dir, 0), 1);
    EXPECT_EQ(savedLock(dir, 1), 0);
    Y_Arcade::G_GDBase* base = hosttest::savedBase(dir);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300);   // the ad paid, not the gold
    EXPECT_EQ(base->m_vipProg, 1);                                     // one earned ad
}

TEST(HostModeListTest, WithoutTheDragTheTapsLandOnAnotherCard) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, kTapsAndAd, 460, code);
    EXPECT_EQ(code, 0);
    // The fifth card, mode 2, is unlocked only through its unlock popup, which covers the list: the
    // later tap lands on the popup's backdrop and nothing is unlocked.
    EXPECT_EQ(hosttest::Timeline(out).after("screen Pop_ModeUnlock", 330), 0) << out;   // in the frame of the tap
    EXPECT_EQ(out.find("sdk: ad request"), std::string::npos);
    EXPECT_TRUE(hosttest::has(out, "sdk: ad 11 answers no request"));
    EXPECT_EQ(savedLock(dir, 4), 1);
    EXPECT_EQ(savedLock(dir, 2), 1);
}
