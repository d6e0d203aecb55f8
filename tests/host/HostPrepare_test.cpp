// The road through the pre-game page played through the host as a player does it: boot to the head
// menu, pick the casual tab and drag the list, tap the pair card (its pre-game page enters), drag
// the skin carousel to the second skin (800 gold), tap its gold price with only 300 gold (refused:
// the gold pack opens), ask the pack's ad and answer it with "ad 3" (500 gold, the coins fly, the
// pack closes), tap the price again (bought: the reward display), close the display, tap start
// (the pair page enters), pause and leave to the head menu, unlock the knife card by an ad, tap it
// (its pre-game page has no skins) and start it (the knife page enters). The printed
// screens, the SDK stand-in's lines and the saved purse, pair skins and mode locks prove each step.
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

// Frames: the head menu is shown from frame 307. Tab 1202 (casual modes) is at (572, 488); after the
// list is dragged 300 points left the pair card's button is at (942, 118) and the knife card's at
// (722, 118). On the pre-game page the carousel's touch panel spans y 128-448, the skin buttons
// sit at (512, 80); the pack popup's main button at (512, 130) and the reward display's close
// button at (512, 120); the pair page's pause button at (980, 545) and the pause popup's way to
// the head menu at (512, 170), once its interstitial has ended.
const char* const kScript =
    "320 tap 572 488\n"
    "325 down 1 600 300\n326 move 1 450 300\n327 move 1 300 300\n328 up 1 300 300\n"
    "335 tap 942 118\n"                                                    // the pair card
    "370 down 2 700 300\n371 move 2 500 300\n372 move 2 350 300\n390 up 2 350 300\n"   // to skin 1
    "400 tap 512 80\n"                                                     // 800 gold: short
    "420 tap 512 130\n"                                                    // the gold pack's ad
    "430 ad 3\n"
    "500 tap 512 80\n"                                                     // bought
    "520 tap 512 120\n"                                                    // the display closed
    "540 tap 512 80\n"                                                     // start: the pair page
    "580 tap 980 545\n"                                                    // pause
    "600 ad 1\n"                                                           // its interstitial ends
    "610 tap 512 170\n"                                                    // to the head menu
    "650 tap 572 488\n"
    "655 down 1 600 300\n656 move 1 450 300\n657 move 1 300 300\n658 up 1 300 300\n"
    "665 tap 722 118\n"                                                    // the locked knife card
    "670 ad 11\n"
    "680 tap 722 118\n"                                                    // its pre-game page
    "720 tap 512 80\n";                                                    // start: the knife page

}  // namespace

TEST(HostPrepareTest, PairSkinBoughtForGoldThenStartedAndTheKnifePageStarted) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, kScript, 800, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "boot phase 4"), 14) << out;
    const std::vector<hosttest::Timeline::Step> road = {
        {"screen UI_Prepare", 335, 13},   // the pair card's pre-game page
        {"screen Pop_Gift", 400, 0},      // gold short: the gold pack
        {"sdk: ad request kind 2 id 3 waits for 'ad N'"},
        {"sdk: ad 3 answers kind 2 id 3"},
        {"screen Pop_GotShow", 500, 0},   // the skin bought
        {"screen UI_GPair", 540, 13},
        {"screen Pop_Pause", 580, 0},
        {"run state 13", 610, 1},
        {"screen UI_Menu", 610, 26},
        {"sdk: ad request kind 2 id 11 waits for 'ad N'"},
        {"sdk: ad 11 answers kind 2 id 11"},
        {"screen UI_Prepare", 680, 13},   // the knife card's pre-game page
        {"screen UI_GKnife", 720, 13},
    };
    EXPECT_EQ(when.offRoad(out, road), "") << out;
    // The pair round was left through the pause popup (13), before anything was booked.
    EXPECT_EQ(out.find("run state 2 at"), std::string::npos);

    // The purse: 300 + 500 from the ad - 800 for the skin, paid once.
    Y_Arcade::G_GDBase* base = hosttest::savedBase(dir);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 0);
    EXPECT_EQ(base->m_playTimes[0], 2);   // both starts counted
    EXPECT_EQ(base->m_vipProg, 2);   // two earned ads
    // "gd_pair.sav": version, chosen skin, count, owned flags. Skin 1 is owned and chosen.
    const std::vector<int> pair = hosttest::savedInts(dir, "gd_pair.sav");
    ASSERT_GE(pair.size(), 5u);
    EXPECT_EQ(pair[1], 1);
    EXPECT_EQ(pair[2], 2);
    EXPECT_EQ(pair[3], 1);
    EXPECT_EQ(pair[4], 1);
    // "gd_mode.sav": the knife mode unlocked by its ad (lock flag of mode 9).
    const std::vector<int> modes = hosttest::savedInts(dir, "gd_mode.sav");
    ASSERT_GT(modes.size(), 3u + 9 * 15);
    EXPECT_EQ(modes[3 + 9 * 15], 0);
}
