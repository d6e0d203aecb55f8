/*
 * Checks the skin records of snake, pair, sword and car: which skins are owned, which one is
 * chosen, and what reaches the file. A fresh record takes its skin count and free skins from the
 * matching table in G_GC at construction, so a test that changes or unloads tables must do it
 * before making the record. On load the table's count applies when there is a table, and the
 * stored count when there is none. Setters save by themselves, which the tests detect by looking
 * for the file.
 */
#include "framework/data/G_GDSkin.h"

#include "framework/data/DataFixture.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

// The helper gives two tests the same starting file. It has to run while the snake table is
// loaded, because an index outside the record's count is ignored.
class GDSkinTest : public datatest::DataFixture {
protected:
    // The file of a snake record with skins 7 and 20 bought, skin 20 chosen and level 1.
    std::vector<uint8_t> snakeWithTwoBought() {
        G_GDSnake s;
        s.doSkinGot(7);
        s.doSkinGot(20);
        s.setSkin(20);
        s.addLv(0);
        return bytesOf(s);
    }
};

TEST_F(GDSkinTest, FreshRecordsOwnTheFreeSkinsAndFileSizes) {
    G_GDSnake snake;
    G_GDPair pair;
    G_GDSword sword;
    G_GDCar car;
    EXPECT_EQ(snake.getCount(), 21);   // the enemy row is left out
    EXPECT_TRUE(snake.isOwned(0));
    EXPECT_TRUE(snake.isOwned(1));
    EXPECT_FALSE(snake.isOwned(2));
    EXPECT_FALSE(snake.isOwned(7));   // not for sale, price 0: not free
    EXPECT_EQ(pair.getCount(), 2);
    EXPECT_TRUE(pair.isOwned(0));
    EXPECT_FALSE(pair.isOwned(1));
    // Each file has three leading ints and one int per skin, and the snake adds its level: 4 * (3
    // + 21 + 1) = 100. The pair has 4 * (3 + 2) = 20, sword and car 4 * (3 + 6) = 36.
    EXPECT_EQ(bytesOf(snake).size(), 100u);
    EXPECT_EQ(bytesOf(pair).size(), 20u);
    EXPECT_EQ(bytesOf(sword).size(), 36u);
    EXPECT_EQ(bytesOf(car).size(), 36u);
}

TEST_F(GDSkinTest, FreeRowsOfAPairTableAreOwned) {
    // A pair table whose rows 0 and 2 are free.
    std::string res = tempDir();
    eng::Files::shared()->createDirectory(res + "data");
    Bytes t;
    for (int r = 0; r < 3; ++r) t.i(r).i(r).s("p").i(r == 1 ? 0 : 0).i(r == 1 ? 500 : 0).i(0).i(0).i(0);
    datatest::writeFile(res + "data/skin_pair.bin", t.v);
    // The new root must be set before the table is read, and the old tables dropped first, so that
    // the record made afterwards sees the three rows written above.
    eng::Files::shared()->setResourceRoot(res);
    G_GC::getShared()->unload();
    G_GC::getShared()->load_skin(G_GC::CFG_SKIN_PAIR);
    G_GDPair pair;
    EXPECT_TRUE(pair.isOwned(0));
    EXPECT_FALSE(pair.isOwned(1));
    EXPECT_TRUE(pair.isOwned(2));
}

TEST_F(GDSkinTest, SelectingAndGettingSkins) {
    G_GDSnake s;
    s.setSkin(3);
    EXPECT_EQ(s.m_skin, 3);
    ASSERT_TRUE(datatest::fileExists(s.getFilePath()));
    // With the file removed, its return would reveal a save, so the steps below can show that they
    // write nothing.
    std::remove(s.getFilePath().c_str());
    s.setSkin(3);
    EXPECT_FALSE(datatest::fileExists(s.getFilePath())) << "the same skin again saves nothing";
    s.doSkinGot(0);
    EXPECT_FALSE(datatest::fileExists(s.getFilePath())) << "skin 0 is always owned";
    // 21 is the first index past the snake's 21 skins. Bad indexes change neither the choice nor
    // the file.
    for (int bad : {-1, 21, 1000}) {
        s.setSkin(bad);
        s.doSkinGot(bad);
        EXPECT_FALSE(s.isOwned(bad));
    }
    EXPECT_EQ(s.m_skin, 3);
    EXPECT_FALSE(datatest::fileExists(s.getFilePath()));
    s.doSkinGot(20);
    EXPECT_TRUE(s.isOwned(20));
    s.addLv(0);
    // Each call raises the level by one and saves, so the second record reads level 2 without an
    // explicit save here.
    s.addLv(0);
    G_GDSnake back;
    EXPECT_FALSE(back.load());
    EXPECT_EQ(back.m_level, 2);
    EXPECT_EQ(back.m_skin, 3);
    EXPECT_TRUE(back.isOwned(20));
}

TEST_F(GDSkinTest, StoredCountsLargerOrSmallerThanTheTable) {
    G_GDSnake s;
    Bytes f;
    f.i(2).i(5).i(30);
    // The nine flags beyond the table hold 7 and the level after them is 4. A loader that stopped
    // after 21 flags would take 7 as the level.
    for (int i = 0; i < 30; ++i) f.i(i < 21 ? 1 : 7);
    f.i(4);
    putSave(s, f.v);
    EXPECT_FALSE(s.load());
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(s.isOwned(i)) << i;
    EXPECT_EQ(s.m_level, 4);
    EXPECT_EQ(s.m_skin, 5);

    G_GDSword w;
    // Two flags are stored for a table of six rows. The remaining four skins keep their fresh
    // state, so skin 2 stays unowned.
    putSave(w, Bytes().i(1).i(1).i(2).i(1).i(1).v);   // the table gained rows since
    EXPECT_FALSE(w.load());
    EXPECT_TRUE(w.isOwned(1));
    EXPECT_FALSE(w.isOwned(2));
    EXPECT_EQ(w.getCount(), 6);
}

TEST_F(GDSkinTest, Format1SnakeHasNoLevelAndABadSkinIndexBecomes0) {
    G_GDSnake s;
    Bytes f;
    f.i(1).i(99).i(21);
    // The file ends after the flags, so the level has to stay 0 instead of being read.
    for (int i = 0; i < 21; ++i) f.i(1);
    putSave(s, f.v);
    EXPECT_FALSE(s.load());
    EXPECT_EQ(s.m_level, 0);
    EXPECT_EQ(s.m_skin, 0);
    EXPECT_TRUE(s.isOwned(15));
}

TEST_F(GDSkinTest, TheCarStreakIsNeverSaved) {
    G_GDCar a;
    a.m_winStreak = 5;
    // Getting the skin writes the file while the streak is 5. Skin 2 in the second record proves
    // that the file was read, and the streak of 0 that it was not in it.
    a.doSkinGot(2);
    G_GDCar b;
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.m_winStreak, 0);
    EXPECT_TRUE(b.isOwned(2));
}

TEST_F(GDSkinTest, AMissingTableGivesAnEmptyRecord) {
    G_GC::getShared()->unload();
    G_GDSnake s;
    G_GDCar c;
    EXPECT_EQ(s.getCount(), 0);
    EXPECT_EQ(c.getCount(), 0);
    EXPECT_FALSE(s.isOwned(0));
    s.doSkinGot(0);
    s.setSkin(0);
    // With no skins there are four ints left: format, chosen skin, a count of 0 and the level.
    EXPECT_EQ(bytesOf(s).size(), 16u);
}

TEST_F(GDSkinTest, AMissingTableKeepsEveryStoredSkinAndTheFileLength) {
    const std::vector<uint8_t> snakeFile = snakeWithTwoBought();
    std::vector<uint8_t> pairFile;
    {
        G_GDPair p;
        p.doSkinGot(3);
        pairFile = bytesOf(p);
    }
    ASSERT_EQ(snakeFile.size(), 100u);
    G_GC::getShared()->unload();   // the tables are gone at the next start

    G_GDSnake s;
    G_GDPair p;
    EXPECT_FALSE(s.load());
    EXPECT_FALSE(p.load());
    EXPECT_EQ(s.getCount(), 21);
    EXPECT_TRUE(s.isOwned(7));
    EXPECT_TRUE(s.isOwned(20));
    EXPECT_EQ(s.m_skin, 20);
    EXPECT_EQ(s.m_level, 1);
    EXPECT_EQ(bytesOf(s), snakeFile);
    EXPECT_EQ(bytesOf(p), pairFile);

    // A damaged file still resets the record, to what the (missing) table allows.
    std::vector<uint8_t> cut(snakeFile.begin(), snakeFile.end() - 6);
    // Six bytes fewer remove the level and half of the last flag. The load still returns false,
    // because the file did open, but the stored skins are given up.
    putSave(s, cut);
    EXPECT_FALSE(s.load());
    EXPECT_EQ(s.getCount(), 0);
}

// A skin table cut short at the next start counts as missing, so the record keeps every stored
// skin; a record made before the tables were read takes its count from them when it loads.
TEST_F(GDSkinTest, ACutTableOrARecordMadeBeforeTheTablesKeepsEveryStoredSkin) {
    const std::vector<uint8_t> snakeFile = snakeWithTwoBought();
    ASSERT_EQ(snakeFile.size(), 100u);

    const std::string res = tempDir();
    eng::Files::shared()->createDirectory(res + "data");
    const std::vector<uint8_t> table = datatest::readFile(TAZZLE_RES_DIR "/data/skin_snake.bin");
    datatest::writeFile(res + "data/skin_snake.bin", std::vector<uint8_t>(table.begin(), table.begin() + table.size() / 2));
    G_GC::getShared()->unload();
    eng::Files::shared()->setResourceRoot(res);
    G_GC::getShared()->load();
    // Half a table gives no rows at all, so a record never sees a partial count.
    EXPECT_EQ(G_GC::getShared()->getCnt(G_GC::CFG_SKIN_SNAKE), 0);
    {
        G_GDSnake s;
        EXPECT_FALSE(s.load());
        EXPECT_EQ(s.getCount(), 21);
        EXPECT_EQ(s.m_skin, 20);
        EXPECT_EQ(bytesOf(s), snakeFile);
    }

    G_GDSnake early;   // no tables yet
    EXPECT_EQ(early.getCount(), 0);
    // Same order as above: drop the cut table, point to the full resources, then read. The record
    // itself is not made again, so load must pick up the new count of 21.
    G_GC::getShared()->unload();
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    G_GC::getShared()->load();
    EXPECT_FALSE(early.load());
    EXPECT_EQ(early.getCount(), 21);
    EXPECT_TRUE(early.isOwned(1));
    EXPECT_TRUE(early.isOwned(7));
    EXPECT_TRUE(early.isOwned(20));
    EXPECT_EQ(early.m_skin, 20);
    EXPECT_EQ(early.m_level, 1);
    EXPECT_EQ(bytesOf(early), snakeFile);
}

}  // namespace
