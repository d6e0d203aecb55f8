// A player opens every popup button of the head bar in turn and closes each. The first entry of a
// fresh player shows the notice (switch 7), then the online-time rewards once it has gone; both are
// closed. Then settings (switch 14), the gold and diamond packs, the online-time rewards, VIP, the
// red-envelope tip (switch 11 bit 1) and the lucky wheel: each printed as it opens, and after each
// close a tap on the achievements tab and one on the mode list tab answer, so no popup was left
// over the menu. At the end the back key reaches the menu (it asks for the platform's exit dialog).
// With a balance at the cap the red-envelope button opens the exchange, whose gold pack is paid and
// saved; the reward display and the exchange are closed and the menu answers again.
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

// Settings, red envelopes, the notice and the ad offers on; every mode open.
const std::string kSwitches = "1 switches 0 0 0 1 0 0 0 1 0 2147483647 1 2 0 1 1 0 0\n";
// The head bar's buttons lie at y 546, x = 28 + 50 k for button 300 + k.
constexpr int kBarY = 546;
constexpr int kAchiTab = 78;
constexpr int kModeTab = 28;

struct HeadPopup {
    const char* screen;
    int buttonX;
    int closeX, closeY;   // the popup's close button
};
const HeadPopup kPopups[] = {
    {"Pop_Setting", 228, 880, 500},     {"Pop_Gift", 278, 860, 470},  {"Pop_Gift", 328, 860, 470},
    {"Pop_Event", 378, 920, 500},       {"Pop_Vip", 428, 900, 520},   {"Pop_HongbaoTip", 578, 760, 420},
    {"Pop_Lucky", 678, 920, 520},
};
constexpr int kFirst = 440;   // the first popup button's tap
constexpr int kEach = 100;    // frames per popup: open, close at +20, tabs at +40 and +70

std::string tap(int frame, int x, int y) {
    return std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The entry popups closed (the notice's close at (900, 500), then the online-time rewards'), the
// tabs tried once, then each popup of the list opened at its turn; with leaveOpen >= 0 that popup
// is not closed.
std::string everyPopupScript(int leaveOpen = -1) {
    std::string s = kSwitches + tap(320, 900, 500) + tap(350, 920, 500) + tap(370, kAchiTab, kBarY) +
                    tap(400, kModeTab, kBarY);
    int t = kFirst;
    for (int i = 0; i < int(std::size(kPopups)); ++i, t += kEach) {
        const HeadPopup& p = kPopups[i];
        s += tap(t, p.buttonX, kBarY);
        if (i != leaveOpen) s += tap(t + 20, p.closeX, p.closeY);
        s += tap(t + 40, kAchiTab, kBarY) + tap(t + 70, kModeTab, kBarY);
    }
    return s + std::to_string(t) + " back\n";
}

}  // namespace

TEST(HostHeadPopupsTest, EveryHeadBarPopupOpensAndClosesAndTheMenuAnswersAfterEach) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = hosttest::runHost(dir, everyPopupScript(), kFirst + kEach * 7 + 20, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "screen Pop_Notice"), 13) << out;   // once the menu's enter clip has played
    EXPECT_EQ(when.after("screen Pop_Event", 320), 13) << out;   // once the notice, closed at 320, has gone
    EXPECT_EQ(when.after("screen UI_Achi", 370), 13) << out;
    EXPECT_EQ(when.after("screen UI_Mode", 400), 13) << out;
    int t = kFirst;
    for (const HeadPopup& p : kPopups) {
        SCOPED_TRACE(t);
        EXPECT_EQ(when.after(std::string("screen ") + p.screen, t), 0) << out;   // in the frame of its button's tap
        EXPECT_EQ(when.after("screen UI_Achi", t + 40), 13) << out;
        EXPECT_EQ(when.after("screen UI_Mode", t + 70), 13) << out;
        t += kEach;
    }
    EXPECT_TRUE(has(out, "sms_exitGame not exist")) << out;
    EXPECT_EQ(out.find("is not in this build"), std::string::npos) << out;
}

// Left open, a popup keeps the menu's taps: neither tab answers after it, nor the next popup
// button.
TEST(HostHeadPopupsTest, APopupLeftOpenKeepsTheMenusTaps) {
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = hosttest::runHost(dir, everyPopupScript(0), kFirst + kEach + 19, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("screen Pop_Setting", kFirst), 0) << out;
    EXPECT_EQ(when.after("screen UI_Achi", kFirst + 40), hosttest::Timeline::kNone) << out;
    EXPECT_EQ(out.find("screen Pop_Gift"), std::string::npos) << out;
}

// A balance at the cap: the red-envelope button opens the exchange, whose gold pack takes one cap
// and pays 80000 gold and 200 diamonds (saved); the reward display's close at (512, 120) and the
// exchange's at (900, 500) give the menu back.
TEST(HostHeadPopupsTest, TheExchangeAtTheCapPaysTheGoldPackAndCloses) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int gold = 0, diamonds = 0;
    {
        Y_Arcade::G_GDBase base;
        base.load();
        base.addHongbao(6.5f, true);
        gold = base.getMoney(Y_Arcade::G_GDBase::MONEY_GOLD);
        diamonds = base.getMoney(Y_Arcade::G_GDBase::MONEY_DIAMOND);
    }
    int code = -1;
    const std::string script = kSwitches + tap(320, 900, 500) + tap(340, 578, kBarY) + tap(360, 812, 260) +
                               tap(380, 512, 120) + tap(400, 900, 500) + tap(420, kAchiTab, kBarY);
    const std::string out = hosttest::runHost(dir, script, 460, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("screen Pop_HongbaoBuy", 340), 0) << out;   // in the frame of its button's tap
    EXPECT_EQ(when.after("screen Pop_GotShow", 360), 0) << out;      // and of the gold pack's
    EXPECT_EQ(when.after("screen UI_Achi", 420), 13) << out;
    Y_Arcade::G_GDBase* saved = hosttest::savedBase(dir);
    EXPECT_FLOAT_EQ(saved->m_hbBalance, 0.5f);
    EXPECT_EQ(saved->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold + 80000);
    EXPECT_EQ(saved->getMoney(Y_Arcade::G_GDBase::MONEY_DIAMOND), diamonds + 200);
}
