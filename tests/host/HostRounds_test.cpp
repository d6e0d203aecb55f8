// Rounds and ads driven by host input scripts on the shipped set, asserted on the printed lines
// and the saved files: "start" with a mode whose page is not built yet logs an error and the run
// goes on; "start 14" is refused when the script loads; an ad request waits for the script's
// "ad N", which pays once; the run state and the screens are printed as they change.
//
// The head menu's buttons do not ask for ads yet, so the request is made by a verb of this test
// ("ask-ad ID": what a pack button does, G_GameRun::setBuyStart(2, ID, 0)).
#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/InputScript.h"
#include "host/TestVerbs.h"
#include "host/Timeline.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GameRun;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

struct HostRun {
    int code = -1;
    std::string out, err;
};

// The default boot reaches the head menu at frame 307; commands after that act on it.
HostRun runScript(const eng::testing::TempDir& dir, const std::string& script, std::vector<const char*> extra = {}) {
    hosttest::registerTestVerb("ask-ad", "ID", [](const hosttest::VerbArgs& a) {
        G_GameRun::getShared()->setBuyStart(Y_Arcade::ADS_KIND_REWARD, a.numbers[0], 0);
    });
    hosttest::registerTestVerb("set-run-state", "STATE",
                               [](const hosttest::VerbArgs& a) { G_GameRun::getShared()->m_runState = a.numbers[0]; });
    eng::testing::fixDate(2026, 1, 15);
    std::ofstream(dir.file("run.txt")) << script;
    const std::string writable = dir.file("w");
    const std::string scriptFile = dir.file("run.txt");
    std::vector<const char*> argv = {"tazzle", "--writable", writable.c_str(), "--script", scriptFile.c_str(),
                                     "--frames", "420"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    HostRun r;
    r.code = hosttest::hostMain(int(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

using hosttest::has;

// Gold and play count as saved at the end of the run.
void savedBase(const eng::testing::TempDir& dir, int& gold, int& plays) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->load();
    gold = base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD);
    plays = base->m_playTimes[0];
}

TEST(HostRoundsTest, StartingAModeWithoutItsPageLogsAnErrorAndTheRunGoesOn) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 start 16\n330 start 15 3\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "round start: mode 16 has no in-game page in this build")) << r.out;
    EXPECT_TRUE(has(r.out, "round start: mode 15 has no in-game page in this build"));
    EXPECT_TRUE(has(r.out, "G_Game delete end"));   // ran to its last tick and shut down
    int gold = 0, plays = -1;
    savedBase(dir, gold, plays);
    EXPECT_EQ(plays, 0);   // stopped before any play was counted
}

TEST(HostRoundsTest, ThePlantGameAndUnknownModesAreRefusedWhenTheScriptLoads) {
    ASSERT_NE(g_entry, nullptr);
    for (const char* line : {"320 start 14\n", "320 start 18\n", "320 start\n", "320 start 6 -2\n"}) {
        SCOPED_TRACE(line);
        eng::testing::TempDir dir;
        const HostRun r = runScript(dir, line);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("run.txt:1: start: "), std::string::npos) << r.err;
    }
    eng::testing::TempDir dir;
    EXPECT_NE(runScript(dir, "320 start 14\n").err.find("mode 14 is the plant game"), std::string::npos);
}

TEST(HostRoundsTest, AnAdRequestWaitsForItsAnswerWhichPaysOnce) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 ask-ad 3\n340 ad 3\n360 ad 3\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "start call playAds_reward")) << r.out;
    EXPECT_TRUE(has(r.out, "sdk: ad request kind 2 id 3 waits for 'ad N'"));
    EXPECT_TRUE(has(r.out, "sdk: ad 3 answers kind 2 id 3"));
    EXPECT_TRUE(has(r.out, "sdk: ad 3 answers no request"));
    int gold = 0, plays = 0;
    savedBase(dir, gold, plays);
    EXPECT_EQ(gold, 300 + 500);   // the default purse and one grant of 500
}

TEST(HostRoundsTest, WithoutTheStandInEveryAdIsRefusedAtOnce) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 ask-ad 3\n340 ad 3\n", {"--no-sdk"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "isAdReady not exit")) << r.out;
    EXPECT_EQ(r.out.find("sdk: "), std::string::npos);
    int gold = 0, plays = 0;
    savedBase(dir, gold, plays);
    EXPECT_EQ(gold, 300);
}

// The tests' own verbs take exactly the words their usage names: anything else is refused when the
// script loads, with the usage; good words reach the verb as numbers and words at its tick.
TEST(HostRoundsTest, ATestVerbTakesOnlyTheWordsOfItsUsage) {
    std::vector<std::string> applied;
    hosttest::registerTestVerb("probe-words", "N on|off", [&](const hosttest::VerbArgs& a) {
        applied.push_back(std::to_string(a.numbers[0]) + " " + a.words[1]);
    });
    for (const char* line : {"5 probe-words", "5 probe-words 1", "5 probe-words 1 on off", "5 probe-words x on",
                             "5 probe-words 1.5 on", "5 probe-words 2147483648 on", "5 probe-words 1 of",
                             "5 probe-words 1 on|off", "5 probe-words 1 |", "5 probe-words on 1"}) {
        tazzle::InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(line, "t", error)) << line;
        EXPECT_EQ(error, "t:1: probe-words: expects N on|off") << line;
    }
    EXPECT_TRUE(applied.empty());
    tazzle::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("5 probe-words -2147483648 off\n6 probe-words 7 on\n", "t", error)) << error;
    ASSERT_TRUE(script.apply(5, error)) << error;
    EXPECT_EQ(applied, std::vector<std::string>{"-2147483648 off"});
    ASSERT_TRUE(script.apply(6, error)) << error;
    EXPECT_EQ(applied, (std::vector<std::string>{"-2147483648 off", "7 on"}));
}

TEST(HostRoundsTest, RunStatesAndScreensArePrintedWithTheirFrames) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 set-run-state 7\n330 set-run-state 0\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // Set before frame 320 runs: the first frame in the new state is 320.
    EXPECT_TRUE(has(r.out, "run state 0 at frame 1")) << r.out;
    EXPECT_TRUE(has(r.out, "run state 7 at frame 320"));
    EXPECT_TRUE(has(r.out, "run state 0 at frame 330"));
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.since("boot phase 100", "screen UI_Cover"), 149);   // once the 3 s health notice has ended
    EXPECT_EQ(when.since("screen UI_Cover", "screen UI_Menu"), 142);
    EXPECT_TRUE(has(r.out, "scene pushed G_GameScene at frame 1"));
}

}  // namespace
