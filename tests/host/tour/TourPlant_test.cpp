// A tour of the plant game as a new player plays it, from a fresh boot: the online-time popup of
// the head menu's first entry closed, the mode list dragged to the plant card, the home, a battle
// lost on an empty lawn and back home from the end overlay, a battle won by card drags, continue
// into the bonus game (tip, three hits, the loot flying into the counters), its close, and the
// home's back to the head menu. The scenes are asserted in the order they entered and "plant.sav"
// field by field; the same script run in two folders (each in a process of its own) prints the
// same log and saves the same bytes in every file.
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "host/HostRun.h"
#include "host/PlantScript.h"
#include "host/Timeline.h"
#include "plant/data/FileData.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

using namespace hosttest::plant;

// Frames of the tour: the battles are entered 26 frames after play is tapped (the home's 0.5 s
// fade), the homes 1 frame after continue (then a 1 s fade that takes no input).
constexpr int kLostAt = 2138;   // the loss's overlay asks for its interstitial in this frame
constexpr int kSecondBattle = 2256;
constexpr int kWonHome = kSecondBattle + kWinAfter + 11;
constexpr int kBackAt = kWonHome + 640;
constexpr int kFrames = kBackAt + 50;

std::string tour() {
    return at(320, "tap 920 500") +   // the online-time popup's close
           hosttest::dragModeListToThePlantCard(340) + at(365, kCard) + at(400, kPlay) +
           // Lost: nothing planted; the loss's interstitial answered, then its continue.
           at(kLostAt + 12, "ad 1") + at(kLostAt + 22, kContinue) + at(kSecondBattle - 26, kPlay) +
           winningDrags(kSecondBattle) + at(kSecondBattle + kWinAfter, "ad 1") + at(kWonHome - 1, kContinue) +
           bonusGame(kWonHome) + at(kWonHome + kBonusTime + 90, kBack) + at(kBackAt, kBack);
}

std::vector<std::string> linesStarting(const std::string& out, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string run(const eng::testing::TempDir& dir) {
    freshGenerator();
    int code = -1;
    const std::string out = hosttest::runHost(dir, tour(), kFrames, code);
    EXPECT_EQ(code, 0);
    return out;
}

// The tour in a child process, so it starts from the state of a fresh process (the app keeps its
// writable folder once it has read it); its output is kept in dir/out.txt. The exit status of the
// host, or -1 when the child did not end normally.
int runApart(const eng::testing::TempDir& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = -1;
        const std::string out = hosttest::runHost(dir, tour(), kFrames, code);
        std::ofstream(dir.file("out.txt"), std::ios::binary) << out;
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// First in the file, so its children start from a process that has run no host yet (the app keeps
// the first writable folder it reads for the life of the process).
TEST(TourPlantTest, TheSameTourTwiceInTwoFoldersPrintsAndSavesTheSame) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir first, second;
    ASSERT_EQ(0, runApart(first));
    ASSERT_EQ(0, runApart(second));
    const std::vector<char> a = fileBytes(first.file("out.txt"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(std::string(a.begin(), a.end()), [&] {
        const std::vector<char> b = fileBytes(second.file("out.txt"));
        return std::string(b.begin(), b.end());
    }());
    const std::vector<std::string> files = {"plant.sav",    "gd_base.sav",  "gd_mode.sav",  "gd_achi.sav",
                                            "gd_event.sav", "gd_snake.sav", "gd_fruit.sav", "gd_knife.sav",
                                            "gd_pair.sav",  "gd_sword.sav", "gd_car.sav"};
    for (const std::string& f : files) {
        const std::vector<char> x = fileBytes(first.file("w/" + f));
        EXPECT_FALSE(x.empty()) << f;
        EXPECT_EQ(x, fileBytes(second.file("w/" + f))) << f;
    }
}

TEST(TourPlantTest, LostThenWonThenTheBonusGameThenBackToTheHeadMenu) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    const std::string out = run(dir);

    // Each scene change in the frame after the tap that asks it, or once the home's fade is over.
    const hosttest::Timeline when(out);
    const std::vector<hosttest::Timeline::Step> scenes = {
        {"scene pushed G_GameScene", 1, 0},               // the first frame
        {"scene pushed HomeScene", 365, 1},               // the card
        {"scene replaced GameScene", 400, 26},            // play
        {"scene replaced HomeScene", kLostAt + 22, 1},    // the loss's continue
        {"scene replaced GameScene", kSecondBattle - 26, 26},   // play again
        {"scene replaced HomeScene", kWonHome - 1, 1},    // the win's continue
        {"scene popped HomeScene", kBackAt, 1},           // back to the app's scene
    };
    EXPECT_EQ(when.offRoad(out, scenes), "") << out;
    EXPECT_EQ(linesStarting(out, "scene ").size(), scenes.size()) << out;
    // The front end's screens: the cover, the head menu with its mode list (entered once), the
    // online-time popup of the first entry; back from the plant game, the head menu opens that
    // popup again, its online time having grown while the plant game ran.
    std::string screens;
    for (const std::string& line : linesStarting(out, "screen ")) screens += line + "\n";
    EXPECT_EQ(hosttest::Timeline(screens).run("screen UI_Cover", 6),
              "screen UI_Cover +0\nscreen UI_Menu +142\nscreen UI_Mode +0\nscreen Pop_Event +13\nscreen Pop_Event +" +
                  std::to_string(when.frame("screen Pop_Event", kBackAt) - when.frame("screen Pop_Event")) + "\n");
    EXPECT_EQ(when.since("scene pushed G_GameScene", "screen UI_Cover"), 150);   // once the 3 s health notice has ended
    EXPECT_EQ(when.after("screen Pop_Event", kBackAt), 1);                       // with the head menu back
    // Two interstitials (the loss and the win), each answered.
    EXPECT_EQ(2u, linesStarting(out, "sdk: ad request kind 1 id 1 waits").size());
    EXPECT_EQ(2u, linesStarting(out, "sdk: ad 1 answers kind 1 id 1").size());

    // "plant.sav": level 1 passed, level 2 next; the loss changed no purse; the win paid 30 money,
    // the line-up cost 860 of the 1000 sun and the kills gave 80 back; the bonus game's nine
    // pieces paid five coins and four times 25 sun; its tip is done for good.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    FileData* fd = FileData::getInstance();
    fd->read();
    EXPECT_EQ(fd->getPassLevel(), 1);
    EXPECT_EQ(fd->getCurrLeve(), 2);
    EXPECT_EQ(fd->getMoney(), 30 + 5);
    EXPECT_EQ(fd->getSunShine(), 1000 - 860 + 80 + 4 * 25);
    EXPECT_EQ(fd->m_tipStep_hitZomb, -1);
    for (int p = 0; p < FileData::kPlantCnt; ++p) EXPECT_EQ(fd->getPlantGrade(p), 1) << p;
    // The default flowers (slot 0 sun, slot 5 money), the others locked; the lawn keeps the won
    // battle's line-up (plant ids by column and row), every other cell empty.
    for (int k = 0; k < FileData::kFlowerCnt; ++k) EXPECT_EQ(fd->m_flowerType[k], k == 0 ? 2 : k == 5 ? 1 : 0) << k;
    int lawn[FileData::kColumns][FileData::kRows];
    for (auto& column : lawn)
        for (int& cell : column) cell = -1;
    lawn[0][0] = 0, lawn[0][1] = 1, lawn[0][2] = 5, lawn[1][1] = 2, lawn[1][0] = 0, lawn[1][2] = 1, lawn[2][1] = 4;
    for (int c = 0; c < FileData::kColumns; ++c)
        for (int r = 0; r < FileData::kRows; ++r) {
            EXPECT_EQ(fd->getMapPlantId(c, r), lawn[c][r]) << c << "," << r;
            if (lawn[c][r] >= 0) { EXPECT_EQ(fd->getMapPlantLevel(c, r), 1) << c << "," << r; }
        }
}
