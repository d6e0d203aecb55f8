// The plant game's part of the app's loading: its sound preloads and its data load, as the cover
// page calls them through the framework's doors.
#include <gtest/gtest.h>

#include <string>

#include "eng/Audio.h"
#include "eng/Log.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "eng/db/Factory.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"

namespace {

class PlantLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        eng::host::configure(cfg);
        Y_Arcade::G_File::initSearchPath(0);   // as the root layer does at launch
    }
    void TearDown() override { eng::host::resetAll(); }
};

TEST_F(PlantLoadingTest, PreloadsItsSoundsAndLoadsItsData) {
    GameMusic* music = GameMusic::getInstance();
    EXPECT_EQ(music, GameMusic::getInstance());
    music->preloadAll_BGM();
    music->preloadAll_EFF();
    const eng::AudioRecord& rec = eng::Audio::shared()->record();
    ASSERT_EQ(rec.preloadedMusic.size(), 1u);
    EXPECT_EQ(rec.preloadedMusic[0], "music/bgmusic.mp3");
    ASSERT_EQ(rec.preloadedEffects.size(), 28u);
    EXPECT_EQ(rec.preloadedEffects.front(), "music/plant1_lizi1.mp3");
    EXPECT_EQ(rec.preloadedEffects.back(), "music/line_zomb_hit.mp3");

    GameData* data = GameData::getInstance();
    EXPECT_EQ(data, GameData::getInstance());
    EXPECT_FALSE(eng::db::Factory::shared()->hasSkeleton("plant01_01"));
    data->loadData();   // no plant.sav in the fresh writable folder: the defaults stay
    EXPECT_EQ(FileData::getInstance()->getSunShine(), 1000);
    EXPECT_TRUE(eng::db::Factory::shared()->hasSkeleton("plant01_01"));
    EXPECT_TRUE(eng::db::Factory::shared()->hasSkeleton("hvq_zombies03"));
}

}  // namespace
