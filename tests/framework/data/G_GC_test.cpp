/*
 * Checks how the binary game tables are read, by writing small table files byte by byte into a
 * temporary resource folder and loading them through the shared G_GC. Tests put the files first,
 * call load, then look at the row counts, the typed rows and the log. Rows from a second load are
 * appended to those of the first, while complaints about a file are logged once, so tests clear
 * the log before the load they examine. The cases cover the layout of each table, damaged files,
 * values outside their ranges, lookups outside a table and the row limit.
 */
#include "framework/data/G_GC.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "eng/Log.h"
#include "framework/G_SharedPool.h"
#include "framework/data/AchiData.h"
#include "framework/data/DailyData.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/DiffData.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/EventData.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/ModeData.h"
#include "framework/data/SkinData.h"
#include "framework/data/TextData.h"
#include "framework/data/VipData.h"
#include "framework/data/VirusData.h"

#include <gtest/gtest.h>

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

// Starts with an empty data folder, so a table exists only if the test puts it there.
class GCTest : public ::testing::Test {
protected:
    void SetUp() override {
        res = tmp.path();
        eng::Files::shared()->setResourceRoot(res);
        eng::Files::shared()->createDirectory(res + "data");
    }
    eng::testing::TempDir tmp;
    void put(const char* file, const Bytes& b) { datatest::writeFile(res + "data/" + file, b.v); }
    // The cast is unchecked: T has to be the record type of that table, as get returns a common
    // pointer for all tables.
    template <class T>
    const T* row(int table, int r) {
        return static_cast<const T*>(G_GC::getShared()->get(table, r));
    }
    std::string res;
};

// One whole record of every table in its layout (fields past the first two in the damage cases
// below).
Bytes wholeRecord(const std::string& file) {
    // The field order here is the file layout itself, so a change to a table's layout has to be
    // made here as well. A file name that matches no branch gives an empty record, and the count
    // of 2 in the layout test then fails for that table.
    if (file == "achi.bin") return Bytes().i(9).i(2).s("|5|").s("ic").s("T").s("u").s("D").i(50).i(0).i(75);
    if (file == "daily.bin") return Bytes().i(0).i(4).s("a").s("b").i(3).i(1).i(200);
    if (file == "mode.bin")
        return Bytes().i(0).i(1).i(7).s("N").s("P").s("C").i(3).i(8).i(8).i(8).i(180).s("M").s("p0").s("p1").s("s0")
            .s("s1").s("H").f(0.25f).i(300);
    // One record serves all the skin tables, which are read back below as tables 3 to 6.
    if (file.rfind("skin_", 0) == 0) return Bytes().i(0).i(4).s("S").i(3).i(50).i(42).i(-1).i(2);
    if (file == "name_snake.bin") return Bytes().i(0).s("Ace");
    if (file == "virus_snake.bin")
        return Bytes().i(0).i(30).i(20).i(1).i(2).i(12).i(4).i(1).f(5.0f).f(0.5f).f(0.8f).i(3).i(4).i(2);
    if (file == "diff_pair.bin") return Bytes().i(0).i(6).i(11).i(-1).f(90.0f);
    if (file == "vip.bin") return Bytes().i(0).i(5).i(100).i(1);
    if (file == "event.bin") return Bytes().i(0).i(3).s("a").s("b").s("c").s("d").s("e").i(5).i(1).i(2).i(3).i(4);
    if (file == "friut_level0.bin") return Bytes().i(0).i(30).i(5).i(0);
    if (file == "differences_level0.bin") return Bytes().i(0).i(2).i(4).i(3).i(1).i(120);
    return Bytes();
}

// Two equal records in a row catch a reader that takes too few or too many bytes: the second
// record would start at the wrong place.
Bytes twice(const Bytes& b) {
    Bytes out = b;
    out.v.insert(out.v.end(), b.v.begin(), b.v.end());
    return out;
}

TEST_F(GCTest, EveryTableIsReadInItsLayout) {
    for (int t = 0; t < G_GC::CFG_CNT; ++t) put(G_GC::getFileName(t), twice(wholeRecord(G_GC::getFileName(t))));
    G_GC* gc = G_GC::getShared();
    gc->load();
    for (int t = 0; t < G_GC::CFG_CNT; ++t) EXPECT_EQ(gc->getCnt(t), 2) << G_GC::getFileName(t);

    // Both rows hold the same values, so it does not matter which of them a check reads; using row
    // 1 shows that the second record was decoded as well.
    const AchiData* a = row<AchiData>(0, 1);
    EXPECT_EQ(a->group, 2);
    EXPECT_EQ(a->gotoModes, "|5|");
    EXPECT_EQ(a->desc, "D");
    EXPECT_EQ(a->target, 50);
    EXPECT_EQ(a->reward, 75);
    EXPECT_EQ(row<DailyData>(1, 0)->reward, 200);
    const ModeData* m = row<ModeData>(2, 0);
    EXPECT_EQ(m->tab, 1);
    EXPECT_EQ(m->order, 7);
    EXPECT_EQ(m->cardImage, "C");
    EXPECT_EQ(m->unlockKind, 3);
    EXPECT_EQ(m->timeLimit, 180);
    EXPECT_EQ(m->prepTitle[1], "p1");
    EXPECT_EQ(m->statTitle[0], "s0");
    EXPECT_EQ(m->hudText, "H");
    EXPECT_EQ(m->rewardRate, 0.25f);
    EXPECT_EQ(m->rewardCap, 300);
    for (int t = 3; t <= 6; ++t) {
        const SkinData* s = row<SkinData>(t, 0);
        EXPECT_EQ(s->order, 4);
        EXPECT_EQ(s->priceType, 3);
        EXPECT_EQ(s->price, 50);
        EXPECT_EQ(s->headHeight, 42);
        // A negative value comes through as it is, so -1 is inside the range of this field.
        EXPECT_EQ(s->bodyFrames, -1);
        EXPECT_EQ(s->offer, 2);
    }
    EXPECT_EQ(row<TextData>(7, 1)->text, "Ace");
    const VirusData* v = row<VirusData>(8, 0);
    EXPECT_EQ(v->growLimit, 30);
    EXPECT_EQ(v->splitTime, 12);
    EXPECT_EQ(v->fogTime[1], 0.5f);
    EXPECT_EQ(v->foodRate, 0.8f);
    EXPECT_EQ(v->rivalCount, 3);
    EXPECT_EQ(v->reward, 2);
    EXPECT_EQ(row<DiffData>(9, 0)->rows, 6);
    EXPECT_EQ(row<DiffData>(9, 0)->cols, 11);
    EXPECT_EQ(row<DiffData>(9, 0)->kinds, -1);
    EXPECT_EQ(row<DiffData>(9, 0)->time, 90.0f);
    EXPECT_EQ(row<VipData>(10, 1)->progNeed, 5);
    EXPECT_EQ(row<EventData>(11, 0)->target, 5);
    EXPECT_EQ(row<EventData>(11, 0)->texts[4], "e");
    EXPECT_EQ(row<EventData>(11, 0)->unused[3], 4);
    EXPECT_EQ(row<FruitLvData>(12, 1)->targetScore, 30);
    EXPECT_EQ(row<DifferencesLvData>(13, 0)->firstSpot, 4);
    EXPECT_EQ(row<DifferencesLvData>(13, 0)->reward, 120);
}

// A file that does not decode into whole rows counts as missing: no row of it is kept, and one
// line names it, however often the tables are loaded.
TEST_F(GCTest, ATableNotInWholeRowsIsEmptyAndNamedOnce) {
    // The tail is added after one whole record, so each file starts with a good row that has to be
    // dropped along with the damage.
    struct Damage {
        const char* name;
        Bytes (*tail)(const std::string& file);
    };
    const Damage damages[] = {
        {"a second record cut after its first two fields", [](const std::string&) { return Bytes().i(1).i(2); }},
        {"one byte left over", [](const std::string&) { return Bytes().raw({7}); }},
        {"a second record cut inside a string",
         [](const std::string& file) {
             Bytes b = wholeRecord(file);
             // The name record is 4 bytes of number plus "Ace" and its zero, 8 in all. Half of
             // that would end before the string, so 6 is used to keep two letters. The other
             // records are cut at half their length, which leaves each of them incomplete.
             b.v.resize(file == "name_snake.bin" ? 6 : b.v.size() / 2);   // "Ac" of "Ace", no NUL
             return b;
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        for (int t = 0; t < G_GC::CFG_CNT; ++t) {
            const std::string file = G_GC::getFileName(t);
            Bytes b = wholeRecord(file);
            const Bytes tail = d.tail(file);
            b.v.insert(b.v.end(), tail.v.begin(), tail.v.end());
            put(file.c_str(), b);
        }
        G_GC* gc = G_GC::getShared();
        eng::clearLog();
        // Loaded twice on purpose: the second load must add neither rows nor another log line.
        gc->load();
        gc->load();
        for (int t = 0; t < G_GC::CFG_CNT; ++t) {
            const std::string file = G_GC::getFileName(t);
            EXPECT_EQ(gc->getCnt(t), 0) << file;
            int lines = 0;
            // Each comparison adds 0 or 1, so this counts the exact matches.
            for (const std::string& l : eng::logLines()) lines += l == "G_GC: table data/" + file + " damaged";
            EXPECT_EQ(lines, 1) << file;
        }
        // Drops the shared tables together with their memory of what was already logged. Without
        // it the next kind of damage would log nothing, and the expected single line would be
        // missing.
        G_SharedPool::releaseShared();
    }
}

// Values that size work are held to their ranges as they are read; each table with a held value
// logs one line naming it and the first such field.
TEST_F(GCTest, ValuesOutsideTheirRangesAreHeldAndLoggedOncePerTable) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    Bytes virus;
    // Three rows that differ only in the rival count: one above the range, one below and one
    // inside, read back as 15, 0 and 7. The other fields are out of range in each row, yet the
    // table may log one line only.
    for (int rival : {INT_MAX, -5, 7}) {
        virus.i(0).i(INT_MAX).i(INT_MIN).i(INT_MAX).i(1 << 30).i(-3).i(INT_MAX).i(INT_MAX).f(inf).f(nan).f(1e30f)
            .i(rival).i(0).i(0);
    }
    put("virus_snake.bin", virus);
    // The first row breaks the range of each field after the number; the second is valid, with a
    // time of -1.
    put("diff_pair.bin", Bytes().i(0).i(INT_MAX).i(-4).i(INT_MIN).f(nan).i(0).i(3).i(4).i(2).f(-1.0f));
    put("differences_level0.bin", Bytes().i(0).i(1).i(INT_MAX).i(INT_MAX).i(0).i(0).i(0).i(1).i(10).i(9).i(0).i(0));
    put("mode.bin", Bytes().i(0).i(INT_MAX).i(0).s("").s("").s("").i(0).i(0).i(0).i(0).i(INT_MIN).s("").s("").s("")
                        .s("").s("").s("").f(nan).i(-1));
    put("skin_snake.bin", Bytes().i(0).i(0).s("").i(0).i(INT_MIN).i(INT_MAX).i(INT_MIN).i(0));
    // A table with nothing to hold, to show that the line is not logged for good values.
    put("vip.bin", Bytes().i(0).i(5).i(100).i(1));   // inside: no line
    eng::clearLog();
    G_GC::getShared()->load();

    const VirusData* v = row<VirusData>(G_GC::CFG_VIRUS_SNAKE, 0);
    EXPECT_EQ(v->growLimit, 500);
    EXPECT_EQ(v->virusMass, 0);
    EXPECT_EQ(v->virusCount, 100);
    EXPECT_EQ(v->splitCount, 10);
    EXPECT_EQ(v->splitTime, 0);
    EXPECT_EQ(v->shrinkSpeed, 1000);
    EXPECT_EQ(v->fogDamage, 100);
    EXPECT_EQ(v->fogTime[0], 3600.0f);
    // NaN compares false with any bound, so it needs handling of its own; it ends at the low end
    // of the range, here 0 and for the pair table's time -1.
    EXPECT_EQ(v->fogTime[1], 0.0f);
    EXPECT_EQ(v->foodRate, 10.0f);
    EXPECT_EQ(v->rivalCount, 15);
    EXPECT_EQ(row<VirusData>(G_GC::CFG_VIRUS_SNAKE, 1)->rivalCount, 0);
    EXPECT_EQ(row<VirusData>(G_GC::CFG_VIRUS_SNAKE, 2)->rivalCount, 7);
    const DiffData* d = row<DiffData>(G_GC::CFG_DIFF_PAIR, 0);
    EXPECT_EQ(d->rows, 6);
    EXPECT_EQ(d->cols, 0);
    EXPECT_EQ(d->kinds, -1);
    EXPECT_EQ(d->time, -1.0f);
    EXPECT_EQ(row<DiffData>(G_GC::CFG_DIFF_PAIR, 1)->time, -1.0f);   // below 0: no clock, kept
    const DifferencesLvData* l = row<DifferencesLvData>(G_GC::CFG_DIFFERENCES_LV, 0);
    // The first spot is held to 13, which leaves no room for differences, so the count becomes 0
    // although INT_MAX was given.
    EXPECT_EQ(l->firstSpot, 13);
    EXPECT_EQ(l->diffCount, 0);
    EXPECT_EQ(row<DifferencesLvData>(G_GC::CFG_DIFFERENCES_LV, 1)->firstSpot, 10);
    // The count is limited by where it starts: from spot 10 only 13 - 10 = 3 remain, so 9 is held
    // to 3.
    EXPECT_EQ(row<DifferencesLvData>(G_GC::CFG_DIFFERENCES_LV, 1)->diffCount, 3);
    const ModeData* m = row<ModeData>(G_GC::CFG_MODE, 0);
    EXPECT_EQ(m->tab, 9);
    EXPECT_EQ(m->timeLimit, 0);
    EXPECT_EQ(m->rewardRate, 0.0f);
    EXPECT_EQ(m->rewardCap, 0);
    EXPECT_EQ(row<SkinData>(G_GC::CFG_SKIN_SNAKE, 0)->price, 0);   // still free, and never negated past INT_MAX
    EXPECT_EQ(row<SkinData>(G_GC::CFG_SKIN_SNAKE, 0)->headHeight, 1000);
    EXPECT_EQ(row<SkinData>(G_GC::CFG_SKIN_SNAKE, 0)->bodyFrames, -1);

    // Matches only the start of the line up to "row ", so a second held field or row in the same
    // table would raise the count above 1.
    for (const char* file : {"virus_snake.bin", "diff_pair.bin", "differences_level0.bin", "mode.bin", "skin_snake.bin",
                             "vip.bin"}) {
        int lines = 0;
        for (const std::string& line : eng::logLines())
            lines += line.rfind(std::string("G_GC: table data/") + file + " row ", 0) == 0;
        EXPECT_EQ(lines, std::string(file) == "vip.bin" ? 0 : 1) << file;
    }
    // growLimit is the first field out of range in row 0. INT_MAX, 2147483647, is printed with six
    // significant digits.
    EXPECT_NE(std::find(eng::logLines().begin(), eng::logLines().end(),
                        "G_GC: table data/virus_snake.bin row 0 growLimit 2.14748e+09 held to 500"),
              eng::logLines().end());
}

// An empty file and a missing one give the same result, a count of 0.
TEST_F(GCTest, MissingOrEmptyTablesAreEmptyAndRowsAreCountedFrom0) {
    put("vip.bin", Bytes());
    Bytes mode;
    // The stored numbers run down from 100 while the order field runs up from 0, so a lookup by
    // stored number could not pass for a lookup by position: row 5 has id 95.
    for (int r = 0; r < 6; ++r)
        mode.i(100 - r).i(0).i(r).s("M").s("").s("").i(0).i(0).i(0).i(0).i(0).s("").s("").s("").s("").s("").s("")
            .f(0).i(r * 10);
    put("mode.bin", mode);
    G_GC* gc = G_GC::getShared();
    gc->load();
    EXPECT_EQ(gc->getCnt(G_GC::CFG_VIP), 0);
    EXPECT_EQ(gc->getCnt(G_GC::CFG_ACHI), 0);
    // A table number that does not exist counts as empty too.
    EXPECT_EQ(gc->getCnt(99), 0);
    EXPECT_EQ(row<ModeData>(2, 5)->order, 5);
    EXPECT_EQ(row<ModeData>(2, 5)->id, 95);
    gc->load();
    // 6 rows from each load. Callers that want a reload without doubled rows have to unload first.
    EXPECT_EQ(gc->getCnt(G_GC::CFG_MODE), 12) << "a second load appends the rows again";
    gc->unload();
    EXPECT_EQ(gc->getCnt(G_GC::CFG_MODE), 0);
}

TEST_F(GCTest, RowsOutsideATableGiveADefaultRecordAndLogOnce) {
    put("vip.bin", Bytes().i(0).i(5).i(100).i(1));
    G_GC* gc = G_GC::getShared();
    gc->load();
    eng::clearLog();
    // Just below the table, just past its only row, and far outside.
    for (int r : {-1, 1, 5000}) {
        const VipData* v = row<VipData>(G_GC::CFG_VIP, r);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->progNeed, 0);
    }
    // This table has no file at all, and a row lookup still gives a usable default record with its
    // text empty.
    const ModeData* m = row<ModeData>(G_GC::CFG_MODE, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->unlockKind, 0);
    EXPECT_EQ(m->menuTitle, "");
    // A wrong table number has no record type to make a default from, so it gives null, unlike a
    // wrong row. Callers have to check for it.
    EXPECT_EQ(gc->get(14, 0), nullptr);
    EXPECT_EQ(gc->get(-1, 0), nullptr);
    int vipLines = 0;
    for (const std::string& l : eng::logLines()) vipLines += l.find("table 10") != std::string::npos;
    // Three failed lookups in the same table share one line.
    EXPECT_EQ(vipLines, 1);
    // The failed lookups leave the real row as it was.
    EXPECT_EQ(row<VipData>(G_GC::CFG_VIP, 0)->progNeed, 5);
}

// A table of more rows than any game uses keeps its first 1024, with one line naming it.
TEST_F(GCTest, ATableKeepsAtMost1024RowsALoad) {
    Bytes names;
    // Each name carries its row number, so the checks can tell which rows were kept.
    for (int r = 0; r < 5000; ++r) names.i(r).s("N" + std::to_string(r));
    put("name_snake.bin", names);
    put("vip.bin", Bytes().i(0).i(5).i(100).i(1));
    eng::clearLog();
    G_GC* gc = G_GC::getShared();
    gc->load();
    gc->load();
    // The limit applies to each load and not to the total: 1024 + 1024 = 2048.
    EXPECT_EQ(gc->getCnt(G_GC::CFG_NAME_SNAKE), 2048);
    // The last row kept from the first load; the rows from 1024 on in the file are dropped.
    EXPECT_EQ(row<TextData>(G_GC::CFG_NAME_SNAKE, 1023)->text, "N1023");
    EXPECT_EQ(row<TextData>(G_GC::CFG_NAME_SNAKE, 1024)->text, "N0") << "the second load's rows follow";
    // The small table beside it is not affected and grows by one row a load.
    EXPECT_EQ(gc->getCnt(G_GC::CFG_VIP), 2);
    int lines = 0;
    for (const std::string& line : eng::logLines()) lines += line == "G_GC: table data/name_snake.bin cut to 1024 rows";
    // Both loads were cut, but the file is named only the first time.
    EXPECT_EQ(lines, 1);
}

}  // namespace
