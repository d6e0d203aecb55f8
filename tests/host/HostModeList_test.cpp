// The mode list played through the host as a player uses it: boot to the head menu, drag the list
// to bring the sword card into view, tap the locked card (a rewarded ad is asked), answer the ad
// with "ad 11", tap the now open card (its round is asked for; the sword page is not in this build
// yet), press the back key (the exit dialog is asked). The printed screens, the SDK stand-in's
// lines and the saved "gd_mode.sav" prove each step; the same taps without the drag land on
// another card.
#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "host/HostApp.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The head menu has fully entered by frame 307. The list view starts at x 12; with the list moved
// 300 points left the sword card (the sixth) has its button at (942, 118).
const char* const kDrag = "320 down 1 600 300\n321 move 1 450 300\n322 move 1 300 300\n323 up 1 300 300\n";
const char* const kTapsAndAd = "330 tap 942 118\n340 ad 11\n350 tap 942 118\n";

std::string runHost(const eng::testing::TempDir& dir, const std::string& script, int& code) {
    eng::testing::fixDate(2026, 1, 15);
    std::ofstream(dir.file("run.txt")) << script;
    const std::string writable = dir.file("w");
    const std::string scriptFile = dir.file("run.txt");
    const char* argv[] = {"tazzle", "--writable", writable.c_str(), "--script", scriptFile.c_str(), "--frames", "400"};
    std::ostringstream out, err;
    code = tazzle::HostApp::main(7, argv, TAZZLE_RES_DIR, out, err);
    return out.str();
}

bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// The lock flag of mode m in the saved "gd_mode.sav" (format 2: version, 16 modes, 14 values, then
// per mode its lock and its 14 values, 4-byte big-endian ints); -1 when the file is short.
int savedLock(const eng::testing::TempDir& dir, int mode) {
    std::ifstream in(dir.file("w/gd_mode.sav"), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = 12 + size_t(mode) * 15 * 4;
    if (bytes.size() < at + 4) return -1;
    return int(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
}

Y_Arcade::G_GDBase* savedBase(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->load();
    return base;
}

}  // namespace

TEST(HostModeListTest, ScrollUnlockByAdAndTapTheCard) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = runHost(dir, std::string(kDrag) + kTapsAndAd + "360 back\n", code);
    EXPECT_EQ(code, 0);
    // Boot to the head menu with its mode list.
    EXPECT_TRUE(has(out, "screen UI_Menu at frame 293")) << out;
    EXPECT_TRUE(has(out, "screen UI_Mode at frame 293"));
    EXPECT_TRUE(has(out, "boot phase 4 at frame 307"));
    // The locked sword card asks the mode-unlock ad; the answer pays once.
    EXPECT_TRUE(has(out, "sdk: ad request kind 2 id 11 waits for 'ad N'"));
    EXPECT_TRUE(has(out, "sdk: ad 11 answers kind 2 id 11"));
    // The open card asks for its round: the sword page is not in this build, so no round starts.
    EXPECT_TRUE(has(out, "round start: mode 4 has no in-game page in this build"));
    EXPECT_EQ(out.find("run state "), out.rfind("run state "));   // only "run state 0 at frame 1"
    EXPECT_TRUE(has(out, "run state 0 at frame 1"));
    // The head menu is still shown and touchable: the back key asks for the exit dialog.
    EXPECT_TRUE(has(out, "sms_exitGame not exist"));

    EXPECT_EQ(savedLock(dir, 4), 0);   // saved unlocked
    EXPECT_EQ(savedLock(dir, 6), 1);   // the other locks as they were
    EXPECT_EQ(savedLock(dir, 0), 1);
    EXPECT_EQ(savedLock(dir, 1), 0);
    Y_Arcade::G_GDBase* base = savedBase(dir);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300);   // the ad paid, not the gold
    EXPECT_EQ(base->m_vipProg, 1);                                     // one earned ad
}

TEST(HostModeListTest, WithoutTheDragTheTapsLandOnAnotherCard) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = runHost(dir, kTapsAndAd, code);
    EXPECT_EQ(code, 0);
    // The fifth card, mode 2, is unlocked only through its unlock popup (not in this build).
    EXPECT_TRUE(has(out, "Pop_ModeUnlock is not in this build")) << out;
    EXPECT_EQ(out.find("sdk: ad request"), std::string::npos);
    EXPECT_TRUE(has(out, "sdk: ad 11 answers no request"));
    EXPECT_EQ(savedLock(dir, 4), 1);
}
