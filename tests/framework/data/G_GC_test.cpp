#include "framework/data/G_GC.h"

#include "eng/Log.h"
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

class GCTest : public ::testing::Test {
protected:
    void SetUp() override {
        res = tmp.path();
        eng::Files::shared()->setResourceRoot(res);
        eng::Files::shared()->createDirectory(res + "data");
    }
    eng::testing::TempDir tmp;
    void put(const char* file, const Bytes& b) { datatest::writeFile(res + "data/" + file, b.v); }
    template <class T>
    const T* row(int table, int r) {
        return static_cast<const T*>(G_GC::getShared()->get(table, r));
    }
    std::string res;
};

// One record of every table in its layout, then a second record cut short: it is kept zero-filled.
TEST_F(GCTest, EveryTableIsReadInItsLayoutIncludingACutShortLastRecord) {
    put("achi.bin", Bytes().i(9).i(2).s("|5|").s("ic").s("T").s("u").s("D").i(50).i(0).i(75).i(1).i(3));
    put("daily.bin", Bytes().i(0).i(4).s("a").s("b").i(3).i(1).i(200).i(1).s("x"));
    Bytes mode;
    mode.i(0).i(1).i(7).s("N").s("P").s("C").i(3).i(8).i(8).i(8).i(180).s("M").s("p0").s("p1").s("s0").s("s1")
        .s("H").f(0.25f).i(300);
    mode.i(1).i(2);
    put("mode.bin", mode);
    for (const char* f : {"skin_snake.bin", "skin_sword.bin", "skin_pair.bin", "skin_car.bin"})
        put(f, Bytes().i(0).i(4).s("S").i(3).i(50).i(42).i(-1).i(2).i(1).raw({0, 0}));
    put("name_snake.bin", Bytes().i(0).s("Ace").i(1));
    put("virus_snake.bin",
        Bytes().i(0).i(30).i(20).i(1).i(2).i(12).i(4).i(1).f(5.0f).f(0.5f).f(0.8f).i(3).i(4).i(2).i(1));
    put("diff_pair.bin", Bytes().i(0).i(6).i(11).i(-1).f(90.0f).i(1).i(2));
    put("vip.bin", Bytes().i(0).i(5).i(100).i(1).raw({7}));
    put("event.bin", Bytes().i(0).i(3).s("a").s("b").s("c").s("d").s("e").i(5).i(1).i(2).i(3).i(4).i(1).i(6));
    put("friut_level0.bin", Bytes().i(0).i(30).i(5).i(0).i(1).i(50));
    put("differences_level0.bin", Bytes().i(0).i(2).i(4).i(3).i(1).i(120).i(1).i(3));
    G_GC* gc = G_GC::getShared();
    gc->load();
    for (int t = 0; t < G_GC::CFG_CNT; ++t) EXPECT_EQ(gc->getCnt(t), 2) << G_GC::getFileName(t);

    const AchiData* a = row<AchiData>(0, 0);
    EXPECT_EQ(a->group, 2);
    EXPECT_EQ(a->gotoModes, "|5|");
    EXPECT_EQ(a->desc, "D");
    EXPECT_EQ(a->target, 50);
    EXPECT_EQ(a->reward, 75);
    EXPECT_EQ(row<AchiData>(0, 1)->group, 3);
    EXPECT_EQ(row<AchiData>(0, 1)->icon, "");
    EXPECT_EQ(row<DailyData>(1, 0)->reward, 200);
    const ModeData* m = row<ModeData>(2, 0);
    EXPECT_EQ(m->order, 7);
    EXPECT_EQ(m->cardImage, "C");
    EXPECT_EQ(m->unlockKind, 3);
    EXPECT_EQ(m->timeLimit, 180);
    EXPECT_EQ(m->prepTitle[1], "p1");
    EXPECT_EQ(m->statTitle[0], "s0");
    EXPECT_EQ(m->hudText, "H");
    EXPECT_EQ(m->rewardRate, 0.25f);
    EXPECT_EQ(m->rewardCap, 300);
    EXPECT_EQ(row<ModeData>(2, 1)->tab, 2);
    EXPECT_EQ(row<ModeData>(2, 1)->rewardCap, 0);
    for (int t = 3; t <= 6; ++t) {
        const SkinData* s = row<SkinData>(t, 0);
        EXPECT_EQ(s->priceType, 3);
        EXPECT_EQ(s->price, 50);
        EXPECT_EQ(s->bodyFrames, -1);
        EXPECT_EQ(s->offer, 2);
        EXPECT_EQ(row<SkinData>(t, 1)->id, 1);
        EXPECT_EQ(row<SkinData>(t, 1)->order, 0);
    }
    EXPECT_EQ(row<TextData>(7, 0)->text, "Ace");
    EXPECT_EQ(row<TextData>(7, 1)->text, "");   // one int and no string
    const VirusData* v = row<VirusData>(8, 0);
    EXPECT_EQ(v->fogTime[1], 0.5f);
    EXPECT_EQ(v->foodRate, 0.8f);
    EXPECT_EQ(v->rivalCount, 3);
    EXPECT_EQ(v->reward, 2);
    EXPECT_EQ(row<DiffData>(9, 0)->kinds, -1);
    EXPECT_EQ(row<DiffData>(9, 0)->time, 90.0f);
    EXPECT_EQ(row<VipData>(10, 1)->progNeed, 0);   // a trailing single byte: one more all-zero record
    EXPECT_EQ(row<EventData>(11, 0)->target, 5);
    EXPECT_EQ(row<EventData>(11, 0)->texts[4], "e");
    EXPECT_EQ(row<EventData>(11, 0)->unused[3], 4);
    EXPECT_EQ(row<FruitLvData>(12, 1)->targetScore, 50);
    EXPECT_EQ(row<DifferencesLvData>(13, 0)->reward, 120);
    EXPECT_EQ(row<DifferencesLvData>(13, 1)->firstSpot, 0);
}

TEST_F(GCTest, MissingOrEmptyTablesAreEmptyAndRowsAreCountedFrom0) {
    put("vip.bin", Bytes());
    Bytes mode;
    for (int r = 0; r < 6; ++r)
        mode.i(100 - r).i(0).i(r).s("M").s("").s("").i(0).i(0).i(0).i(0).i(0).s("").s("").s("").s("").s("").s("")
            .f(0).i(r * 10);
    put("mode.bin", mode);
    G_GC* gc = G_GC::getShared();
    gc->load();
    EXPECT_EQ(gc->getCnt(G_GC::CFG_VIP), 0);
    EXPECT_EQ(gc->getCnt(G_GC::CFG_ACHI), 0);
    EXPECT_EQ(gc->getCnt(99), 0);
    EXPECT_EQ(row<ModeData>(2, 5)->order, 5);
    EXPECT_EQ(row<ModeData>(2, 5)->id, 95);
    gc->load();
    EXPECT_EQ(gc->getCnt(G_GC::CFG_MODE), 12) << "a second load appends the rows again";
    gc->unload();
    EXPECT_EQ(gc->getCnt(G_GC::CFG_MODE), 0);
}

TEST_F(GCTest, RowsOutsideATableGiveADefaultRecordAndLogOnce) {
    put("vip.bin", Bytes().i(0).i(5).i(100).i(1));
    G_GC* gc = G_GC::getShared();
    gc->load();
    eng::clearLog();
    for (int r : {-1, 1, 5000}) {
        const VipData* v = row<VipData>(G_GC::CFG_VIP, r);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->progNeed, 0);
    }
    const ModeData* m = row<ModeData>(G_GC::CFG_MODE, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->unlockKind, 0);
    EXPECT_EQ(m->menuTitle, "");
    EXPECT_EQ(gc->get(14, 0), nullptr);
    EXPECT_EQ(gc->get(-1, 0), nullptr);
    int vipLines = 0;
    for (const std::string& l : eng::logLines()) vipLines += l.find("table 10") != std::string::npos;
    EXPECT_EQ(vipLines, 1);
    EXPECT_EQ(row<VipData>(G_GC::CFG_VIP, 0)->progNeed, 5);
}

}  // namespace
