// The plant game's data on the app's real boot, run by the host program on the shipped resource
// set: a fresh folder keeps the plant defaults, a folder seeded with a hand-built "plant.sav" loads
// its values (and leaves the file as it was), and every plant figure resolves and loads.
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>

#include "eng/Files.h"
#include "host/HostApp.h"
#include "host/HostRun.h"
#include "plant/PlantTestSupport.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

// The engine names the entry only weakly; this reference links it in from the static core.
void (*volatile g_plantEntry)(JNIEnv*) = &eng_app_init;

class PlantBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_plantEntry, nullptr);
        dir = tmp.path();
    }

    // One host run to the head menu on `dir`; its printed output.
    std::string boot() {
        std::ostringstream out, err;
        const char* argv[] = {"tazzle", "--writable", dir.c_str()};
        EXPECT_EQ(hosttest::hostMain(3, argv, out, err), 0) << err.str();
        return out.str();
    }
    eng::testing::TempDir tmp;
    std::string dir;
};

TEST_F(PlantBootTest, AFreshFolderKeepsThePlantDefaults) {
    const std::string out = boot();
    const FileData* fd = FileData::getInstance();
    EXPECT_EQ(fd->getSunShine(), 1000);
    EXPECT_EQ(fd->getCurrLeve(), 1);
    EXPECT_EQ(fd->getPassLevel(), 0);
    EXPECT_EQ(fd->m_flowerType[0], 2);
    EXPECT_EQ(fd->m_flowerType[5], 1);
    EXPECT_EQ(fd->getMapPlantId(0, 0), -1);
    EXPECT_FALSE(datatest::fileExists(dir + "plant.sav"));   // loading never writes it
    ASSERT_NE(out.find("boot phase 4"), std::string::npos);   // the run reached the head menu, log printed
    EXPECT_EQ(out.find("db::Factory"), std::string::npos) << "a plant figure failed to load";
}

TEST_F(PlantBootTest, ASeededFolderLoadsTheHandBuiltSave) {
    planttest::SaveFields s;
    s.passLevel = 12;
    s.currLevel = 13;
    s.money = 4321;
    s.sun = 77;
    s.music = false;
    s.grade[4] = 6;
    s.lawnId[3][2] = 4;
    s.lawnLevel[3][2] = 7;
    s.skill[1] = 5;
    s.flowerType[7] = 1;
    s.flowerVal[7] = 90;
    s.x2 = 60;
    s.tipStep = 3;
    const std::vector<uint8_t> bytes = s.bytes();
    datatest::writeFile(dir + "plant.sav", bytes);
    boot();
    const FileData* fd = FileData::getInstance();
    EXPECT_EQ(fd->getPassLevel(), 12);
    EXPECT_EQ(fd->getCurrLeve(), 13);
    EXPECT_EQ(fd->getMoney(), 4321);
    EXPECT_EQ(fd->getSunShine(), 77);
    EXPECT_FALSE(fd->getIsOpenMusic());
    EXPECT_EQ(fd->getPlantGrade(4), 6);
    EXPECT_EQ(fd->getMapPlantId(3, 2), 4);
    EXPECT_EQ(fd->getMapPlantLevel(3, 2), 7);
    EXPECT_EQ(fd->getSkillCount(1), 5);
    EXPECT_EQ(fd->m_flowerVal[7], 90);
    EXPECT_EQ(fd->m_flower_x2, 60.0f);   // no plant scene ran, so the boost did not count down
    EXPECT_EQ(fd->m_tipStep_hitZomb, 3);
    EXPECT_EQ(datatest::readFile(dir + "plant.sav"), bytes);
}

TEST_F(PlantBootTest, EveryPlantFigureResolvesOnTheSearchPaths) {
    const std::string out = boot();
    EXPECT_EQ(out.find("db::Factory"), std::string::npos);
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    for (int language : {0, 2}) {
        eng::Files::shared()->setSearchPaths({});
        Y_Arcade::G_File::initSearchPath(language);
        const std::vector<std::string> names = GameData::figureNames();
        ASSERT_EQ(names.size(), 86u);
        for (const std::string& n : names) {
            EXPECT_FALSE(eng::Files::shared()->fullPath("animation/" + n + "_ske.json").empty()) << n;
            EXPECT_FALSE(eng::Files::shared()->fullPath("animation/" + n + "_tex.json").empty()) << n;
        }
        for (int k = 1; k <= 30; ++k)
            EXPECT_FALSE(eng::Files::shared()->fullPath("data/level" + std::to_string(k) + ".json").empty()) << k;
    }
}

}  // namespace
