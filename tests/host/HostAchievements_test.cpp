// The achievements page played through the host: a player whose "Snake Score I" (achievement 3,
// 75 gold) is complete opens the achievements tab; its row is listed first, wholly inside the list,
// and a tap at its claim button (301) pays the reward into "gd_base.sav" and marks it claimed in
// "gd_achi.sav". Every button shown on the page can be reached by a tap at its centre.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "eng/Files.h"
#include "framework/data/G_GDAchi.h"
#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/TapReach.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"
#include "host/tour/Tour.h"

extern "C" void eng_app_init(JNIEnv*);

namespace {

void (*const kKeepEntry)(JNIEnv*) = &eng_app_init;

constexpr int kAchi = 3;        // "Snake Score I": 10 points in total, 75 gold
constexpr int kReward = 75;

// dir/w starts with achievement 3 complete and unclaimed (and every online-time reward taken, so
// no popup covers the head menu).
void completeAchievement(const eng::testing::TempDir& dir) {
    hosttest::takeOnlineRewards(dir);
    Y_Arcade::G_GDAchi achi;   // standalone, as the base record above
    achi.reset();
    achi.m_values[kAchi] = 10;
    ASSERT_FALSE(achi.save());
}

// Head bar: the achievements tab at (78, 546). The list (900 x 400 at (62, 60)) shows its top row
// at y 360-460; the row's claim button 301 is at x 862, 30 below the row's top.
const char* const kClaimScript =
    "320 tap 78 546\n"
    "400 tap 862 430\n";

TEST(HostAchievementsTest, TheTopRowIsClaimedByATapAtItsClaimButton) {
    ASSERT_NE(kKeepEntry, nullptr);
    eng::testing::TempDir dir;
    completeAchievement(dir);
    int code = -1;
    const std::string out = hosttest::runHostInChild(dir, kClaimScript, 600, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_TRUE(hosttest::has(out, "screen UI_Achi at frame 333")) << out;
    const tour::Saved saved(dir);
    EXPECT_EQ(saved.gold(), 300 + kReward);
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDAchi achi;
    ASSERT_FALSE(achi.load());
    EXPECT_EQ(achi.getValue(kAchi), 10);
    EXPECT_TRUE(achi.isClaimed(kAchi));
    for (int i = 0; i < Y_Arcade::ACHI_CNT; ++i)
        if (i != kAchi) EXPECT_FALSE(achi.isClaimed(i)) << i;
}

// The page as the player sees it just after its entry: every button it shows, in the list and on
// the tab bar, lies inside the screen and its list and takes a tap at its centre itself.
TEST(HostAchievementsTest, EveryButtonShownOnThePageTakesATapAtItsCentre) {
    eng::testing::TempDir dir;
    completeAchievement(dir);
    int checked = -1, code = -1;
    const std::string out = hosttest::runHostWatching(dir, "320 tap 78 546\n", 400, [&checked](long tick) {
        if (tick == 390) checked = hosttest::expectEveryTapReaches();
        return true;
    }, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_TRUE(hosttest::has(out, "screen UI_Achi at frame 333")) << out;
    // The five tabs but the one shown, the top row's two claim buttons and the go-to buttons of the
    // running rows in view, with the head bar's buttons.
    EXPECT_GE(checked, 10);
}

}  // namespace
