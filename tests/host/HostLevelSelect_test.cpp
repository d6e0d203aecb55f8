// The level selection played through the host as a player uses it. With a virus best stage of 1
// in the saves, the virus card opens the virus level selection and level 1 is tapped: the snake
// page enters (a build without it refuses the start with its log line). In a second run the back
// button returns to the head menu, the fruit tab and card open the fruit level selection and
// level 0 is tapped: the fruit page enters (or the start is refused the same way).
// A second run starts from a save with two virus levels passed and none paid: the page pays both,
// one popup after the other, and nothing more for a stray ad answer or a second visit.
#include <gtest/gtest.h>
#include <jni.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "eng/Files.h"
#include "framework/G_File.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "host/HostRun.h"
#include "host/RoundScript.h"
#include "host/Timeline.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GD;
using Y_Arcade::G_GDMode;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// Writes a fresh mode save with the virus record's best stage and rewards claimed (every mode
// open: no table is loaded here).
void writeVirusSave(const eng::testing::TempDir& dir, int best, int claimed) {
    ::mkdir(dir.file("w").c_str(), 0700);
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    G_GDMode* modes = G_GD::getShared()->getMode();
    modes->load();   // no file yet: the defaults, and the record may be written
    modes->m_values[1][G_GDMode::VALUE_STAGE_BEST] = best;
    modes->m_values[1][G_GDMode::VALUE_LVRWD_GOT] = claimed;
    modes->save();
    ASSERT_TRUE(std::ifstream(dir.file("w/gd_mode.sav")).good()) << Y_Arcade::G_File::getWritablePath();
}

using hostround::count;
using hostround::has;

// The printed lines of the script run for `frames` frames; the run ends well.
std::string runHost(const eng::testing::TempDir& dir, const std::string& script, int frames) {
    const hostround::HostRun r = hostround::run(dir, script, frames);
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
}

// The saves as the run left them.
G_GD* saved(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    G_GD* gd = G_GD::getShared();
    gd->getBase()->load();
    gd->getMode()->load();
    return gd;
}

// The head menu has fully entered by frame 307. With the whole list, the virus card (the first)
// has its button at (62, 118); the fruit tab (1202) at (572, 488) lists the fruit levels first.
// On the level selection, level icon i of the page in view sits at (140 + 186 (i mod 5),
// 388 - 200 (i div 5)); the back button at (964, 546).

struct LevelRun {
    const char* script;
    int mode;
    const char* gamePage;   // the in-game page that enters when this build has it
};

// One run per process: the save folder the framework takes is fixed at its first use.
void playLevel(const LevelRun& c) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    writeVirusSave(dir, 1, 1);
    const std::string out = runHost(dir, c.script, 500);
    EXPECT_EQ(hosttest::Timeline(out).since("screen UI_Menu", "boot phase 4"), 14) << out;
    // The card opens the level selection (the virus card: the best stage is 1).
    const size_t levels = out.rfind("screen UI_SelectLv at frame ");
    ASSERT_NE(levels, std::string::npos) << out;
    // The level tap starts the level: its game page enters, or the start is refused when this
    // build has no such page.
    const bool built = out.find(std::string("screen ") + c.gamePage + " at frame ", levels) != std::string::npos;
    if (!built) {
        EXPECT_NE(out.find("round start: mode " + std::to_string(c.mode) + " has no in-game page in this build\n", levels),
                  std::string::npos)
            << out;
    }
    // Only a round that started was counted; nothing was paid.
    G_GD* gd = saved(dir);
    EXPECT_EQ(gd->getBase()->m_playTimes[0], built ? 1 : 0);
    EXPECT_EQ(gd->getMode()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), 1);
    EXPECT_EQ(gd->getMode()->getValue(5, G_GDMode::VALUE_LVRWD_GOT), 0);
    EXPECT_EQ(gd->getBase()->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300);
}

}  // namespace

TEST(HostLevelSelectTest, VirusCardToLevelOne) {
    ASSERT_NE(g_entry, nullptr);
    playLevel({"320 tap 62 118\n360 tap 326 388\n", 1, "UI_GSnake"});
}

TEST(HostLevelSelectTest, BackThenFruitCardToLevelZero) {
    ASSERT_NE(g_entry, nullptr);
    // back from the virus levels, then the fruit tab and card
    playLevel({"320 tap 62 118\n360 tap 964 546\n400 tap 572 488\n410 tap 62 118\n450 tap 140 388\n", 5, "UI_GFruit"});
}

TEST(HostLevelSelectTest, TwoPassedLevelsArePaidOnceEach) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    writeVirusSave(dir, 2, 0);
    // Virus level 0 pays 100 gold, level 1 5 diamonds. The reward popup's close button sits at
    // (392, 128), as does the level-cleared popup's.
    const std::string out = runHost(dir,
                                    "320 tap 62 118\n"    // virus card: level 0's gold is paid at once
                                    "370 tap 392 128\n"   // close: the level-cleared popup follows
                                    "400 tap 392 128\n"   // close it: level 1's diamonds are paid
                                    "430 tap 392 128\n"
                                    "431 tap 392 128\n"   // a second tap while it leaves
                                    "460 tap 392 128\n"
                                    "480 ad 3\n"          // a stray ad answer pays nothing here
                                    "490 tap 964 546\n"   // back to the head menu
                                    "530 tap 62 118\n",   // and again: nothing left to pay
                                    600);
    EXPECT_EQ(count(out, "screen Pop_LvRwd at frame"), 2) << out;
    EXPECT_EQ(count(out, "screen Pop_LvNext at frame"), 2) << out;
    EXPECT_EQ(count(out, "screen UI_SelectLv at frame"), 2) << out;
    G_GD* gd = saved(dir);
    EXPECT_EQ(gd->getBase()->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300 + 100);
    EXPECT_EQ(gd->getBase()->getMoney(Y_Arcade::G_GDBase::MONEY_DIAMOND), 5);
    EXPECT_EQ(gd->getMode()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), 2);
}
