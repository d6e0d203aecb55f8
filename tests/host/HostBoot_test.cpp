// The whole road from the native entry to the head menu, run by the host program on the shipped
// resource set: the frames at which each boot phase begins, every save file written at the end,
// and a second run on the same folder that loads those files instead of resetting them.
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eng/Files.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "host/BootWatch.h"
#include "host/HostApp.h"
#include "host/HostRun.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

// The engine names the entry only weakly; this reference links it in from the static core.
void (*volatile g_nativeEntry)(JNIEnv*) = &eng_app_init;

namespace {

using Phases = std::vector<std::pair<int, uint64_t>>;

const char* const kSaveFiles[] = {"gd_base.sav", "gd_mode.sav",  "gd_snake.sav", "gd_fruit.sav", "gd_knife.sav",
                                  "gd_pair.sav", "gd_sword.sav", "gd_car.sav",   "gd_achi.sav",  "gd_event.sav"};

// With the shipped set (health notice present), default switches (no logo; loading panel fade,
// language 0; no agreement) and no Java VM:
//   frame 1      the health notice (phase 1 set at launch), phase 100 from frame 2;
//   frame 151    its 3 s end: phase 0 and, in the same frame, 2 with the cover shown (N = 151);
//   frame 162    loading progress 9 (N + 11): phase 3, in force from 163;
//   frame 280    the loading panel's 0.5 s fade has ended (N + 104 + 25): the cover leaves;
//   frame 293    its exit clip ends (13 frames): the head menu enters;
//   frame 306    the menu's enter clip ends: phase 4, in force from 307.
const Phases kExpected = {{1, 1}, {100, 2}, {2, 152}, {3, 163}, {4, 307}};

Phases phasesIn(const std::string& output) {
    Phases out;
    std::regex line(R"(^boot phase (-?\d+) at frame (\d+)$)");
    std::istringstream in(output);
    std::string s;
    std::smatch m;
    while (std::getline(in, s)) {
        if (std::regex_match(s, m, line)) out.emplace_back(std::stoi(m[1]), std::stoull(m[2]));
    }
    return out;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Runs the host program without options except the writable folder; returns the exit code.
int runHost(const std::string& writable, std::string& output) {
    std::ostringstream out, err;
    const char* argv[] = {"tazzle", "--writable", writable.c_str()};
    const int code = hosttest::hostMain(3, argv, out, err);
    output = out.str();
    if (!err.str().empty()) std::fprintf(stderr, "%s", err.str().c_str());
    return code;
}

class HostBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_nativeEntry, nullptr);
        dir = tmp.path();
    }
    eng::testing::TempDir tmp;
    std::string dir;
};

TEST_F(HostBootTest, DefaultRunReachesTheHeadMenuSavesEverythingAndASecondRunLoadsIt) {
    // First run in a child process, so the second one starts with fresh process-wide state.
    const std::string outFile = dir + "run1.txt";
    const std::string writable = dir + "w/";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::string output;
        const int code = runHost(writable, output);
        std::ofstream(outFile) << output;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(outFile);
    std::stringstream first;
    first << in.rdbuf();
    EXPECT_EQ(phasesIn(first.str()), kExpected) << first.str().substr(0, 4000);
    EXPECT_NE(first.str().find("G_Game delete end"), std::string::npos);   // the run ended the app
    for (const char* name : kSaveFiles) EXPECT_TRUE(exists(writable + name)) << name;

    // Change the stored purse, then forget it in memory: only loading the file brings it back.
    eng::Files::shared()->setWritablePath(writable);
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->load();
    const int gold = base->getMoney(0) + 4321;
    ASSERT_TRUE(base->addMoney(0, 4321, true));
    Y_Arcade::G_GD::getShared()->reset(-1);
    ASSERT_NE(base->getMoney(0), gold);

    std::string second;
    EXPECT_EQ(runHost(writable, second), 0);
    EXPECT_EQ(phasesIn(second), kExpected);
    EXPECT_EQ(base->getMoney(0), gold);
    for (const char* name : kSaveFiles) EXPECT_TRUE(exists(writable + name)) << name;
}

TEST(BootWatchTest, ReportsEachChangeWithTheFirstFrameRunningInIt) {
    std::vector<int> script = {1, 1, 100, 100, 2, 2, 2, 3, 4, 4};
    size_t at = 0;
    std::vector<std::string> printed;
    tazzle::BootWatch watch([&](const std::string& s) { printed.push_back(s); }, [&] { return script[at]; });
    for (at = 0; at < script.size(); ++at) watch.beforeFrame(at + 1);
    EXPECT_EQ(watch.changes(), (Phases{{1, 1}, {100, 3}, {2, 5}, {3, 8}, {4, 9}}));
    EXPECT_EQ(printed, (std::vector<std::string>{"boot phase 1 at frame 1", "boot phase 100 at frame 3",
                                                 "boot phase 2 at frame 5", "boot phase 3 at frame 8",
                                                 "boot phase 4 at frame 9"}));
    EXPECT_EQ(watch.firstFrame(4), 9u);
    EXPECT_EQ(watch.firstFrame(0), 0u);
    EXPECT_FALSE(watch.isDone(9 + tazzle::BootWatch::kFramesAfterMenu - 1));
    EXPECT_TRUE(watch.isDone(9 + tazzle::BootWatch::kFramesAfterMenu));
}

TEST(BootWatchTest, WithoutTheHeadMenuStopsAtTheFrameCap) {
    tazzle::BootWatch watch(nullptr, [] { return 2; });
    watch.beforeFrame(1);
    EXPECT_FALSE(watch.isDone(tazzle::BootWatch::kMaxFrames));
    EXPECT_TRUE(watch.isDone(tazzle::BootWatch::kMaxFrames + 1));
}

}  // namespace
