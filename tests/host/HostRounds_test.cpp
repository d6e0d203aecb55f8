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
    tazzle::InputScript::registerVerb("ask-ad", [](const std::vector<std::string>& args, std::string& error) {
        long id = 0;
        if (args.size() != 1 || !tazzle::InputScript::parseInt(args[0], id)) {
            error = "expects an ad id";
            return false;
        }
        G_GameRun::getShared()->setBuyStart(Y_Arcade::ADS_KIND_REWARD, int(id), 0);
        return true;
    });
    tazzle::InputScript::registerVerb("set-run-state", [](const std::vector<std::string>& args, std::string&) {
        long s = 0;
        tazzle::InputScript::parseInt(args.at(0), s);
        G_GameRun::getShared()->m_runState = int(s);
        return true;
    });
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

bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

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

TEST(HostRoundsTest, RunStatesAndScreensArePrintedWithTheirFrames) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const HostRun r = runScript(dir, "320 set-run-state 7\n330 set-run-state 0\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // Set before frame 320 runs: the first frame in the new state is 320.
    EXPECT_TRUE(has(r.out, "run state 0 at frame 1")) << r.out;
    EXPECT_TRUE(has(r.out, "run state 7 at frame 320"));
    EXPECT_TRUE(has(r.out, "run state 0 at frame 330"));
    EXPECT_TRUE(has(r.out, "screen UI_Cover at frame 151"));
    EXPECT_TRUE(has(r.out, "screen UI_Menu at frame 293"));
    EXPECT_TRUE(has(r.out, "scene pushed G_GameScene at frame 1"));
}

}  // namespace
