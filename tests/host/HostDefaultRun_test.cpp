// The default run of the host (no options but the writable folder, a fixed date) against its
// recorded output: every log line and every save file byte must stay as they were recorded from
// the app before its code was reorganised into floors (the base record again once a fresh record
// came to date its play time, a change of its own). The host's watch lines of screens, scenes
// and run states came later: they are checked on their own and left out of the comparison. With
// the SDK stand-in off (--no-sdk) and on (the default) the run is the same, since the boot asks
// nothing of the stand-in; on, only its own "sdk: " lines could be added. On a mismatch the run's
// output is kept in a folder named in the failure.
#include <gtest/gtest.h>
#include <jni.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/Timeline.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

const std::string kGolden = std::string(TAZZLE_FIXTURES_DIR) + "/host/default_run/";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> filesIn(const std::string& dir, const std::string& suffix) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(name);
        }
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Runs the host with `extra` options after --writable; returns its standard output.
std::string runHost(const std::string& writable, std::vector<const char*> extra, int& code) {
    eng::testing::fixDate(2026, 1, 15);
    std::vector<const char*> argv = {"tazzle", "--writable", writable.c_str()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    code = hosttest::hostMain(int(argv.size()), argv.data(), out, err);
    return out.str();
}

// Keeps the output of a failed comparison for a person to look at (and to record anew when the
// change is meant).
std::string keep(const std::string& log, const std::string& writable) {
    const std::string dir = std::string(TAZZLE_BINARY_DIR) + "/default_run_actual/";
    ::mkdir(dir.c_str(), 0755);
    for (const std::string& name : filesIn(writable, ".sav"))
        std::ofstream(dir + name, std::ios::binary) << readAll(writable + name);
    std::ofstream(dir + "stdout.txt", std::ios::binary) << log;
    return dir;
}

bool isWatchLine(const std::string& line) {
    return line.rfind("screen ", 0) == 0 || line.rfind("scene ", 0) == 0 || line.rfind("run state ", 0) == 0;
}

// The lines of `log` for which keep(line) holds, each with its newline.
std::string linesWhere(const std::string& log, bool (*keep)(const std::string&), bool want) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (keep(line) == want) out += line + "\n";
    }
    return out;
}

bool isSdkLine(const std::string& line) { return line.rfind("sdk: ", 0) == 0; }

// The found-or-missing lines of the Java methods the SDK stand-in answers (the head menu's banner
// and native ad, the language, adult and play-time queries at start): with the stand-in on they
// say "found", without it "missing".
bool isStandInMethodLine(const std::string& line) {
    for (const char* method : {"playAds_banner", "playAds_native", "getLanguage", "isAdultEnable", "getAntiTimeDur"})
        if (line.find(method) != std::string::npos) return true;
    return false;
}

void expectGolden(const std::string& fullLog, const std::string& writable, bool sdk) {
    std::string log = linesWhere(linesWhere(fullLog, &isWatchLine, false), &isSdkLine, false);
    std::string golden = readAll(kGolden + "stdout.txt");
    if (sdk) {
        // the stand-in answers the start queries: their lines are the "found" ones, in the same places
        for (const char* found : {"getLanguage start call", "isAdultEnable start call", "getAntiTimeDur start call"})
            EXPECT_NE(log.find(found), std::string::npos) << found;
        for (const char* missing : {"getLanguage not exist", "isAdultEnable not exit", "getAntiTimeDur not exit"})
            EXPECT_EQ(log.find(missing), std::string::npos) << missing;
        log = linesWhere(log, &isStandInMethodLine, false);
        golden = linesWhere(golden, &isStandInMethodLine, false);
    }
    bool same = log == golden;
    EXPECT_EQ(log, golden);
    const std::vector<std::string> want = filesIn(kGolden, ".sav");
    EXPECT_EQ(filesIn(writable, ".sav"), want);
    for (const std::string& name : want) {
        const bool equal = readAll(writable + name) == readAll(kGolden + name);
        EXPECT_TRUE(equal) << name << " differs";
        same = same && equal;
    }
    if (!same) ADD_FAILURE() << "this run's compared output is kept in " << keep(log, writable);
}

// The run's first watch lines, each with the frames since the one before.
const char* const kWatchLines =
    "run state 0 +0\n"
    "scene pushed G_GameScene +0\n"
    "screen UI_Cover +150\n"   // once the 3 s health notice has ended
    "screen UI_Menu +142\n"
    "screen UI_Mode +0\n"
    "screen Pop_Event +13\n";   // the online-time rewards open on the first entry, after the menu's enter clip

class HostDefaultRunTest : public ::testing::TestWithParam<bool> {};

TEST_P(HostDefaultRunTest, LogAndSaveFilesMatchTheRecordedRun) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    int code = -1;
    const bool sdk = GetParam();
    const std::string log = runHost(dir.path(), sdk ? std::vector<const char*>{} : std::vector<const char*>{"--no-sdk"}, code);
    EXPECT_EQ(code, 0);
    expectGolden(log, dir.path(), sdk);
    const std::string watched = linesWhere(log, &isWatchLine, true);
    EXPECT_EQ(hosttest::Timeline(watched).run("run state 0", 7), kWatchLines) << watched;   // and no more
    EXPECT_EQ(hosttest::Timeline(watched).frame("run state 0"), 1);   // the first line comes in the first frame
    EXPECT_EQ(linesWhere(log, &isSdkLine, true), "");
}

INSTANTIATE_TEST_SUITE_P(Sdk, HostDefaultRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "StandInOn" : "StandInOff"; });

}  // namespace
