// Fixture of the save-record tests: the shipped tables under the built resource tree, a fresh
// writable folder, and the clock fixed at noon UTC of Tuesday 2024-03-05.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/G_File.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameData.h"

namespace datatest {

constexpr int kToday = 20240305;       // a Tuesday
constexpr int kYesterday = 20240304;

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path();
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        eng::Files::shared()->setWritablePath(dir);
        fixDate(2024, 3, 5);
        Y_Arcade::G_GC::getShared()->load();
        ASSERT_GE(Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_MODE), 16);
    }
    void TearDown() override {
        eng::clock::useReal();
    }
    // A further temporary folder, removed after the test.
    std::string tempDir() {
        extraDirs.push_back(std::make_unique<eng::testing::TempDir>());
        return extraDirs.back()->path();
    }

    // The bytes the object writes to its file now.
    std::vector<uint8_t> bytesOf(Y_Arcade::G_GameData& d) {
        EXPECT_FALSE(d.save());
        return readFile(d.getFilePath());
    }
    void putSave(Y_Arcade::G_GameData& d, const std::vector<uint8_t>& bytes) { writeFile(d.getFilePath(), bytes); }

    eng::testing::TempDir tmp;
    std::string dir;
    std::vector<std::unique_ptr<eng::testing::TempDir>> extraDirs;
};

}  // namespace datatest
