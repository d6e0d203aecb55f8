// The mode table against the shipped tables and the answers derived from its rows: every level
// mode's level table ships levels, every round track is a background track, the lookups of ids
// without a row give their "none" answer, and each unlock code leads back to its mode.
#include "framework/G_ModeTable.h"

#include <gtest/gtest.h>

#include "framework/data/DataFixture.h"

using namespace Y_Arcade;

namespace {

using ModeTableTest = datatest::DataFixture;

TEST_F(ModeTableTest, LevelModesReadShippedLevelsAndTracksAreBackgroundTracks) {
    int levelModes = 0;
    for (const G_ModeTable::Row& r : G_ModeTable::kRows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode);
        if (r.levelMode) {
            ++levelModes;
            EXPECT_GT(G_GC::getShared()->getCnt(r.levelTable), 0);
        }
        if (r.track >= 0) {
            EXPECT_LE(r.track, MUSIC_BG_DIFF);
            EXPECT_NE(r.track, MUSIC_BG_MAIN);
        }
        // A mode with a game of its own has a track; the plant game plays its own.
        const bool ownGame = r.family != G_ModeTable::FAMILY_NONE && r.family != G_ModeTable::FAMILY_MORE_GAMES &&
                             r.family != G_ModeTable::FAMILY_PLANT;
        EXPECT_EQ(r.track >= 0, ownGame);
        EXPECT_EQ(G_ModeTable::startsRound(r.mode), r.family != G_ModeTable::FAMILY_PLANT);
    }
    EXPECT_EQ(levelModes, 3);
}

TEST_F(ModeTableTest, IdsWithoutARowAndUnlockCodes) {
    for (int mode : {-1, 18, 32, -1000}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        EXPECT_EQ(G_ModeTable::row(mode), nullptr);
        EXPECT_FALSE(G_ModeTable::isLevelMode(mode));
        EXPECT_FALSE(G_ModeTable::startsRound(mode));
        EXPECT_EQ(G_ModeTable::family(mode), G_ModeTable::FAMILY_NONE);
        EXPECT_EQ(G_ModeTable::track(mode), -1);
        EXPECT_EQ(G_ModeTable::unlockCode(mode), -1);
        EXPECT_EQ(G_ModeTable::levelSelect(mode), -1);
        EXPECT_EQ(G_ModeTable::leaveTo(mode), G_RoundScreens::PAGE_PREPARE);
    }
    int codes = 0;
    for (int m = 0; m < G_ModeTable::kModeCnt; ++m) {
        const int code = G_ModeTable::unlockCode(m);
        if (code < 0) continue;
        ++codes;
        EXPECT_EQ(G_ModeTable::modeOfUnlockCode(code), m) << code;
    }
    EXPECT_EQ(codes, 3);
    for (int code : {-1, 3, 100}) EXPECT_EQ(G_ModeTable::modeOfUnlockCode(code), -1) << code;
    EXPECT_EQ(G_ModeTable::openMask(G_ModeTable::OPEN_NONE), 0u);
}

}  // namespace
