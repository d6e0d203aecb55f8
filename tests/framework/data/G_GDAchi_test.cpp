/*
 * Checks the achievement record: values held between 0 and a table target, claims that pay gold
 * once, the badge and the save layout. The fixture loads the shared records with no files present,
 * so the purse starts at 300 and a claim shows up in the base record's m_money. Saving is judged
 * by whether the file exists.
 */
#include "framework/data/G_GDAchi.h"

#include "framework/data/DataFixture.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

class GDAchiTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        G_GD::getShared()->load(G_GD::GD_CNT);   // as at loading: no files yet
    }
    G_GDAchi* achi() { return G_GD::getShared()->getAchi(); }
    G_GDBase* base() { return G_GD::getShared()->getBase(); }
};

TEST_F(GDAchiTest, ValuesClampToTheTargetAndSaveOnlyOnChange) {
    G_GDAchi* a = achi();
    int target = 0;
    a->getProg(ACHI_REVIVE_1, &target);
    ASSERT_EQ(target, 10);
    a->setValue(ACHI_REVIVE_1, 8, false);
    // 8 + 5 is 13, cut to the target 10; the value changed, so a file is written. It is removed
    // below so that the next add, which stays at 10, can show that an unchanged value writes
    // nothing.
    EXPECT_EQ(a->addValue(ACHI_REVIVE_1, 5, true), 10);
    ASSERT_TRUE(datatest::fileExists(a->getFilePath()));
    std::remove(a->getFilePath().c_str());
    EXPECT_EQ(a->addValue(ACHI_REVIVE_1, 1, true), 10);
    EXPECT_FALSE(datatest::fileExists(a->getFilePath()));
    EXPECT_TRUE(a->isCompleted(ACHI_REVIVE_1));
    EXPECT_FLOAT_EQ(a->getProg(ACHI_REVIVE_1), 1.0f);
    EXPECT_EQ(a->setValue(ACHI_REVIVE_0, -3, true), 0);
    a->setValue(ACHI_CUT_0, 25, false);
    EXPECT_FLOAT_EQ(a->getProg(ACHI_CUT_0), 0.5f);
    // 25 + INT32_MAX does not fit in an int; a sum that wrapped negative would end at 0 instead of
    // 50.
    EXPECT_EQ(a->addValue(ACHI_CUT_0, INT32_MAX, false), 50);
}

TEST_F(GDAchiTest, ClaimingPaysOnceAndOnlyGold) {
    G_GDAchi* a = achi();
    ASSERT_EQ(base()->m_money[0], 300);
    // The second argument multiplies the reward: 300 + 75 * 2 = 450.
    a->doFinished(ACHI_VIRUS_0, 2.0f);   // reward 75 of type 0
    EXPECT_EQ(base()->m_money[0], 450);
    EXPECT_TRUE(a->isClaimed(ACHI_VIRUS_0));
    a->doFinished(ACHI_VIRUS_0, 2.0f);
    EXPECT_EQ(base()->m_money[0], 450);
    a->doFinished(ACHI_LOGIN_1, 1.0f);   // type 1: claimed, pays nothing
    EXPECT_TRUE(a->isClaimed(ACHI_LOGIN_1));
    EXPECT_EQ(base()->m_money[0], 450);
    // A second record reads the file, which shows that doFinished saved the claim by itself.
    G_GDAchi back;
    EXPECT_FALSE(back.load());
    EXPECT_TRUE(back.isClaimed(ACHI_VIRUS_0));
}

TEST_F(GDAchiTest, NewCompletedBadge) {
    G_GDAchi* a = achi();
    EXPECT_FALSE(a->hasNewCompleted());
    a->setValue(ACHI_TEAMBOSS_0, 1, false);
    EXPECT_TRUE(a->hasNewCompleted());
    a->doFinished(ACHI_TEAMBOSS_0, 1.0f);
    EXPECT_FALSE(a->hasNewCompleted());
}

TEST_F(GDAchiTest, IdsOutsideTheTableDoNothing) {
    G_GDAchi* a = achi();
    // Ids run from 0 to 46. Comparing the whole serialized record catches a stray write to a
    // neighbouring slot.
    std::vector<uint8_t> before = bytesOf(*a);
    for (int id : {-1, 47, 1000}) {
        EXPECT_EQ(a->setValue(id, 5, true), 0);
        EXPECT_EQ(a->addValue(id, 5, true), 0);
        EXPECT_FALSE(a->isCompleted(id));
        EXPECT_EQ(a->getProg(id), 0.0f);
        a->doFinished(id, 1.0f);
    }
    EXPECT_EQ(bytesOf(*a), before);
    EXPECT_EQ(base()->m_money[0], 300);
}

TEST_F(GDAchiTest, ZeroTargetsCountAsComplete) {
    std::string res = tempDir();
    eng::Files::shared()->createDirectory(res + "data");
    datatest::writeFile(res + "data/achi.bin",
                        Bytes().i(0).i(1).s("-").s("i").s("t").s("-").s("d").i(0).i(0).i(10).v);
    eng::Files::shared()->setResourceRoot(res);
    G_GC::getShared()->unload();
    G_GC::getShared()->load_achi();
    G_GDAchi a;
    EXPECT_TRUE(a.isCompleted(0));
    EXPECT_EQ(a.getProg(0), 1.0f);
    EXPECT_EQ(a.addValue(0, 5, false), 0);
    EXPECT_FALSE(a.isCompleted(1));   // no row
}

TEST_F(GDAchiTest, FileLayoutAndExtraPairs) {
    G_GDAchi a;
    a.setValue(46, 2, false);
    std::vector<uint8_t> bytes = bytesOf(a);
    // Version and count take 8 bytes, then come 47 pairs of an int and a flag: 8 + 47 * 5 = 243.
    // Ints are big-endian, so + 3 reaches the low byte.
    ASSERT_EQ(bytes.size(), 243u);
    EXPECT_EQ(bytes[8 + 5 * 46 + 3], 2);
    Bytes f;
    f.i(1).i(50);
    // Pairs 47 to 49 have no slot and must not spoil the ones before them.
    for (int k = 0; k < 50; ++k) f.i(k).b(k % 2 == 1);
    putSave(a, f.v);
    EXPECT_FALSE(a.load());
    EXPECT_EQ(a.getValue(46), 46) << "values are not clamped again when loaded";
    EXPECT_TRUE(a.isClaimed(45));
    EXPECT_FALSE(a.isClaimed(44));
}

}  // namespace
