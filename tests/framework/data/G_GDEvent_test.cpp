/*
 * Checks the daily event record: which tasks count today, how their values are clamped and when a
 * stored file is dropped. A task counts only when its row has the record's weekday; today is a
 * Tuesday here, so rows 2 and 9 accept values while 3, 6 and 10 do not. A file from another day,
 * or one cut short, gives a fresh record.
 */
#include "framework/data/G_GDEvent.h"

#include "framework/data/DataFixture.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

using GDEventTest = datatest::DataFixture;

TEST_F(GDEventTest, TasksCountOnlyOnTheirWeekday) {
    G_GDEvent e;   // Tuesday: weekday 2; shipped rows have weekday id mod 7
    EXPECT_EQ(e.m_weekday, 2);
    EXPECT_EQ(e.m_date, datatest::kToday);
    e.addValue(EVENT_KNIFE_STAGE, 3, false);   // row 2: Tuesday
    EXPECT_EQ(e.getValue(EVENT_KNIFE_STAGE), 3);
    e.addValue(EVENT_ITEM_USE, 3, false);   // row 3: Wednesday
    EXPECT_EQ(e.getValue(EVENT_ITEM_USE), 0);
    // 3 + 100 stops at 10, and the -5 below ends at 0.
    e.addValue(EVENT_KNIFE_STAGE, 100, false);
    EXPECT_EQ(e.getValue(EVENT_KNIFE_STAGE), 10);
    e.setValue(EVENT_KNIFE_STAGE, -5, false);
    EXPECT_EQ(e.getValue(EVENT_KNIFE_STAGE), 0);
    e.setValueMax(EVENT_KNIFE_STAGE, 7, true);
    EXPECT_EQ(e.getValue(EVENT_KNIFE_STAGE), 0);
    EXPECT_FALSE(datatest::fileExists(e.getFilePath()));
    for (int id : {-1, 16, 99}) e.addValue(id, 1, true);
    EXPECT_FALSE(datatest::fileExists(e.getFilePath()));
    e.addValue(EVENT_SWORD_KILL, 2, true);   // row 10: weekday 3
    EXPECT_FALSE(datatest::fileExists(e.getFilePath()));
    e.addValue(EVENT_PAIR_MATCH, 2, true);   // row 6: Saturday
    EXPECT_EQ(e.getValue(EVENT_PAIR_MATCH), 0);
    e.addValue(EVENT_GRID_TASK, 2, true);    // row 9: Tuesday
    EXPECT_EQ(e.getValue(EVENT_GRID_TASK), 2);
    EXPECT_TRUE(datatest::fileExists(e.getFilePath()));
}

TEST_F(GDEventTest, RoundTripAndSize) {
    G_GDEvent a;
    a.addValue(EVENT_GRID_TASK, 4, false);
    a.m_done = true;
    std::vector<uint8_t> bytes = bytesOf(a);
    // Version, date and weekday take 12 bytes, the 16 values 64 and the done flag 1.
    EXPECT_EQ(bytes.size(), 77u);
    G_GDEvent b;
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.getValue(EVENT_GRID_TASK), 4);
    EXPECT_TRUE(b.m_done);
}

TEST_F(GDEventTest, AFileOfAnotherDayGivesAFreshRecordEvenWhenTruncated) {
    G_GDEvent e;
    Bytes f;
    f.i(1).i(datatest::kYesterday).i(1).i(5).i(5);   // cut short
    putSave(e, f.v);
    // The 9 exists only in memory, so reading 0 afterwards shows that load() cleared the record
    // and did not just ignore the file.
    e.m_values[0] = 9;
    EXPECT_FALSE(e.load());
    EXPECT_EQ(e.m_date, datatest::kToday);
    EXPECT_EQ(e.m_weekday, 2);
    EXPECT_EQ(e.getValue(0), 0);
    // Today's file cut short is bad content: reset as well.
    Bytes g;
    g.i(1).i(datatest::kToday).i(2).i(3);
    putSave(e, g.v);
    e.m_values[0] = 9;
    EXPECT_FALSE(e.load());
    EXPECT_EQ(e.getValue(0), 0);
}

}  // namespace
