/*
 * Checks the behaviour shared by the save objects and by the G_GD registry that holds one of each
 * progress record. One table of kinds drives the round trip and damaged-file tests, so they cover
 * each type with the same steps. save returns false on success and true on failure, and load
 * returns true when the file cannot be opened. A save goes to a ".tmp" file that then replaces the
 * real one, and is skipped when the file already holds the same bytes. Registry records must be
 * loaded before they may write.
 */
#include "framework/data/G_GD.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <functional>
#include <memory>

#include "eng/Log.h"
#include "framework/data/DataFixture.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDFruit.h"
#include "framework/data/G_GDKnife.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDResConfig.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

// Every save object with a change that makes it differ from its defaults.
struct Kind {
    const char* name;
    // Gives a new object on each call. Objects of one kind share a file path, so what one saves
    // the next one loads.
    std::function<std::unique_ptr<G_GameData>()> make;
    // Must be called with an object from the same row's make, because the rows downcast with an
    // unchecked static_cast.
    std::function<void(G_GameData&)> change;
};

// The table is built on the first call and reused. A new save type needs a row here to be covered
// by the round trip and cut tests. The fruit row changes nothing, so its comparisons run on
// default bytes.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"base", [] { return std::unique_ptr<G_GameData>(new G_GDBase()); },
         [](G_GameData& d) {
             auto& b = static_cast<G_GDBase&>(d);
             b.m_money[0] = 1234;
             b.m_items[8] = 3;
             b.m_reservedList = {"r"};
             b.m_onlineRwdGot[2] = true;
             b.m_hbBalance = 2.5f;
             b.m_antiDate = datatest::kToday;   // an older day would start again at load
             b.m_antiTime = 60;
         }},
        {"mode", [] { return std::unique_ptr<G_GameData>(new G_GDMode()); },
         [](G_GameData& d) {
             auto& m = static_cast<G_GDMode&>(d);
             m.setScore(3, 77);
             m.setTime(9, 40);
             // Written to the field directly, so this change reaches the disk through the test's
             // own save and not through setUnlock.
             m.m_locked[0] = 0;
         }},
        {"snake", [] { return std::unique_ptr<G_GameData>(new G_GDSnake()); },
         [](G_GameData& d) {
             auto& s = static_cast<G_GDSnake&>(d);
             s.m_skin = 4;
             s.m_owned[4] = 1;
             s.m_level = 6;
         }},
        {"fruit", [] { return std::unique_ptr<G_GameData>(new G_GDFruit()); }, [](G_GameData&) {}},
        {"knife", [] { return std::unique_ptr<G_GameData>(new G_GDKnife()); },
         [](G_GameData& d) {
             auto& k = static_cast<G_GDKnife&>(d);
             // Eight different values, so two that swapped places on loading would show in the
             // bytes.
             for (int i = 0; i < 8; ++i) k.m_values[i] = i + 1;
         }},
        {"pair", [] { return std::unique_ptr<G_GameData>(new G_GDPair()); },
         [](G_GameData& d) { static_cast<G_GDPair&>(d).m_owned[1] = 1; }},
        {"sword", [] { return std::unique_ptr<G_GameData>(new G_GDSword()); },
         [](G_GameData& d) {
             static_cast<G_GDSword&>(d).m_skin = 5;
             static_cast<G_GDSword&>(d).m_owned[5] = 1;
         }},
        {"car", [] { return std::unique_ptr<G_GameData>(new G_GDCar()); },
         [](G_GameData& d) { static_cast<G_GDCar&>(d).m_owned[3] = 1; }},
        {"achi", [] { return std::unique_ptr<G_GameData>(new G_GDAchi()); },
         [](G_GameData& d) {
             static_cast<G_GDAchi&>(d).m_values[10] = 4;
             static_cast<G_GDAchi&>(d).m_claimed[46] = true;
         }},
        {"event", [] { return std::unique_ptr<G_GameData>(new G_GDEvent()); },
         [](G_GameData& d) {
             static_cast<G_GDEvent&>(d).m_values[15] = 2;
             static_cast<G_GDEvent&>(d).m_done = true;
         }},
        {"resConfig", [] { return std::unique_ptr<G_GameData>(new G_GDResConfig()); },
         [](G_GameData& d) { static_cast<G_GDResConfig&>(d).m_list = {{"pack_a", 3}, {"pack_b", 1}}; }},
    };
    return k;
}

using GDTest = datatest::DataFixture;

TEST_F(GDTest, EverySaveObjectRoundTrips) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto a = k.make();
        k.change(*a);
        // bytesOf also writes the object to its file, which is what the second object loads below.
        std::vector<uint8_t> saved = bytesOf(*a);
        auto b = k.make();
        EXPECT_FALSE(b->load());
        EXPECT_EQ(bytesOf(*b), saved);
        EXPECT_FALSE(datatest::fileExists(a->getFilePath() + ".tmp"));
    }
}

TEST_F(GDTest, AFileCutAtEveryOffsetLoadsAsDefaults) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        std::vector<uint8_t> defaults = bytesOf(*k.make());
        auto a = k.make();
        k.change(*a);
        std::vector<uint8_t> full = bytesOf(*a);
        // For a snake file of 100 bytes this makes 101, so the loop tries lengths 1 to 99 and 101,
        // and skips 100. Trailing data must be refused just like missing data.
        full.push_back(0);   // and one byte too many
        for (size_t cut = 1; cut <= full.size(); ++cut) {
            if (cut == full.size() - 1) continue;   // the whole file is good
            putSave(*a, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)));
            auto b = k.make();
            // A damaged file still counts as opened, hence false. The reset to defaults is seen in
            // the bytes, not in the return value.
            EXPECT_FALSE(b->load()) << cut;
            ASSERT_EQ(bytesOf(*b), defaults) << "cut at " << cut;
        }
        // An empty file does not open: the object keeps its state.
        putSave(*a, {});
        auto c = k.make();
        k.change(*c);
        std::vector<uint8_t> changed = bytesOf(*c);
        // Emptied again because bytesOf just above wrote the changed object over the file.
        putSave(*a, {});
        EXPECT_TRUE(c->load());
        EXPECT_EQ(bytesOf(*c), changed);
    }
}

TEST_F(GDTest, HugeCountsLoadAsDefaultsWithoutHanging) {
    const int huge = 0x7FFFFFFF;
    G_GDBase base;
    std::vector<uint8_t> goodBase = bytesOf(base);
    // Overwrites four bytes of a default base file, highest byte first, so 0x7FFFFFFF becomes 7F
    // FF FF FF. The offsets used below, 197 and 209, hold for this default layout. A field added
    // before them shifts both counts, and the cases would then patch other data.
    auto patched = [&](size_t off, int v) {
        std::vector<uint8_t> b = goodBase;
        for (int s = 0; s < 4; ++s) b[off + static_cast<size_t>(s)] = static_cast<uint8_t>(uint32_t(v) >> (24 - 8 * s));
        return b;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<G_GameData>()> make;
        std::vector<uint8_t> bytes;
    };
    // Each count claims about two billion entries while a few bytes at most follow it in the
    // hand-made files. A loader that looped or allocated by the count before noticing the end of
    // the file would hang or run out of memory.
    std::vector<Case> cases = {
        {"base list", [] { return std::unique_ptr<G_GameData>(new G_GDBase()); }, patched(197, huge)},
        {"base online flags", [] { return std::unique_ptr<G_GameData>(new G_GDBase()); }, patched(209, huge)},
        {"mode", [] { return std::unique_ptr<G_GameData>(new G_GDMode()); }, Bytes().i(2).i(huge).i(huge).i(0).i(5).v},
        {"mode format 1", [] { return std::unique_ptr<G_GameData>(new G_GDMode()); }, Bytes().i(1).i(huge).i(huge).v},
        {"snake", [] { return std::unique_ptr<G_GameData>(new G_GDSnake()); }, Bytes().i(2).i(0).i(huge).i(1).v},
        {"car", [] { return std::unique_ptr<G_GameData>(new G_GDCar()); }, Bytes().i(1).i(0).i(huge).v},
        {"achi", [] { return std::unique_ptr<G_GameData>(new G_GDAchi()); }, Bytes().i(1).i(huge).i(1).b(true).v},
        {"resConfig", [] { return std::unique_ptr<G_GameData>(new G_GDResConfig()); },
         Bytes().i(1).i(huge).s("a").i(1).s("b").v},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = c.make();
        std::vector<uint8_t> defaults = bytesOf(*d);
        // Has to come after the defaults are taken, since bytesOf writes the file too.
        putSave(*d, c.bytes);
        EXPECT_FALSE(d->load());
        EXPECT_EQ(bytesOf(*d), defaults);
    }
}

TEST_F(GDTest, AFailedSaveLeavesTheOldFile) {
    G_GDBase b;
    b.m_money[0] = 500;
    // Puts the value 500 on the disk, the state that both failed saves must leave untouched.
    std::vector<uint8_t> old = bytesOf(b);
    std::string tmp = b.getFilePath() + ".tmp";

    // A full disk: every write to the temporary file fails.
    ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0);
    b.m_money[0] = 900;
    EXPECT_TRUE(b.save());
    EXPECT_EQ(datatest::readFile(b.getFilePath()), old);
    // The link itself must be gone, as /dev/full exists and would still be found through it. The
    // directory created next also needs the name free.
    EXPECT_FALSE(datatest::fileExists(tmp));

    // The temporary file cannot be created.
    ASSERT_TRUE(eng::Files::shared()->createDirectory(tmp));
    // A directory under the temporary name cannot be opened for writing, so this save fails before
    // the first byte.
    EXPECT_TRUE(b.save());
    EXPECT_EQ(datatest::readFile(b.getFilePath()), old);
    ::rmdir(tmp.c_str());

    // A failure leaves nothing behind that blocks later saves: once the name is free, 900 is
    // written.
    EXPECT_FALSE(b.save());
    G_GDBase back;
    back.load();
    EXPECT_EQ(back.m_money[0], 900);
}

TEST_F(GDTest, AFailedSaveLogsOneLineNamingTheFile) {
    G_GDBase b;
    ASSERT_FALSE(b.save());
    const std::string tmp = b.getFilePath() + ".tmp";
    const std::string line = "save failed: " + b.getFilePath();
    struct Case {
        const char* what;
        // arrange puts an obstacle at the temporary path and undo removes it, so the next case and
        // the final save find the path free.
        std::function<void()> arrange, undo;
    };
    const Case cases[] = {
        {"full disk", [&] { ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0); }, [&] { ::unlink(tmp.c_str()); }},
        {"temporary file cannot be created", [&] { ASSERT_TRUE(eng::Files::shared()->createDirectory(tmp)); },
         [&] { ::rmdir(tmp.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++b.m_money[0];   // bytes the file does not hold yet, so the save has to write
        c.arrange();
        // Cleared right before the save, so the count of one below belongs to this attempt.
        eng::clearLog();
        EXPECT_TRUE(b.save());
        c.undo();
        EXPECT_EQ(std::count(eng::logLines().begin(), eng::logLines().end(), line), 1);
    }
    eng::clearLog();
    // The file still holds the old amount, so this save really writes, and success logs nothing.
    EXPECT_FALSE(b.save());
    EXPECT_TRUE(eng::logLines().empty());
}

TEST_F(GDTest, RegistrySlots) {
    G_GD* gd = G_GD::getShared();
    // -1 stands for all slots, in save and reset too.
    gd->load(-1);   // as at loading: no files yet
    EXPECT_EQ(gd, G_GD::getShared());
    for (int s = 0; s < G_GD::GD_CNT; ++s) ASSERT_NE(gd->m_datas[s], nullptr);
    EXPECT_EQ(gd->m_datas[G_GD::GD_EVENT]->getFileName(), "gd_event.sav");
    EXPECT_EQ(gd->m_datas[G_GD::GD_FRUIT]->getFileName(), "gd_fruit.sav");

    gd->save(-1);
    const char* files[] = {"gd_base.sav", "gd_mode.sav",  "gd_snake.sav", "gd_fruit.sav", "gd_knife.sav",
                           "gd_pair.sav", "gd_sword.sav", "gd_car.sav",   "gd_achi.sav",  "gd_event.sav"};
    for (const char* f : files) EXPECT_TRUE(datatest::fileExists(dir + f)) << f;

    // A separate object changes the file behind the registry's back, so the registry shows 5 only
    // after it has read that slot again.
    G_GDKnife stored;
    for (int i = 0; i < 8; ++i) stored.m_values[i] = 5;
    stored.save();
    gd->load(3);
    EXPECT_EQ(gd->getKnife()->m_values[0], 0) << "load(3) reloads only the fruit record";
    gd->load(4);
    EXPECT_EQ(gd->getKnife()->m_values[0], 5);
    // Puts the defaults back in memory without touching the file, which is why load(10) can bring
    // the 5 back.
    gd->reset(4);
    EXPECT_EQ(gd->getKnife()->m_values[0], 0);
    gd->load(10);
    EXPECT_EQ(gd->getKnife()->m_values[0], 5);
    gd->reset(-1);
    EXPECT_EQ(gd->getKnife()->m_values[0], 0);
}

TEST_F(GDTest, DeletingTheBaseFileKeepsTheOtherProgress) {
    G_GD* gd = G_GD::getShared();
    gd->load(-1);
    gd->getBase()->m_money[0] = 1000;
    gd->getSnake()->setSkin(1);
    gd->save(-1);
    std::remove((dir + "gd_base.sav").c_str());
    // Needed before the load, since an object whose file does not open keeps its state and would
    // still hold 1000. The snake's skin then has to come from its own file.
    gd->reset(-1);
    gd->load(-1);
    EXPECT_EQ(gd->getBase()->m_money[0], 300);
    EXPECT_EQ(gd->getSnake()->m_skin, 1);
}

// Before the boot has loaded them, the registry's records write nothing, whatever saves: the exit
// save, a record's own save after a change, a reset's save. Once loaded they save as before.
TEST_F(GDTest, ARecordOfTheRegistryIsWrittenOnlyOnceLoaded) {
    {
        // Records made outside the registry save without having been loaded, which sets up the
        // files of an earlier session.
        G_GDBase b;
        b.m_money[0] = 5000;
        G_GDSnake s;
        s.doSkinGot(9);
        s.addLv(0);
        EXPECT_FALSE(b.save());
    }
    std::vector<std::vector<uint8_t>> before;
    const char* files[] = {"gd_base.sav", "gd_snake.sav"};
    for (const char* f : files) before.push_back(datatest::readFile(dir + f));
    // Makes sure that the snapshot holds a real file, so the comparison below does not pass on two
    // empty reads.
    ASSERT_EQ(before[0].size(), 225u);

    G_GD* gd = G_GD::getShared();
    EXPECT_FALSE(gd->getBase()->isLoaded());
    // Changes the record in memory only. The load further down replaces it with the stored 5000,
    // so the 10 added here does not show up in the final sum.
    gd->getBase()->addMoney(G_GDBase::MONEY_GOLD, 10, true);
    gd->getSnake()->setSkin(3);
    gd->getMode()->save();
    gd->save(-1);
    // Had an unloaded record been written, its defaults would have replaced the 5000 and skin 9.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(datatest::readFile(dir + files[i]), before[i]) << files[i];
    EXPECT_FALSE(datatest::fileExists(dir + "gd_mode.sav"));
    EXPECT_FALSE(datatest::fileExists(dir + "gd_achi.sav"));

    gd->load(-1);
    EXPECT_EQ(gd->getBase()->m_money[0], 5000);
    EXPECT_TRUE(gd->getSnake()->isOwned(9));
    gd->getBase()->addMoney(G_GDBase::MONEY_GOLD, 10, true);
    gd->save(-1);
    G_GDBase back;
    EXPECT_FALSE(back.load());
    // 5000 from the file plus the 10 added after loading.
    EXPECT_EQ(back.m_money[0], 5010);
    EXPECT_TRUE(datatest::fileExists(dir + "gd_mode.sav")) << "a record whose file was absent is written once loaded";
}

TEST_F(GDTest, ResourceVersions) {
    G_GDResConfig r;
    EXPECT_EQ(r.getFileName(), "resConfig.sav");
    EXPECT_EQ(r.GetVersion("ui"), 0);
    r.SetVersion("ui", 2);
    EXPECT_EQ(r.GetVersion("ui"), 2);
    // Setting a known name again replaces its version in place, so two names give two entries.
    r.SetVersion("ui", 3);
    r.SetVersion("ani", 1);
    EXPECT_EQ(r.m_list.size(), 2u);
    // No save is called here: SetVersion writes by itself. The layout is the format, the count,
    // then name and version in the order they were added.
    EXPECT_EQ(datatest::readFile(r.getFilePath()), Bytes().i(1).i(2).s("ui").i(3).s("ani").i(1).v);
    G_GDResConfig back;
    EXPECT_FALSE(back.load());
    EXPECT_EQ(back.GetVersion("ui"), 3);
    EXPECT_EQ(back.GetVersion("ani"), 1);
}

}  // namespace

namespace {
// Gives 0 when the path cannot be read, so a missing file also compares as different from the one
// a save creates.
ino_t inodeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

// A save whose bytes the file already holds touches nothing; any difference, whether it comes from
// the record or from the file on the disk, is written through the temporary file as ever.
TEST_F(GDTest, ASaveOfTheBytesTheFileHoldsWritesNothing) {
    G_GDBase b;
    b.m_money[0] = 300;
    ASSERT_FALSE(b.save());
    const std::string path = b.getFilePath(), tmp = path + ".tmp";
    const std::vector<uint8_t> saved = datatest::readFile(path);

    // Unchanged: the same file stays in place (a rename would give it a new inode), and a temporary
    // file that could not even be created does not matter.
    const ino_t first = inodeOf(path);
    // Blocks the temporary path, so the save below can succeed only if it does not try to write.
    ASSERT_TRUE(eng::Files::shared()->createDirectory(tmp));
    eng::clearLog();
    EXPECT_FALSE(b.save());
    ::rmdir(tmp.c_str());
    EXPECT_EQ(inodeOf(path), first);
    EXPECT_EQ(datatest::readFile(path), saved);
    EXPECT_TRUE(eng::logLines().empty());

    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"the record changed", [&] { b.m_money[0] = 301; }},
        {"the file lost its last byte", [&] { std::vector<uint8_t> cut = saved; cut.pop_back(); datatest::writeFile(path, cut); }},
        {"the file has one more byte", [&] { std::vector<uint8_t> grown = saved; grown.push_back(0); datatest::writeFile(path, grown); }},
        {"one byte differs", [&] { std::vector<uint8_t> other = saved; other[other.size() / 2] ^= 1; datatest::writeFile(path, other); }},
        {"the file is gone", [&] { ::unlink(path.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.m_money[0] = 300;
        // Repairs whatever the previous case did to the file, so each case starts from a record
        // and a file that agree.
        ASSERT_FALSE(b.save());
        c.arrange();
        // Saving into a memory file gives the expected bytes without touching the disk. bytesOf
        // would write the file and so undo the arranged difference.
        const std::vector<uint8_t> expect = [&] {
            G_File mem(std::string(), G_File::FILE_OPEN_MEMORY);
            b.save(&mem);
            return mem.bytes();
        }();
        const ino_t before = inodeOf(path);
        EXPECT_FALSE(b.save());
        // save returns false both when it writes and when it skips, so the inode has to tell. Old
        // and temporary file exist side by side before the rename, so their numbers cannot match.
        EXPECT_NE(inodeOf(path), before);
        EXPECT_EQ(datatest::readFile(path), expect);
        EXPECT_FALSE(datatest::fileExists(tmp));
    }
}
