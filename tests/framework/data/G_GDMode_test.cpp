/*
 * Checks the saved record that keeps scores, stages, kills, times and a lock for sixteen game
 * modes. Setters change the record in memory, getters read it back by mode and value index, and
 * the show calls pick the title and number to display. bytesOf gives the record's file bytes and
 * putSave plants a hand-made file, so load can be tried on older, larger and table-less data. In
 * these tests load returns false when the file could be opened. Starting locks come from the mode
 * table in G_GC.
 */
#include "framework/data/G_GDMode.h"

#include "framework/data/DataFixture.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

using GDModeTest = datatest::DataFixture;

// Modes whose shipped row has an unlock kind other than 0 start locked.
const int kLockedModes[] = {0, 2, 3, 4, 6, 7, 8, 9, 11, 12};

TEST_F(GDModeTest, FreshRecordAndTimes) {
    G_GDMode m;
    for (int mode = 0; mode < 16; ++mode) {
        bool locked = false;
        for (int l : kLockedModes) locked = locked || l == mode;
        EXPECT_EQ(m.isLocked(mode), locked) << mode;
        // -1 means that no time exists yet. It needs its own handling, since a plain minimum of -1
        // and 95 would keep -1 after the first run.
        EXPECT_EQ(m.getValue(mode, G_GDMode::VALUE_TIME_SHORTEST), -1);
        EXPECT_EQ(m.getValue(mode, G_GDMode::VALUE_PLAYS), 0);
    }
    m.setTime(4, 95);
    // The first time fills all four time values at once. After 120 the shortest stays 95, the
    // longest becomes 120 and the total is 95 + 120 = 215.
    for (int idx : {10, 11, 12, 13}) EXPECT_EQ(m.getValue(4, idx), 95) << idx;
    m.setTime(4, 120);
    EXPECT_EQ(m.getValue(4, G_GDMode::VALUE_TIME_SHORTEST), 95);
    EXPECT_EQ(m.getValue(4, G_GDMode::VALUE_TIME_LONGEST), 120);
    EXPECT_EQ(m.getValue(4, G_GDMode::VALUE_TIME_TOTAL), 215);
    m.setScore(0, 80);
    // A lower score replaces the last score but not the best.
    m.setScore(0, 50);
    EXPECT_EQ(m.getValue(0, G_GDMode::VALUE_SCORE_BEST), 80);
    EXPECT_EQ(m.getValue(0, G_GDMode::VALUE_SCORE_LAST), 50);
    m.setKills(2, 3);
    m.setKills(2, 1);
    EXPECT_EQ(m.getValue(2, G_GDMode::VALUE_KILLS_BEST), 3);
    EXPECT_EQ(m.getValue(2, G_GDMode::VALUE_KILLS_TOTAL), 4);
    m.setStage(1, 4);
    m.setStage(1, 2);
    EXPECT_EQ(m.getValue(1, G_GDMode::VALUE_STAGE_BEST), 4);
    EXPECT_EQ(m.getMenuShowValue(1, 0), 4);
    EXPECT_EQ(m.getMenuShowValue(0, 0), 80);
    EXPECT_EQ(m.getMenuShowValue(0, 1), -1);
}

TEST_F(GDModeTest, ModesWithoutARecordChangeNothing) {
    G_GDMode m;
    std::vector<uint8_t> before = bytesOf(m);
    // Valid modes are 0 to 15, so 16 is the first index past the end. Setters ignore such a mode,
    // value getters answer -1 and isLocked answers false.
    for (int mode : {16, 17, 18, -1, 1000}) {
        m.setScore(mode, 900);
        m.setStage(mode, 9);
        m.setKills(mode, 9);
        m.setTime(mode, 9);
        m.setUnlock(mode);
        m.addValue(mode, 0, 1);
        EXPECT_FALSE(m.isLocked(mode));
        EXPECT_EQ(m.getValue(mode, 3), -1);
        EXPECT_EQ(m.getPrepareShowValue(mode, 1), -1);
        EXPECT_EQ(m.getMenuShowValue(mode, 0), -1);
    }
    EXPECT_EQ(m.getValue(0, 14), -1);
    EXPECT_EQ(bytesOf(m), before);
}

TEST_F(GDModeTest, UnlockSavesOnlyWhenLocked) {
    G_GDMode m;
    m.setUnlock(1);   // open already
    EXPECT_FALSE(datatest::fileExists(m.getFilePath()));
    m.setUnlock(0);
    EXPECT_FALSE(m.isLocked(0));
    EXPECT_TRUE(datatest::fileExists(m.getFilePath()));
}

TEST_F(GDModeTest, TitlesAndShownValues) {
    G_GDMode m;
    EXPECT_EQ(m.getMenuShowTitle(1, 0), "Level");
    EXPECT_EQ(m.getMenuShowTitle(0, 0), "Best");
    EXPECT_EQ(m.getMenuShowTitle(0, 1), "");
    EXPECT_EQ(m.getPrepareShowTitle(0, 0), "Best score");
    EXPECT_EQ(m.getPrepareShowTitle(0, 1), "Best kills");
    EXPECT_EQ(m.getPrepareShowTitle(5, 1), "") << "a lone '-' shows nothing";
    EXPECT_EQ(m.getPrepareShowTitle(0, 2), "");
    m.setKills(12, 6);
    m.setStage(13, 2);
    m.setScore(10, 40);
    EXPECT_EQ(m.getPrepareShowValue(12, 1), 6);
    // The stored stage is 2 and the shown number is 3, one more than stored. The menu value of
    // mode 1 above has no such step: a stage of 4 shows as 4.
    EXPECT_EQ(m.getPrepareShowValue(13, 1), 3);
    EXPECT_EQ(m.getPrepareShowValue(10, 1), -1);
    EXPECT_EQ(m.getPrepareShowValue(10, 0), 40);
    EXPECT_EQ(m.getPrepareShowValue(10, 2), -1);
}

TEST_F(GDModeTest, FileOf972BytesRoundTripsEveryMode) {
    G_GDMode a;
    a.setStage(14, 7);
    a.setScore(15, 3);
    a.setUnlock(4);
    a.addValue(5, G_GDMode::VALUE_LVRWD_GOT, 2);
    std::vector<uint8_t> bytes = bytesOf(a);
    // Three header ints, then for each of 16 modes a lock and 14 values: 12 + 16 * 15 * 4 = 972.
    EXPECT_EQ(bytes.size(), 972u);
    G_GDMode b;
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.getValue(14, G_GDMode::VALUE_STAGE_LAST), 7);
    EXPECT_EQ(b.getValue(15, G_GDMode::VALUE_SCORE_BEST), 3);
    EXPECT_EQ(b.getValue(5, G_GDMode::VALUE_LVRWD_GOT), 2);
    EXPECT_FALSE(b.isLocked(4));
    EXPECT_TRUE(b.isLocked(6));
    EXPECT_EQ(bytesOf(b), bytes);
}

TEST_F(GDModeTest, Format1HasNoValue6AndOpenModesStayOpen) {
    Bytes f;
    f.i(1).i(16).i(14);
    for (int mode = 0; mode < 16; ++mode) {
        f.i(1);   // every mode stored as locked
        // Thirteen values are written and index 6 is jumped over, so for mode 3 the seventh value
        // is 307 and must come back as value 7, with value 6 left at 0.
        for (int j = 0; j < 13; ++j) f.i(mode * 100 + (j < 6 ? j : j + 1));
    }
    G_GDMode m;
    putSave(m, f.v);
    EXPECT_FALSE(m.load());
    for (int mode = 0; mode < 16; ++mode) {
        EXPECT_EQ(m.getValue(mode, 6), 0);
        EXPECT_EQ(m.getValue(mode, 5), mode * 100 + 5);
        EXPECT_EQ(m.getValue(mode, 7), mode * 100 + 7);
        EXPECT_EQ(m.getValue(mode, 13), mode * 100 + 13);
    }
    EXPECT_FALSE(m.isLocked(1)) << "unlock kind 0 opens the mode whatever the file said";
    EXPECT_FALSE(m.isLocked(13));
    EXPECT_TRUE(m.isLocked(0));
}

TEST_F(GDModeTest, AMissingModeTableKeepsTheStoredLocks) {
    std::vector<uint8_t> file;
    {
        G_GDMode m;
        m.setUnlock(7);
        file = bytesOf(m);
    }
    // The table goes away before the second record is made, so the locks it ends up with can come
    // from the file alone.
    G_GC::getShared()->unload();
    G_GDMode m;
    EXPECT_FALSE(m.load());
    for (int mode : kLockedModes) EXPECT_EQ(m.isLocked(mode), mode != 7) << mode;
    EXPECT_EQ(bytesOf(m), file);
}

TEST_F(GDModeTest, ExtraModesAndValuesAreReadAndDropped) {
    Bytes f;
    f.i(2).i(18).i(15);
    for (int mode = 0; mode < 18; ++mode) {
        f.i(0);
        // The fifteenth value must be read past to stay aligned. If it were left unread, 99999
        // would be taken as the next mode's lock and mode 15 could not end with 15 in value 13.
        for (int j = 0; j < 15; ++j) f.i(j == 14 ? 99999 : mode);
    }
    G_GDMode m;
    putSave(m, f.v);
    EXPECT_FALSE(m.load());
    EXPECT_EQ(m.getValue(15, 13), 15);
    EXPECT_EQ(m.getValue(0, 0), 0);
    EXPECT_FALSE(m.isLocked(0));
}

}  // namespace
