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

namespace {

// Each game's page a second after its round began (the virus levels' first stage with its tutorial
// popup over it): every button it shows takes a tap at its centre. One run a process: the framework
// keeps the first writable folder a process uses.
struct GamePage {
    const char* start;   // the start verb's arguments
    const char* page;
};

class HostTapReachGameTest : public ::testing::TestWithParam<GamePage> {};

TEST_P(HostTapReachGameTest, ThePageAsItsRoundBegins) {
    const GamePage& c = GetParam();
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int checked = -1, code = -1;
    const std::string out = hosttest::runHostWatching(dir, std::string("320 start ") + c.start + "\n", 390,
                                                      [&checked](long tick) {
                                                          if (tick == 385) checked = hosttest::expectEveryTapReaches();
                                                          return true;
                                                      },
                                                      code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(std::string("screen ") + c.page), std::string::npos) << out;
    EXPECT_GE(checked, 1);
}

INSTANTIATE_TEST_SUITE_P(EachGame, HostTapReachGameTest,
                         ::testing::Values(GamePage{"0", "UI_GSnake"}, GamePage{"1 0", "Pop_TeachVirus"},
                                           GamePage{"4", "UI_GSword"}, GamePage{"5 0", "UI_GFruit"},
                                           GamePage{"6", "UI_GFruit"}, GamePage{"8", "UI_GFruit"},
                                           GamePage{"9", "UI_GKnife"}, GamePage{"10", "UI_GPair"},
                                           GamePage{"12", "UI_GCar"}, GamePage{"13 0", "UI_GDifferences"},
                                           GamePage{"17", "UI_GSnake"}));

}  // namespace
