// The plant game's save file: hand-built files of both format versions load field by field, damaged
// files give the defaults and stay on disk, stored values are checked after a good read, the
// written layout, a failed store keeps the old file, and the flowers' production clock.
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>

#include "plant/PlantTestSupport.h"
#include "plant/data/FileData.h"

using planttest::SaveFields;

namespace {

// Drives the save data singleton against real files on disk. Most tests build a byte image with
// SaveFields, put it at the save path, read it and compare either the members or the bytes left on
// disk. The singleton keeps its values between calls, so reload() resets it before reading. The
// later tests go through the setters and updateFlowers and look at when a file appears as well as
// at the values.
class FileDataTest : public planttest::PlantFixture {
protected:
    FileData* fd = FileData::getInstance();

    // A fixture with a different value in every field.
    static SaveFields rich(int version) {
        // Starts from the SaveFields defaults, so lawn cells not set below keep their default
        // content.
        SaveFields s;
        s.version = version;
        s.music = false;
        s.effects = true;
        s.passLevel = 7;
        s.currLevel = 8;
        s.money = 12345;
        s.sun = 678;
        s.firstPlay = 3;
        s.firstUnlock = false;
        for (int p = 0; p < 6; ++p) {
            // Grades run from 2 to 7 and unlocked grades from 4 to 9. Both stay inside 1 to 10, so
            // the clamping after a read leaves them alone and the round trip can be compared
            // exactly.
            s.grade[p] = p + 2;
            s.gradeUnlocked[p] = p + 4;
        }
        // The cells lie in the first, a middle and the last column, and use the lowest and highest
        // accepted plant id (0 and 5) and level (1 and 10). A swapped column and row or a wrong
        // stride would move them.
        s.lawnId[0][0] = 0, s.lawnLevel[0][0] = 1;
        s.lawnId[4][1] = 3, s.lawnLevel[4][1] = 9;
        s.lawnId[8][2] = 5, s.lawnLevel[8][2] = 10;
        s.skill[0] = 4, s.skill[1] = 11;
        for (int k = 0; k < 10; ++k) {
            s.flowerType[k] = k % 3;
            s.flowerVal[k] = 10 * k;
            // Multiples of 0.25 are exact in a float, so the tests can compare these times with
            // EXPECT_EQ.
            s.flowerTime[k] = 0.25f * k;
        }
        s.x2 = 33.5f;
        s.tipStep = 2;
        return s;
    }

    // The reset comes first so that a field the read misses shows its default and not the value a
    // setter left in memory.
    void reload() {
        fd->resetDefaults();
        fd->read();
    }

    // Checks a sample of the members. In the default garden slot 0 holds kind 2, slot 5 holds kind
    // 1, and slot 1 stands for a locked slot of kind 0.
    void expectDefaults() {
        EXPECT_TRUE(fd->m_isOpenMusic);
        EXPECT_EQ(fd->m_passLevel, 0);
        EXPECT_EQ(fd->m_currLevel, 1);
        EXPECT_EQ(fd->m_money, 0);
        EXPECT_EQ(fd->m_sunShine, 1000);
        EXPECT_EQ(fd->m_plantGrade[5], 1);
        EXPECT_EQ(fd->m_mapPlantId[4][1], -1);
        EXPECT_EQ(fd->m_flowerType[0], 2);
        EXPECT_EQ(fd->m_flowerType[5], 1);
        EXPECT_EQ(fd->m_flowerType[1], 0);
        EXPECT_EQ(fd->m_flower_x2, 0.0f);
        EXPECT_EQ(fd->m_tipStep_hitZomb, 0);
    }
};

TEST_F(FileDataTest, EachFormatVersionLoadsFieldByField) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        const SaveFields s = rich(version);
        // The sizes add up with 4-byte numbers and 1-byte flags: 27 bytes up to firstUnlock, 48
        // for the grades, 216 for 27 lawn cells, 8 for skills, 120 for flowers and 4 for the boost
        // make 423. Version 2 adds 4 bytes for the tutorial step.
        ASSERT_EQ(s.bytes().size(), version == 2 ? 427u : 423u);
        putSave(s.bytes());
        reload();
        EXPECT_EQ(fd->m_isOpenMusic, s.music);
        EXPECT_EQ(fd->m_isOpenMusicEffect, s.effects);
        EXPECT_EQ(fd->getPassLevel(), s.passLevel);
        EXPECT_EQ(fd->getCurrLeve(), s.currLevel);
        EXPECT_EQ(fd->getMoney(), s.money);
        EXPECT_EQ(fd->getSunShine(), s.sun);
        EXPECT_EQ(fd->m_isFirstPlay, s.firstPlay);
        EXPECT_EQ(fd->m_isFirstUnlock, s.firstUnlock);
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(fd->getPlantGrade(p), s.grade[p]);
            EXPECT_EQ(fd->m_plantGradeUnlocked[p], s.gradeUnlocked[p]);
        }
        // Walks all 27 cells, so the ones rich() left at their defaults are compared too and a
        // value landing in a neighbouring cell is noticed.
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(fd->getMapPlantId(c, r), s.lawnId[c][r]) << c << "," << r;
                EXPECT_EQ(fd->getMapPlantLevel(c, r), s.lawnLevel[c][r]) << c << "," << r;
            }
        EXPECT_EQ(fd->getSkillCount(0), 4);
        EXPECT_EQ(fd->getSkillCount(1), 11);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(fd->m_flowerType[k], s.flowerType[k]);
            EXPECT_EQ(fd->m_flowerVal[k], s.flowerVal[k]);
            EXPECT_EQ(fd->m_flowerTime[k], s.flowerTime[k]);
        }
        EXPECT_EQ(fd->m_flower_x2, 33.5f);
        EXPECT_EQ(fd->m_tipStep_hitZomb, version == 2 ? 2 : 0);   // a version-1 file has no tutorial step
    }
}

TEST_F(FileDataTest, AbsentFileKeepsTheDefaults) {
    fd->read();
    expectDefaults();
    // Reading must not create the file; it appears with the first store.
    EXPECT_FALSE(datatest::fileExists(savePath()));
}

TEST_F(FileDataTest, DamagedFilesGiveDefaultsAndStayAsTheyWere) {
    // Both images come from rich(), whose values differ from the defaults. If a damaged file were
    // taken over in part, expectDefaults() would see it.
    const std::vector<uint8_t> v2 = rich(2).bytes(), v1 = rich(1).bytes();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"v2 + one byte", v2},
        {"v2 cut by one byte", std::vector<uint8_t>(v2.begin(), v2.end() - 1)},
        {"v2 cut in the lawn", std::vector<uint8_t>(v2.begin(), v2.begin() + 200)},
        {"v1 + four bytes that are not its field", v1},
        {"version only", std::vector<uint8_t>(v2.begin(), v2.begin() + 4)},
        {"a v2 header on a v1 body", std::vector<uint8_t>(v1)},
    };
    // One byte past the full 427, so a file that is too long is refused just as one that is too
    // short.
    cases[0].bytes.push_back(0);
    cases[3].bytes.insert(cases[3].bytes.end(), {0, 0, 0, 9, 1});
    // The version is stored with its highest byte first, so byte 3 is the low byte and this turns
    // 1 into 2. The body still has 423 bytes, 4 short of what version 2 needs.
    cases[5].bytes[3] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putSave(c.bytes);
        fd->m_money = 99;   // something the read must put back
        // expectDefaults() does not look at the store timer, so it gets its own starting value
        // here and its own check after the read.
        fd->m_storeTimer = 3;
        fd->read();
        expectDefaults();
        EXPECT_EQ(fd->m_storeTimer, 0.0f);
        EXPECT_EQ(saveBytes(), c.bytes);   // not rewritten
    }
}

TEST_F(FileDataTest, ValuesOfAGoodFileAreCheckedAfterReading) {
    struct Case {
        const char* what;
        // Plain function pointers, which the lambdas in the table convert to because they capture
        // nothing.
        void (*damage)(SaveFields&);
        void (*check)(const FileData&);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A lambda without captures can't use the local nan, but it can name a static variable, so the
    // value is passed on through this one.
    static float s_nan;
    s_nan = nan;
    const Case cases[] = {
        {"lawn id 6", [](SaveFields& s) { s.lawnId[2][1] = 6, s.lawnLevel[2][1] = 3; },
         [](const FileData& f) { EXPECT_EQ(f.m_mapPlantId[2][1], -1); EXPECT_EQ(f.m_mapPlantLevel[2][1], -1); }},
        {"lawn grade 0", [](SaveFields& s) { s.lawnId[0][0] = 2, s.lawnLevel[0][0] = 0; },
         [](const FileData& f) { EXPECT_EQ(f.m_mapPlantId[0][0], -1); EXPECT_EQ(f.m_mapPlantLevel[0][0], -1); }},
        {"lawn grade 11", [](SaveFields& s) { s.lawnId[8][2] = 1, s.lawnLevel[8][2] = 11; },
         [](const FileData& f) { EXPECT_EQ(f.m_mapPlantId[8][2], -1); }},
        {"empty cell with a grade", [](SaveFields& s) { s.lawnLevel[3][0] = 4; },
         [](const FileData& f) { EXPECT_EQ(f.m_mapPlantLevel[3][0], -1); }},
        {"good cell kept", [](SaveFields& s) { s.lawnId[1][2] = 5, s.lawnLevel[1][2] = 10; },
         [](const FileData& f) { EXPECT_EQ(f.m_mapPlantId[1][2], 5); EXPECT_EQ(f.m_mapPlantLevel[1][2], 10); }},
        {"grades clamped", [](SaveFields& s) { s.grade[0] = 0, s.grade[1] = 99, s.gradeUnlocked[2] = -4, s.gradeUnlocked[3] = 11; },
         [](const FileData& f) {
             // Values below 1 rise to 1 and values above 10 fall to 10, so a stored 0 becomes 1
             // and 99 becomes 10. Lawn cells follow another rule: a grade out of range empties the
             // cell.
             EXPECT_EQ(f.m_plantGrade[0], 1); EXPECT_EQ(f.m_plantGrade[1], 10);
             EXPECT_EQ(f.m_plantGradeUnlocked[2], 1); EXPECT_EQ(f.m_plantGradeUnlocked[3], 10);
         }},
        {"levels", [](SaveFields& s) { s.passLevel = -3, s.currLevel = 0; },
         [](const FileData& f) { EXPECT_EQ(f.m_passLevel, 0); EXPECT_EQ(f.m_currLevel, 1); }},
        {"skills and flower values", [](SaveFields& s) { s.skill[1] = -2, s.flowerVal[3] = INT_MIN; },
         [](const FileData& f) { EXPECT_EQ(f.m_skillCount[1], 0); EXPECT_EQ(f.m_flowerVal[3], 0); }},
        {"flower kinds", [](SaveFields& s) { s.flowerType[1] = 3, s.flowerType[2] = -1, s.flowerType[3] = 1; },
         [](const FileData& f) { EXPECT_EQ(f.m_flowerType[1], 0); EXPECT_EQ(f.m_flowerType[2], 0); EXPECT_EQ(f.m_flowerType[3], 1); }},
        {"boost above 120", [](SaveFields& s) { s.x2 = 500; }, [](const FileData& f) { EXPECT_EQ(f.m_flower_x2, 120.0f); }},
        {"boost negative", [](SaveFields& s) { s.x2 = -1; }, [](const FileData& f) { EXPECT_EQ(f.m_flower_x2, 0.0f); }},
        {"boost not a number", [](SaveFields& s) { s.x2 = s_nan; }, [](const FileData& f) { EXPECT_EQ(f.m_flower_x2, 0.0f); }},
        {"flower times", [](SaveFields& s) { s.flowerTime[0] = -2, s.flowerTime[1] = s_nan, s.flowerTime[2] = INFINITY, s.flowerTime[3] = 0.5f; },
         [](const FileData& f) {
             // Negative, not-a-number and infinite times all become 0, while the good 0.5 stays. A
             // NaN compares false with everything, so a bare test for t < 0 would let it through.
             EXPECT_EQ(f.m_flowerTime[0], 0.0f); EXPECT_EQ(f.m_flowerTime[1], 0.0f);
             EXPECT_EQ(f.m_flowerTime[2], 0.0f); EXPECT_EQ(f.m_flowerTime[3], 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh set of defaults, so a correction seen in the check comes from
        // that case alone.
        SaveFields s;
        c.damage(s);
        putSave(s.bytes());
        reload();
        c.check(*fd);
        EXPECT_EQ(saveBytes(), s.bytes());   // corrected in memory only
    }
}

TEST_F(FileDataTest, StoreWritesEveryFieldInFileOrder) {
    const SaveFields s = rich(2);
    putSave(s.bytes());
    reload();
    // With the file gone, the bytes compared next can only come from store() and not from the copy
    // put there above.
    std::remove(savePath().c_str());
    fd->store();
    EXPECT_EQ(saveBytes(), s.bytes());

    // Version 1 is read, version 2 is written: the old file gains its last field.
    putSave(rich(1).bytes());
    reload();
    fd->store();
    // The expected file is the version-1 content with the version number raised and a tutorial
    // step of 0, the value the member keeps when the old file has none.
    SaveFields upgraded = rich(1);
    upgraded.version = 2;
    upgraded.tipStep = 0;
    EXPECT_EQ(saveBytes(), upgraded.bytes());

    // The defaults, as a fresh player's file.
    fd->resetDefaults();
    fd->store();
    // Ties the defaults of SaveFields to those of resetDefaults(). Changing a default on one side
    // alone fails here.
    EXPECT_EQ(saveBytes(), SaveFields().bytes());
    // The temporary file has to be gone after a successful store.
    EXPECT_FALSE(datatest::fileExists(savePath() + ".tmp"));
}

TEST_F(FileDataTest, AFailedStoreLeavesTheOldFileByteIdentical) {
    // This setter stores at once and so creates the old file that both failures below must leave
    // untouched.
    fd->setMoney(500);
    const std::vector<uint8_t> old = saveBytes();
    ASSERT_EQ(old.size(), 427u);
    const std::string tmp = savePath() + ".tmp";

    // A full disk: every write to the temporary file fails.
    ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0);
    // The store opens the temporary path and follows the link to a device that refuses data for
    // lack of space. With buffered output such an error may show up as late as the flush or close,
    // so those results count as well.
    fd->setMoney(900);
    EXPECT_EQ(fd->getMoney(), 900);   // kept in memory
    EXPECT_EQ(saveBytes(), old);
    // The failed store has to remove the link too, or the directory could not be created under the
    // same name below.
    EXPECT_FALSE(datatest::fileExists(tmp));
    EXPECT_TRUE(logged("save failed: " + savePath()));

    // The temporary file cannot be created at all.
    ASSERT_TRUE(eng::Files::shared()->createDirectory(tmp));
    // A directory now occupies the temporary name, so opening it for writing fails before a byte
    // is written.
    fd->setSunShine(1);
    EXPECT_EQ(saveBytes(), old);
    ::rmdir(tmp.c_str());

    // With the obstacle removed, one store writes everything held in memory, including the 900 and
    // the 1 whose own stores failed.
    fd->store();
    reload();
    EXPECT_EQ(fd->getMoney(), 900);
    EXPECT_EQ(fd->getSunShine(), 1);
}

TEST_F(FileDataTest, SettersStoreAtOnceOrWhenAsked) {
    // These setters are called with no save argument and nothing stores explicitly before the
    // reload, so the values read back came from the setters' own saving.
    fd->setPassLevel(4);
    fd->setPlantGrade(2, 7);
    fd->setSkillCount(1, 3);
    fd->setMapPlant(6, 2, 4, 8);
    fd->setFlowerType(9, 1);
    fd->setIsOpenMusicEffect(false);
    reload();
    EXPECT_EQ(fd->getPassLevel(), 4);
    EXPECT_EQ(fd->getPlantGrade(2), 7);
    EXPECT_EQ(fd->getSkillCount(1), 3);
    EXPECT_EQ(fd->getMapPlantId(6, 2), 4);
    EXPECT_EQ(fd->getMapPlantLevel(6, 2), 8);
    EXPECT_EQ(fd->m_flowerType[9], 1);
    EXPECT_FALSE(fd->getIsOpenMusicEffect());

    // Flag setters save only when asked.
    const std::vector<uint8_t> before = saveBytes();
    fd->setFlowerVal(0, 10, false);
    fd->setFlower_x2_full(false);
    fd->setTipStep_hitZomb(3, false);
    EXPECT_EQ(saveBytes(), before);
    // A store writes the whole file, so asking for it here also saves the flower value and the
    // boost that were changed with false above.
    fd->setTipStep_hitZomb(3, true);
    reload();
    EXPECT_EQ(fd->m_flowerVal[0], 10);
    EXPECT_EQ(fd->m_flower_x2, 120.0f);
    EXPECT_EQ(fd->m_tipStep_hitZomb, 3);

    // Out-of-range indexes change nothing.
    fd->setPlantGrade(6, 9);
    fd->setMapPlant(9, 0, 1, 1);
    fd->setFlowerVal(10, 5, true);
    // Reading outside the ranges has fixed answers: grade 0 for a plant index of 6, and plant id
    // -1, the same as an empty cell, for column -1.
    EXPECT_EQ(fd->getPlantGrade(6), 0);
    EXPECT_EQ(fd->getMapPlantId(-1, 0), -1);
}

TEST_F(FileDataTest, FlowerValuesAreClampedToTheKindsCapacity) {
    struct Case {
        int slot, value, want;
    };
    // Slot 0 holds up to 600 and slot 5 up to 120. A locked slot has capacity 0, so the 50 offered
    // to slot 1 becomes 0.
    const Case cases[] = {
        {0, -5, 0}, {0, 601, 600}, {0, 600, 600}, {5, 121, 120}, {5, 7, 7}, {1, 50, 0},   // slot 1 locked
    };
    for (const Case& c : cases) {
        fd->setFlowerVal(c.slot, c.value, false);
        EXPECT_EQ(fd->m_flowerVal[c.slot], c.want) << c.slot << " " << c.value;
    }
    EXPECT_EQ(fd->getFlowerValMax(1), 0);
    EXPECT_EQ(fd->getFlowerTimeSpace(5), 5.0f);
    EXPECT_EQ(fd->getFlowerValSpace(0), 1);
    // Fills the boost to 120, which doubles the yield per period from 1 to 2. A locked slot still
    // yields 0, and the rate is the remaining share, 120 / 120 = 1.
    fd->setFlower_x2_full(false);
    EXPECT_EQ(fd->getFlowerValSpace(0), 2);
    EXPECT_EQ(fd->getFlowerValSpace(1), 0);
    EXPECT_FLOAT_EQ(fd->getFlower_x2_rate(), 1.0f);
}

TEST_F(FileDataTest, GradeUnlockedOnlyRises) {
    // The default is 1. The return value tells whether the grade rose, and a refused call does not
    // store.
    EXPECT_FALSE(fd->setPlantGradeUnlocked(3, 1));   // equal to the stored value
    EXPECT_FALSE(datatest::fileExists(savePath()));  // and nothing saved
    EXPECT_TRUE(fd->setPlantGradeUnlocked(3, 4));
    EXPECT_FALSE(fd->setPlantGradeUnlocked(3, 2));
    reload();
    EXPECT_EQ(fd->getPlantGradeUnlocked(3), 4);
}

TEST_F(FileDataTest, PurseSumsSaturateAtTheIntLimits) {
    fd->setMoney(INT_MAX - 5);
    fd->addMoney(100);
    EXPECT_EQ(fd->getMoney(), INT_MAX);
    fd->addMoney(-10);
    EXPECT_EQ(fd->getMoney(), INT_MAX - 10);
    fd->setSunShine(INT_MIN + 1);
    fd->addSunShine(-50);
    EXPECT_EQ(fd->getSunShine(), INT_MIN);
    // INT_MIN + INT_MAX is -1, which fits an int, so nothing is clamped here. The reload below
    // shows that a negative purse is also kept by the read.
    fd->addSunShine(INT_MAX);
    EXPECT_EQ(fd->getSunShine(), -1);
    reload();
    EXPECT_EQ(fd->getMoney(), INT_MAX - 10);
    EXPECT_EQ(fd->getSunShine(), -1);
}

TEST_F(FileDataTest, FlowersProduceOneUnitPerPeriodAndCarryTheRest) {
    // A sun flower (slot 0) given 3 s at once: one unit, 2 s carried over.
    fd->updateFlowers(3.0f);
    // The period of a sun flower is 1 s, yet a single call adds at most one unit however much time
    // has passed. One period is taken off the clock, 3 - 1 = 2, and the rest waits for the next
    // call.
    EXPECT_EQ(fd->m_flowerVal[0], 1);
    EXPECT_FLOAT_EQ(fd->m_flowerTime[0], 2.0f);
    // A money flower (slot 5) needs 5 s; it got 3 s so far.
    EXPECT_EQ(fd->m_flowerVal[5], 0);
    EXPECT_FLOAT_EQ(fd->m_flowerTime[5], 3.0f);
    fd->updateFlowers(2.0f);
    EXPECT_EQ(fd->m_flowerVal[5], 1);   // >= comparison
    EXPECT_NEAR(fd->m_flowerTime[5], 0.0f, 1e-6);
    // A locked slot never counts.
    EXPECT_EQ(fd->m_flowerTime[1], 0.0f);

    // A full flower stops its clock.
    fd->setFlowerVal(0, 600, false);
    // The carried seconds are dropped as well: a full flower has its clock set to 0, so it starts
    // a new period once it is emptied.
    fd->updateFlowers(0.5f);
    EXPECT_EQ(fd->m_flowerVal[0], 600);
    EXPECT_EQ(fd->m_flowerTime[0], 0.0f);

    // With the boost a sun flower at 599 reaches 600, not 601.
    fd->setFlowerVal(0, 599, false);
    fd->setFlower_x2_full(false);
    // The clock was at 0, so 1 s completes exactly one period. The boosted yield is 2, and 599 + 2
    // is cut to 600.
    fd->updateFlowers(1.0f);
    EXPECT_EQ(fd->m_flowerVal[0], 600);
}

TEST_F(FileDataTest, TheBoostCountsDownAndStoresEveryFrame) {
    fd->setFlower_x2_full(false);
    // Filling the boost with false has not saved, so the file seen after the first frame must come
    // from updateFlowers().
    ASSERT_FALSE(datatest::fileExists(savePath()));
    fd->updateFlowers(0.02f);
    ASSERT_TRUE(datatest::fileExists(savePath()));   // stored while the boost runs
    // Deleting the file between frames is what shows that the second frame stores again.
    std::remove(savePath().c_str());
    fd->updateFlowers(0.02f);
    EXPECT_TRUE(datatest::fileExists(savePath()));
    EXPECT_NEAR(fd->m_flower_x2, 119.96f, 1e-4);
    // More time than the boost has left; the remainder must end at 0 and not below.
    fd->updateFlowers(500.0f);
    EXPECT_EQ(fd->m_flower_x2, 0.0f);   // clamped at 0
}

TEST_F(FileDataTest, ThePeriodicStoreComesAfterMoreThanFiveSeconds) {
    // No boost is running, so the store of every boosted frame can't hide the periodic one. The
    // sun flower produces during these 5 s, which by itself does not save. The 251st frame passes
    // the limit, stores and sets the timer back to 0.
    for (int i = 0; i < 250; ++i) fd->updateFlowers(0.02f);   // 5 s: not yet (strictly greater)
    EXPECT_FALSE(datatest::fileExists(savePath()));
    fd->updateFlowers(0.02f);
    EXPECT_TRUE(datatest::fileExists(savePath()));
    EXPECT_EQ(fd->m_storeTimer, 0.0f);
}

}  // namespace
