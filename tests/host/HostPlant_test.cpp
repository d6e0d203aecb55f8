// The plant game played through the host as a player enters it: boot to the head menu, drag the
// mode list to the plant card and tap it (the home scene is pushed over the app's scene), tap play
// (after the home's fade the battle replaces it), pause the battle (its interstitial answered),
// tap the pause's home button (a new home after the fade), tap the home's back button (the home is
// popped) and press the back key on the head menu (the exit dialog is asked). The printed scene
// lines and the saved "plant.sav" prove each step. Another run buys a grade on the upgrade screen
// with the coin gift's money. A third wins level 1 by dragging cards onto the lawn, continues to the
// home, plays the bonus game that opens over it, closes it and goes back to the head menu; the next
// run on the same folder reads level 2 off the home.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "HostRun.h"
#include "PlantScript.h"
#include "eng/Audio.h"
#include "eng/Files.h"
#include "host/Timeline.h"
#include "plant/data/FileData.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// Card; home's play (512, 56); the battle's pause (976, 536) and its interstitial; the pause's
// home (352, 288); the home's back (48, 528); the back key on the head menu.
const char* const kPauseRoad = "345 tap 942 118\n380 tap 512 56\n480 tap 976 536\n490 ad 1\n500 tap 352 288\n600 tap 48 528\n650 back\n";

// Level 1 won by drags (the battle entered at 406), the win overlay's interstitial answered,
// continue (the home again, with the bonus game over it), the bonus game played and closed, the
// home's back button and the back key.
std::string winLevelOne() {
    using namespace hosttest::plant;
    return at(345, kCard) + at(380, kPlay) + winningDrags(406) + at(406 + kWinAfter, "ad 1") + at(8010, kContinue) +
           bonusGame(8011) + at(8011 + kBonusTime + 90, kBack) + at(8650, kBack) + at(8700, "back");
}

// The last played track of the run.
std::string lastTrack() {
    const auto& lines = eng::Audio::shared()->record().lines;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->rfind("playMusic ", 0) == 0) return std::string(*it);
    return std::string();
}

}  // namespace

TEST(HostPlantTest, ModeListToHomeToBattleAndBackToTheHeadMenu) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out = hosttest::runHost(dir, hosttest::dragModeListToThePlantCard(320) + kPauseRoad, 700, code);
    EXPECT_EQ(code, 0);
    // Each scene change comes in the frame after the tap that asks it, or after the home's fade.
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.since("screen UI_Menu", "boot phase 4"), 14) << out;
    EXPECT_EQ(when.after("scene pushed HomeScene", 345), 1);     // the card
    EXPECT_EQ(when.after("scene replaced GameScene", 380), 26);  // play, and the 0.5 s fade
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 1 id 1 waits for 'ad N'"));
    EXPECT_EQ(when.after("scene replaced HomeScene", 500), 1);   // the pause's home
    EXPECT_EQ(when.after("scene popped HomeScene", 600), 1);     // the home's back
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

TEST(HostPlantTest, LevelOneWonThenTheBonusGameThenTheHeadMenuAndLevelTwoOnTheNextHome) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    hosttest::plant::freshGenerator();
    int code = -1;
    const std::string out = hosttest::runHost(dir, hosttest::dragModeListToThePlantCard(320) + winLevelOne(), 8750, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("scene pushed HomeScene", 345), 1) << out;
    EXPECT_EQ(when.after("scene replaced GameScene", 380), 26);
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 1 id 1 waits for 'ad N'"));   // the win's interstitial
    EXPECT_EQ(when.after("scene replaced HomeScene", 8010), 1);                          // continue
    EXPECT_EQ(when.after("scene popped HomeScene", 8650), 1);
    // One push and one pop of the plant game: the app's scene is alone on the stack again; the head
    // menu beneath was never left, so no screen enters after the pop, and it takes the back key.
    EXPECT_EQ(out.find("scene pushed HomeScene"), out.rfind("scene pushed "));
    EXPECT_EQ(out.find("scene popped "), out.rfind("scene popped "));
    EXPECT_EQ(out.find("screen UI_Menu"), out.rfind("screen UI_Menu"));
    EXPECT_EQ(out.find("screen ", out.find("scene popped ")), std::string::npos);
    EXPECT_TRUE(hosttest::has(out, "sms_exitGame not exist"));
    EXPECT_EQ("playMusic music/bg_main.mp3 loop=1", lastTrack());   // the menu's track again

    // Passed 1, level 2 next; money: the win's 30 and five coins of the bonus game; sun: 1000 less
    // the 860 spent plus the kills' (220), and four sun pieces of 25. The tip is done for good.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    FileData* fd = FileData::getInstance();
    fd->read();
    EXPECT_EQ(fd->getPassLevel(), 1);
    EXPECT_EQ(fd->getCurrLeve(), 2);
    EXPECT_EQ(fd->getMoney(), 35);
    EXPECT_EQ(fd->getSunShine(), 320);
    EXPECT_EQ(fd->m_tipStep_hitZomb, -1);

    // The next run on the same folder: the home shows level 2, and no bonus game opens.
    using namespace hosttest::plant;
    const std::string again = hosttest::runHost(
        dir, hosttest::dragModeListToThePlantCard(320) + at(345, kCard) + at(400, kLevelLabel) + at(420, kBack) + at(450, "back"), 480, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline againWhen(again);
    EXPECT_EQ(againWhen.after("scene pushed HomeScene", 345), 1) << again;
    EXPECT_TRUE(hosttest::has(again, "text at 504 528: \"2\"")) << again;
    EXPECT_EQ(againWhen.after("scene popped HomeScene", 420), 1);   // back at once: nothing over the home
}

// The upgrade screen from a fresh home: the first plant's upgrade costs 50 money, more than the
// purse's 0, so the coin gift opens; its ad (answered) pays 200 and closes it; the upgrade then
// takes 50, raises the plant to grade 2 and shows the new-plant popup, whose first page pays 500
// sun; its second page closes it; back to a new home, and back to the head menu.
TEST(HostPlantTest, TheUpgradeScreenBuysAGradeWithTheCoinGiftsMoney) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    hosttest::plant::freshGenerator();
    using namespace hosttest::plant;
    const std::string script = hosttest::dragModeListToThePlantCard(320) + at(345, kCard) + at(380, kUpgrade) +
                               at(480, kUpgradeFirstPlant) + at(520, kGiftAd) + at(540, "ad 15") +
                               at(600, kUpgradeFirstPlant) + at(680, kNewPlantPage) + at(740, kNewPlantPage) +
                               at(800, kUpgradeBack) + at(900, kBack) + at(950, "back");
    int code = -1;
    const std::string out = hosttest::runHost(dir, script, 1000, code);
    EXPECT_EQ(code, 0);
    const hosttest::Timeline when(out);
    EXPECT_EQ(when.after("scene pushed HomeScene", 345), 1) << out;
    EXPECT_EQ(when.after("scene replaced UpgradeScene", 380), 26);   // after the home's fade
    EXPECT_TRUE(hosttest::has(out, "sdk: ad request kind 2 id 15 waits for 'ad N'"));
    EXPECT_TRUE(hosttest::has(out, "sdk: ad 15 answers kind 2 id 15"));
    EXPECT_EQ(when.after("scene replaced HomeScene", 800), 1);   // the upgrade screen's back
    EXPECT_EQ(when.after("scene popped HomeScene", 900), 1);     // the home's
    EXPECT_TRUE(hosttest::has(out, "sms_exitGame not exist"));   // the head menu took the back key
    EXPECT_EQ(out.find("ad request", out.find("ad 15 answers")), std::string::npos);   // one ad in all

    // The gift's 200 less the upgrade's 50; the popup's 500 sun; the first plant at grade 2.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    FileData* fd = FileData::getInstance();
    fd->read();
    EXPECT_EQ(fd->getMoney(), 150);
    EXPECT_EQ(fd->getSunShine(), 1500);
    EXPECT_EQ(fd->getPlantGrade(0), 2);
    for (int p = 1; p < FileData::kPlantCnt; ++p) EXPECT_EQ(fd->getPlantGrade(p), 1) << p;
}
