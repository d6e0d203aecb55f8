// An input script drives the real app through a button of a scene file: with the agreement
// switch on, the cover page waits for its start button, and only the scripted taps on the
// agreement box and the start button (at their design points in "ui01fengmianScene.csb") take
// the player on to the head menu.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/HostApp.h"
#include "host/HostRun.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// Slot 3 (panel fade) and slot 8 (agreement box and start button) on, the rest off.
const char* const kSwitches = "1 switches 0 0 0 1 0 0 0 0 1\n";

struct Case {
    const char* name;
    const char* taps;
    bool reachesMenu;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HostScriptTapTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostScriptTapTest, StartButtonLeadsToTheHeadMenuOnlyWhenTapped) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir tmp;
    const std::string dir = tmp.path();
    const std::string script = dir + "run.txt";
    std::ofstream(script) << kSwitches << GetParam().taps;

    const std::string writable = dir + "w";
    const char* argv[] = {"tazzle", "--writable", writable.c_str(), "--script", script.c_str(), "--frames", "500"};
    std::ostringstream out, err;
    EXPECT_EQ(hosttest::hostMain(7, argv, out, err), 0) << err.str();
    const std::string log = out.str();
    EXPECT_NE(log.find("boot phase 3 at frame"), std::string::npos);
    EXPECT_EQ(log.find("boot phase 4 at frame") != std::string::npos, GetParam().reachesMenu) << log.substr(0, 3000);
}

// The cover is shown in frame 151, loading ends about 105 frames later and the start button then
// fades in for 0.5 s; from tick 300 on it waits. Box at (432, 70), start button at (512, 170).
INSTANTIATE_TEST_SUITE_P(Taps, HostScriptTapTest,
                         ::testing::Values(Case{"NoTap", "", false},
                                           Case{"StartWithoutAgreeing", "300 tap 512 170\n", false},
                                           Case{"TapBesideTheButton", "300 tap 432 70\n310 tap 700 170\n", false},
                                           Case{"AgreeThenStart", "300 tap 432 70\n310 tap 512 170\n", true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
