// The plant game played through the host as a player enters it: boot to the head menu, drag the
// mode list to the plant card and tap it (the home scene is pushed over the app's scene), tap play
// (after the home's fade the battle replaces it), pause the battle (its interstitial answered),
// tap the pause's home button (a new home after the fade), tap the home's back button (the home is
// popped) and press the back key on the head menu (the exit dialog is asked). The printed scene
// lines and the saved "plant.sav" prove each step. A second run wins level 1 by dragging cards onto
// the lawn, continues to the home and goes back to the head menu.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "HostRun.h"
#include "eng/Files.h"
#include "plant/data/FileData.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The head menu has fully entered by frame 307. A drag of 2400 points to the left brings the plant
// card under (942, 118).
std::string dragToThePlantCard() {
    std::string s = "320 down 1 900 300\n";
    int x = 900, frame = 321;
    for (int left = 2400; left > 0; left -= 150) s += std::to_string(frame++) + " move 1 " + std::to_string(x -= 150) + " 300\n";
    return s + std::to_string(frame) + " up 1 " + std::to_string(x) + " 300\n";
}
// Card; home's play (512, 56); the battle's pause (976, 536) and its interstitial; the pause's
// home (352, 288); the home's back (48, 528); the back key on the head menu.
const char* const kPlay = "345 tap 942 118\n380 tap 512 56\n480 tap 976 536\n490 ad 1\n500 tap 352 288\n600 tap 48 528\n650 back\n";

// Level 1 won by drags: the seven cards of the battle's own winning line-up, dragged from the card
// bar (card i at (88, 456 - 80i)) onto the lawn's cells (a cell's centre times 0.8), four as soon as
// the bars are in and three once the sun allows; the win overlay's interstitial answered, continue
// (the home again), the home's back button and the back key.
std::string winLevelOne() {
    std::string s = "345 tap 942 118\n380 tap 512 56\n";
    auto drag = [&s](int frame, int card, int column, int row) {
        const float cx = 88, cy = 456.0f - 80 * card;
        const float x = (270 + 111.5f * (column + 0.5f)) * 0.8f, y = (70 + 162 * (row + 0.5f)) * 0.8f;
        auto at = [](int f, const char* what, float px, float py) {
            return std::to_string(f) + " " + what + " 1 " + std::to_string(px) + " " + std::to_string(py) + "\n";
        };
        s += at(frame, "down", cx, cy) + at(frame + 1, "move", x - 32, y) + at(frame + 2, "move", x, y) + at(frame + 3, "up", x, y);
    };
    const int first[4][3] = {{0, 0, 0}, {1, 0, 1}, {5, 0, 2}, {2, 1, 1}};
    const int later[3][3] = {{0, 1, 0}, {1, 1, 2}, {4, 2, 1}};
    for (int k = 0; k < 4; ++k) drag(470 + 5 * k, first[k][0], first[k][1], first[k][2]);
    for (int k = 0; k < 3; ++k) drag(750 + 5 * k, later[k][0], later[k][1], later[k][2]);
    return s + "8000 ad 1\n8010 tap 512 176\n8070 tap 512 288\n8100 tap 48 528\n8150 tap 48 528\n8200 back\n";
}

}  // namespace

TEST(HostPlantTest, ModeListToHomeToBattleAndBackToTheHeadMenu) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, dragToThePlantCard() + kPlay, 700, code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(hosttest::has(out, "boot phase 4 at frame 307")) << out;
    EXPECT_TRUE(hosttest::has(out, "scene pushed HomeScene at frame 346"));
    EXPECT_TRUE(hosttest::has(out, "scene replaced GameScene at frame 406"));   // after the 0.5 s fade
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 1 id 1 waits for 'ad N'"));
    EXPECT_TRUE(hosttest::has(out, "scene replaced HomeScene at frame 501"));
    EXPECT_TRUE(hosttest::has(out, "scene popped HomeScene at frame 601"));
    // One push and one pop: the app's scene is alone again, and the head menu beneath it takes
    // the back key without entering anew.
    EXPECT_EQ(out.find("scene pushed HomeScene"), out.rfind("scene pushed "));
    EXPECT_EQ(out.find("scene popped "), out.rfind("scene popped "));
    EXPECT_EQ(out.find("screen UI_Menu"), out.rfind("screen UI_Menu"));
    EXPECT_TRUE(hosttest::has(out, "sms_exitGame not exist"));

    // The plant game saved its file; the battle left early, so the level and purses are the
    // defaults.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    ASSERT_TRUE(eng::Files::shared()->exists(dir.file("w/plant.sav")));
    FileData* fd = FileData::getInstance();
    fd->read();
    EXPECT_EQ(fd->getCurrLeve(), 1);
    EXPECT_EQ(fd->getPassLevel(), 0);
    EXPECT_EQ(fd->getMoney(), 0);
    EXPECT_EQ(fd->getSunShine(), 1000);
}

TEST(HostPlantTest, LevelOneWonByDragsThenHomeAndBackToTheHeadMenu) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, dragToThePlantCard() + winLevelOne(), 8250, code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(hosttest::has(out, "scene pushed HomeScene at frame 346")) << out;
    EXPECT_TRUE(hosttest::has(out, "scene replaced GameScene at frame 406"));
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 1 id 1 waits for 'ad N'"));   // the win's interstitial
    EXPECT_TRUE(hosttest::has(out, "scene replaced HomeScene at frame 8011"));           // continue
    EXPECT_TRUE(hosttest::has(out, "scene popped HomeScene at frame 8151"));
    EXPECT_EQ(out.find("scene popped "), out.rfind("scene popped "));
    EXPECT_EQ(out.find("screen UI_Menu"), out.rfind("screen UI_Menu"));
    EXPECT_TRUE(hosttest::has(out, "sms_exitGame not exist"));
    // Passed 1, level 2 next, the win's 30 money, and 1000 sun less the 860 spent plus the kills'.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    FileData* fd = FileData::getInstance();
    fd->read();
    EXPECT_EQ(fd->getPassLevel(), 1);
    EXPECT_EQ(fd->getCurrLeve(), 2);
    EXPECT_EQ(fd->getMoney(), 30);
    EXPECT_EQ(fd->getSunShine(), 220);
}
