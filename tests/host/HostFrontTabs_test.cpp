// The head menu's four tabs played through the host as a player uses them: boot to the head menu,
// tap the achievements, shop and sign-in tabs, sign in on today's day (its gold flies to the head
// bar), tap the sign-in day again, then go back to the mode list. The printed screens and the saved
// "gd_base.sav" prove each step; the same script on the next date signs the second day, and on the
// same date pays nothing more. Then the locked mode-2 card opens its unlock popup, whose ad unlocks
// the mode; after a restart the card leads to its pre-game page. These scripts start as a player who
// has taken every online-time reward; a fresh player first closes that popup (the last case).
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "framework/data/G_GDBase.h"
#include "host/HostRun.h"
#include "host/Timeline.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

using hosttest::has;

// Head bar tab buttons at y 546: mode list x 28, achievements 78, shop 128, sign-in 178. The first
// sign-in day sits at (152, 300), the second at (272, 300).
const char* const kTabs =
    "320 tap 78 546\n"
    "360 tap 128 546\n"
    "400 tap 178 546\n"
    "440 tap 152 300\n"
    "450 tap 272 300\n"
    "520 tap 152 300\n"
    "560 tap 28 546\n";
// Without a drag the mode-2 card's button is at (942, 118); the unlock popup's ad button at (712, 108).
const char* const kUnlockByAd = "330 tap 942 118\n350 tap 712 108\n370 ad 11\n";
constexpr int kFrames = 620;

}  // namespace

TEST(HostFrontTabsTest, SwitchTheFourTabsAndSignInOnce) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, kTabs, kFrames, code);
    EXPECT_EQ(code, 0);
    // Each tab's page enters 13 frames after its tap, once the page before has played its exit.
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "screen UI_Mode"), 0) << out;   // the menu enters on the mode list
    EXPECT_EQ(when.after("screen UI_Achi", 320), 13) << out;
    EXPECT_EQ(when.after("screen UI_Shop", 360), 13);
    EXPECT_EQ(when.after("screen UI_SignIn", 400), 13);
    EXPECT_EQ(when.after("screen UI_Mode", 560), 13);
    EXPECT_EQ(out.find("not in this build\nscreen UI_"), std::string::npos);
    Y_Arcade::G_GDBase* base = hosttest::savedBase(dir);
    EXPECT_EQ(base->m_signCount, 1);
    EXPECT_EQ(base->m_signDate, 20260115);
    const int gold = base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD);
    Y_Arcade::G_GDBase fresh;
    EXPECT_EQ(gold, fresh.getMoney(Y_Arcade::G_GDBase::MONEY_GOLD) + 500);   // day 1, once

    // The same script again on the same date pays nothing; on the next date day 2 (skin 7).
    hosttest::runHost(dir, kTabs, kFrames, code);
    base = hosttest::savedBase(dir);
    EXPECT_EQ(base->m_signCount, 1);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold);
    const std::string next = hosttest::runHost(dir, kTabs, kFrames, code, 16);
    base = hosttest::savedBase(dir);
    EXPECT_EQ(base->m_signCount, 2);
    EXPECT_EQ(base->m_signDate, 20260116);
    EXPECT_EQ(hosttest::Timeline(next).after("screen Pop_GotShow", 450), 0) << next;   // in the frame of day 2's tap
}

TEST(HostFrontTabsTest, TheUnlockPopupsAdUnlocksModeTwoForGood) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, kUnlockByAd, kFrames, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(hosttest::Timeline(out).after("screen Pop_ModeUnlock", 330), 0) << out;   // in the frame of the card's tap
    EXPECT_TRUE(has(out, "sdk: ad request kind 2 id 11 waits for 'ad N'"));
    EXPECT_TRUE(has(out, "sdk: ad 11 answers kind 2 id 11"));
    // Restarted on the same files: the card is open and leads to the pre-game page.
    const std::string again = hosttest::runHost(dir, "330 tap 942 118\n", kFrames, code);
    EXPECT_EQ(again.find("screen Pop_ModeUnlock"), std::string::npos) << again;
    EXPECT_NE(again.find("screen UI_Prepare at frame "), std::string::npos);
}

// A fresh player: the head menu's first entry opens the online-time rewards (touchable from frame
// 320); their close at (920, 500) gives the menu back, and a tab answers at once.
TEST(HostFrontTabsTest, TheOnlineTimePopupOfTheFirstEntryIsClosedAndTheTabsAnswer) {
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = hosttest::runHost(dir, "320 tap 920 500\n335 tap 78 546\n", 400, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "screen Pop_Event"), 13) << out;   // once the menu's enter clip has played
    EXPECT_EQ(when.after("screen UI_Achi", 335), 13) << out;
    // Left open, the popup takes the tab's tap.
    const std::string open = hosttest::runHost(dir, "335 tap 78 546\n", 400, code);
    EXPECT_EQ(open.find("screen UI_Achi"), std::string::npos) << open;
}
