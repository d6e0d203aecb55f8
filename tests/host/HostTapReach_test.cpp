// The head menu and its tab pages as a player meets them after a fresh boot: on each, every button
// and check box shown lies inside the screen and its lists, and a tap at its centre reaches it
// (tests/host/TapReach.h).
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/TapReach.h"
#include "host/Timeline.h"
#include "host/tour/Tour.h"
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

// The head bar's popups, each opened by its button and checked once its entry has played, then
// closed: every button a popup shows (the VIP levels' pages as the popup shows them first) takes a
// tap at its centre, and nothing of the menu below is reachable through it.
TEST(HostTapReachTest, EachHeadBarPopup) {
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    struct Popup {
        const char* screen;
        int buttonX;          // the head bar's button at y 546
        int closeX, closeY;   // the popup's close button
        int checked;
    } popups[] = {{"Pop_Setting", 228, 880, 500, 0}, {"Pop_Gift", 278, 860, 470, 0}, {"Pop_Event", 378, 920, 500, 0},
                  {"Pop_Vip", 428, 900, 520, 0},     {"Pop_HongbaoTip", 578, 760, 420, 0}, {"Pop_Lucky", 678, 920, 520, 0}};
    // Settings, red envelopes, the notice and the ad offers on; every mode open. The notice closed.
    std::string script = "1 switches 0 0 0 1 0 0 0 1 0 2147483647 1 2 0 1 1 0 0\n320 tap 900 500\n";
    const int first = 400, each = 60;
    for (int i = 0; i < int(std::size(popups)); ++i) {
        const int t = first + each * i;
        script += std::to_string(t) + " tap " + std::to_string(popups[i].buttonX) + " 546\n";
        script += std::to_string(t + 30) + " tap " + std::to_string(popups[i].closeX) + " " +
                  std::to_string(popups[i].closeY) + "\n";
    }
    int code = -1;
    const std::string out = hosttest::runHostWatching(dir, script, first + each * int(std::size(popups)),
                                                      [&popups, first, each](long tick) {
                                                          const long i = (tick - first) / each;
                                                          if (tick < first || i >= long(std::size(popups)) ||
                                                              (tick - first) % each != 25)
                                                              return true;
                                                          SCOPED_TRACE(popups[i].screen);
                                                          popups[i].checked = hosttest::expectEveryTapReaches();
                                                          return true;
                                                      },
                                                      code);
    ASSERT_EQ(code, 0) << out;
    for (const Popup& p : popups) {
        EXPECT_NE(out.find(std::string("screen ") + p.screen), std::string::npos) << p.screen << out;
        EXPECT_GE(p.checked, 1) << p.screen;
    }
}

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
                                           GamePage{"17", "UI_GSnake"}),
                         [](const ::testing::TestParamInfo<GamePage>& info) {
                             std::string name = std::string("Start") + info.param.start;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Each card of the mode list opened (unlocked first where it is locked): the pre-game page, the
// level selection of a level mode, or the plant game's home, once it has entered.
struct Card {
    int mode;
    tour::Unlock unlock;
    const char* shown;   // the line that shows the page
};

class HostTapReachCardTest : public ::testing::TestWithParam<Card> {};

TEST_P(HostTapReachCardTest, ThePageItOpens) {
    const Card& c = GetParam();
    eng::testing::TempDir dir;
    hostround::Script s;
    const int opened = tour::openCard(s, c.mode, c.unlock, false);
    int checked = -1, code = -1;
    const std::string out = hosttest::runHostWatching(dir, s.text(), opened + 40,
                                                      [&checked, opened](long tick) {
                                                          if (tick == opened + 35) checked = hosttest::expectEveryTapReaches();
                                                          return true;
                                                      },
                                                      code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.shown), std::string::npos) << out;
    EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(EachCard, HostTapReachCardTest,
                         ::testing::Values(Card{0, tour::Unlock::Popup, "screen UI_Prepare"},
                                           Card{4, tour::Unlock::Ad, "screen UI_Prepare"},
                                           Card{5, tour::Unlock::None, "screen UI_SelectLv"},
                                           Card{6, tour::Unlock::Ad, "screen UI_Prepare"},
                                           Card{9, tour::Unlock::Ad, "screen UI_Prepare"},
                                           Card{10, tour::Unlock::None, "screen UI_Prepare"},
                                           Card{12, tour::Unlock::Ad, "screen UI_Prepare"},
                                           Card{13, tour::Unlock::None, "screen UI_SelectLv"},
                                           Card{17, tour::Unlock::None, "screen UI_Prepare"},
                                           Card{14, tour::Unlock::None, "scene pushed HomeScene"}),
                         [](const ::testing::TestParamInfo<Card>& info) { return "Mode" + std::to_string(info.param.mode); });

}  // namespace

namespace {

// A fruit level left to fall from the level selection: the revive offer (taken for gold), the
// second offer (given up), the statistics and the way back to the level selection, checked every
// 10 frames on the way, so each round popup is seen as it stands.
TEST(HostTapReachTest, AFruitLevelsRoundPopups) {
    eng::testing::TempDir dir;
    hostround::Script s;
    const int card = tour::openCard(s, 5, tour::Unlock::None, false);
    s.tap(card + 40, 140, 388);   // level 0
    tour::reviveForGold(s, 713);       // the first offer enters at 675
    tour::giveUp(s, 1280);             // the second at 1165; its give-up grows in after 2 s
    tour::statisticsOfALevel(s, 1293);   // the statistics enter at 1293
    int checked = 0, code = -1;
    const std::string out = hosttest::runHostWatching(dir, s.text(), 1450,
                                                      [&checked](long tick) {
                                                          if (tick % 10 == 0 && tick > 300) {
                                                              SCOPED_TRACE(tick);
                                                              checked += hosttest::expectEveryTapReaches();
                                                          }
                                                          return true;
                                                      },
                                                      code);
    ASSERT_EQ(code, 0) << out;
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.frame("screen Pop_Revive"), 675) << out;
    EXPECT_EQ(hosttest::count(out, "screen Pop_Revive at frame"), 2);
    EXPECT_EQ(when.frame("screen Pop_OverStatistics"), 1293);
    EXPECT_EQ(hosttest::count(out, "screen UI_SelectLv at frame"), 2);   // and back after the level
    EXPECT_GE(checked, 300);
}

}  // namespace
