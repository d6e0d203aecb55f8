// The plant battle's rewarded ads played through the host as a player meets them: a fresh boot
// closes the online-time popup, the mode list is dragged to the plant card, the home's play starts
// level 1 and seven cards are dragged onto the lawn. The bomb has no charge: its tap asks an ad,
// `ad 15` grants one (saved), and a second tap spends it on the first wave. Thirty seconds into the
// battle the ad sun drops in; its tap asks an ad that pays 500 sun when earned (`ad 15`) and
// nothing when not (`ad 0`), in otherwise identical runs (each in a process of its own). The printed SDK lines and "plant.sav"
// prove each step.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "HostRun.h"
#include "PlantRoad.h"
#include "eng/Files.h"
#include "host/Timeline.h"
#include "plant/data/FileData.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The online-time popup of the first entry closes at (920, 500) (touchable from frame 320); once it
// has gone, the mode list is dragged to the plant card, which is tapped; the home's play (512, 56):
// the battle replaces the home 26 frames later. Seven cards are dragged onto the lawn: four once the
// bars are in, three once the sun allows.
std::string playWithALineUp() {
    std::string s = "320 tap 920 500\n" + hosttest::dragModeListToThePlantCard(335) + "360 tap 942 118\n395 tap 512 56\n";
    const int first[4][3] = {{0, 0, 0}, {1, 0, 1}, {5, 0, 2}, {2, 1, 1}};
    const int later[3][3] = {{0, 1, 0}, {1, 1, 2}, {4, 2, 1}};
    for (int k = 0; k < 4; ++k) s += hosttest::dragCardToCell(485 + 5 * k, first[k][0], first[k][1], first[k][2]);
    for (int k = 0; k < 3; ++k) s += hosttest::dragCardToCell(765 + 5 * k, later[k][0], later[k][1], later[k][2]);
    return s;
}

// The bomb (840, 40) without a charge asks an ad, answered at 535; its second tap at 905 sets it
// off on the first wave. The ad sun, dropped in at (936, 160) by frame 1975, is tapped at 1995 and
// its ad answered at 2005 with `sunAnswer`.
std::string adsScript(int sunAnswer) {
    return playWithALineUp() + "525 tap 840 40\n535 ad 15\n905 tap 840 40\n1995 tap 936 160\n2005 ad " +
           std::to_string(sunAnswer) + "\n";
}

FileData* savedPlant(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    FileData* fd = FileData::getInstance();
    fd->read();
    return fd;
}

}  // namespace

TEST(HostPlantAdsTest, AnAdGrantsABombChargeThatTheNextTapSpends) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    int code = -1;
    // Up to just after the grant: one charge saved.
    const std::string out = hosttest::runHost(dir, adsScript(15), 700, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "screen Pop_Event"), 13) << out;   // once the menu's enter clip has played
    EXPECT_EQ(when.after("scene pushed HomeScene", 360), 1);      // the card
    EXPECT_EQ(when.after("scene replaced GameScene", 395), 26);   // play, and the home's fade
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 2 id 15 waits for 'ad N'"));
    EXPECT_TRUE(hosttest::has(out, "sdk: ad 15 answers kind 2 id 15"));
    EXPECT_EQ(savedPlant(dir)->getSkillCount(1), 1);
    EXPECT_EQ(savedPlant(dir)->getSkillCount(0), 0);
}

// Both runs play the same battle; only the ad sun's answer differs. 1000 sun less the 860 the
// seven cards cost, plus the kills' 40 by frame 2110 (the bomb's among them): 180, and the earned
// ad sun's 500 on top.
struct AdSunCase {
    const char* name;
    int answer;
    const char* answered;
    int sun;
};

class HostPlantAdSunTest : public ::testing::TestWithParam<AdSunCase> {};

TEST_P(HostPlantAdSunTest, TheAdSunPaysFiveHundredOnlyOnAnEarnedAnswer) {
    ASSERT_NE(g_entry, nullptr);
    const AdSunCase& c = GetParam();
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = hosttest::runHost(dir, adsScript(c.answer), 2110, code);
    EXPECT_EQ(code, 0);
    // Two rewarded requests (the bomb's and the ad sun's), answered in turn.
    size_t requests = 0;
    for (size_t at = out.find("sdk: ad request kind 2 id 15"); at != std::string::npos; at = out.find("sdk: ad request kind 2 id 15", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << out;
    EXPECT_TRUE(hosttest::has(out, c.answered)) << out;
    FileData* fd = savedPlant(dir);
    EXPECT_EQ(fd->getSkillCount(1), 0);   // the bought charge was spent
    EXPECT_EQ(fd->getSunShine(), c.sun);
    EXPECT_EQ(fd->getCurrLeve(), 1);      // the battle still runs
}

INSTANTIATE_TEST_SUITE_P(Answers, HostPlantAdSunTest,
                         ::testing::Values(AdSunCase{"earned", 15, "sdk: ad 15 answers kind 2 id 15", 680},
                                           AdSunCase{"failed", 0, "sdk: ad 0 answers kind 2 id 15", 180}),
                         [](const ::testing::TestParamInfo<AdSunCase>& info) { return std::string(info.param.name); });
