// The head menu and its tab pages as a player meets them after a fresh boot: on each, every button
// and check box shown lies inside the screen and its lists, and a tap at its centre reaches it
// (tests/host/TapReach.h).
#include <gtest/gtest.h>

#include <string>

#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/TapReach.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv*);

namespace {

void (*const kKeepEntry)(JNIEnv*) = &eng_app_init;

TEST(HostTapReachTest, TheHeadMenuAndEachTabPage) {
    ASSERT_NE(kKeepEntry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    // Head bar tabs at y 546: achievements x 78, shop 128, sign-in 178, mode list 28.
    const char* const script = "320 tap 78 546\n360 tap 128 546\n400 tap 178 546\n440 tap 28 546\n";
    struct Stop {
        long tick;
        const char* screen;
        int checked;
    } stops[] = {{315, "head menu", 0}, {355, "achievements", 0}, {395, "shop", 0}, {435, "sign-in", 0},
                 {475, "mode list", 0}};
    int code = -1;
    const std::string out = hosttest::runHostWatching(dir, script, 480, [&stops](long tick) {
        for (Stop& s : stops) {
            if (s.tick != tick) continue;
            SCOPED_TRACE(s.screen);
            s.checked = hosttest::expectEveryTapReaches();
        }
        return true;
    }, code);
    ASSERT_EQ(code, 0) << out;
    for (const char* screen : {"UI_Achi", "UI_Shop", "UI_SignIn", "UI_Mode"})
        EXPECT_NE(out.find("screen " + std::string(screen)), std::string::npos) << screen;
    for (const Stop& s : stops) EXPECT_GE(s.checked, 5) << s.screen;
}

}  // namespace
