// Helpers of the plant-defence tests: a fixture with a fresh writable folder over the shipped
// resource set (search paths as the app sets them), and a hand-built "plant.sav" writer that lays
// the fields out one by one in file order, so each fixture states every value it stores.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Files.h"
#include "eng/Log.h"
#include "framework/G_File.h"
#include "framework/data/DataTestSupport.h"
#include "testing/TempDir.h"

namespace planttest {

using datatest::Bytes;

// Every field of "plant.sav" with the value a fixture stores in it.
struct SaveFields {
    int version = 2;
    bool music = true, effects = true;
    int passLevel = 0, currLevel = 1, money = 0, sun = 1000, firstPlay = 0;
    bool firstUnlock = true;
    int grade[6] = {1, 1, 1, 1, 1, 1};
    int gradeUnlocked[6] = {1, 1, 1, 1, 1, 1};
    int lawnId[9][3], lawnLevel[9][3];
    int skill[2] = {0, 0};
    int flowerType[10] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    int flowerVal[10] = {};
    float flowerTime[10] = {};
    float x2 = 0;
    int tipStep = 0;

    SaveFields() {
        for (auto& c : lawnId)
            for (int& v : c) v = -1;
        for (auto& c : lawnLevel)
            for (int& v : c) v = -1;
    }

    // The file: the tutorial step is written only when `version` is above 1.
    std::vector<uint8_t> bytes() const {
        Bytes b;
        b.i(version).b(music).b(effects).i(passLevel).i(currLevel).i(money).i(sun).i(firstPlay).b(firstUnlock);
        for (int p = 0; p < 6; ++p) b.i(grade[p]).i(gradeUnlocked[p]);
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 3; ++r) b.i(lawnId[c][r]).i(lawnLevel[c][r]);
        b.i(skill[0]).i(skill[1]);
        for (int k = 0; k < 10; ++k) b.i(flowerType[k]).i(flowerVal[k]).f(flowerTime[k]);
        b.f(x2);
        if (version > 1) b.i(tipStep);
        return b.v;
    }
};

class PlantFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path();
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        eng::Files::shared()->setWritablePath(dir);
        Y_Arcade::G_File::initSearchPath(0);
    }

    std::string savePath() const { return dir + "plant.sav"; }
    void putSave(const std::vector<uint8_t>& bytes) const { datatest::writeFile(savePath(), bytes); }
    std::vector<uint8_t> saveBytes() const { return datatest::readFile(savePath()); }

    static bool logged(const std::string& needle) {
        for (const std::string& l : eng::logLines())
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }

    eng::testing::TempDir tmp;
    std::string dir;
};

}  // namespace planttest
