/*
 * Pins the save format and the rules of the player's base record: purse, items, VIP levels, timers
 * and the play-time limit. Tests either call its methods and read its public fields, or put bytes
 * in the save file with putSave and load them. load() is expected to return false throughout, for
 * damaged files as well, so a load is judged by the fields it leaves. Changes to the purse and
 * items also move counters in the event and achievement records, which is why the fixture loads
 * the shared set.
 */
#include "framework/data/G_GDBase.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "eng/Log.h"

#include "framework/data/DataFixture.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDEvent.h"

using namespace Y_Arcade;
using datatest::Bytes;

namespace {

class GDBaseTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        G_GD::getShared()->load(G_GD::GD_CNT);   // as at loading: no files yet
    }
    G_GDBase* base() { return G_GD::getShared()->getBase(); }
    G_GDEvent* event() { return G_GD::getShared()->getEvent(); }
    G_GDAchi* achi() { return G_GD::getShared()->getAchi(); }
    // Event task 7 counts on Sundays with the shipped table (weekday = id mod 7); task 3 on Wednesdays.
    void dayOfTask(int task) { event()->m_weekday = task % 7; }
};

TEST_F(GDBaseTest, FreshRecordDefaultsAndFormat11Layout) {
    G_GDBase b;
    EXPECT_EQ(b.m_money[0], 300);
    EXPECT_EQ(b.m_firstDate, datatest::kToday);
    b.m_rateUs = 1;
    b.m_fbShareDate = 20240101;
    b.m_antiTime = 77;
    b.m_antiDate = datatest::kToday;
    std::vector<uint8_t> bytes = bytesOf(b);
    ASSERT_EQ(bytes.size(), 225u);
    // Ints are stored high byte first. The one-byte m_flag at offset 80 pushes the later fields to
    // odd offsets, so the value is put together byte by byte.
    auto intAt = [&](size_t off) {
        return static_cast<int>((uint32_t(bytes[off]) << 24) | (uint32_t(bytes[off + 1]) << 16) |
                                (uint32_t(bytes[off + 2]) << 8) | bytes[off + 3]);
    };
    EXPECT_EQ(intAt(0), 11);
    EXPECT_EQ(intAt(8), datatest::kToday);
    EXPECT_EQ(intAt(12), 300);
    EXPECT_EQ(intAt(169), 1);          // rateUs before fbShareDate
    EXPECT_EQ(intAt(173), 20240101);
    EXPECT_EQ(intAt(209), 4);          // the count of online-reward flags
    EXPECT_EQ(intAt(221), 77);
}

TEST_F(GDBaseTest, RoundTripOfEveryField) {
    // Neighbouring fields hold different values, so a load order that differs from the save order
    // shows up.
    G_GDBase a;
    a.m_firstDate = 20230101;
    for (int i = 0; i < 3; ++i) a.m_money[i] = 100 + i;
    for (int i = 0; i < 9; ++i) a.m_items[i] = i * 2;
    a.m_playTimes[0] = 5;
    a.m_playTimes[1] = 6;
    a.m_signDate = 20240301;
    a.m_signCount = 4;
    a.m_login = 20240302;
    a.m_flag = true;
    a.m_vipLv = 3;
    a.m_vipProg = 31;
    a.m_vipDailyDate = 20240303;
    for (int i = 0; i < 5; ++i) a.m_vipInfo[i] = G_GDBase::VipInfo{i + 1, i + 2, i + 3};
    a.m_chestLv = 6;
    a.m_teachStep = 9;
    a.m_reserved = 12;
    a.m_fbCount = 2;
    a.m_fbShareDate = 20240304;
    a.m_rateUs = 1;
    a.m_tbIndex = 2;
    a.m_tbTime = 123.5f;
    a.m_hbCount = 3;
    a.m_hbBalance = 4.25f;
    a.m_hbTotal = 9.5f;
    a.m_reservedList = {"x", "", "yz"};
    a.m_luckyCd = 42.5f;
    a.m_onlineTime = 777.25f;
    a.m_onlineRwdGot[1] = a.m_onlineRwdGot[3] = true;
    a.m_antiDate = datatest::kToday;
    a.m_antiTime = 900;
    EXPECT_FALSE(a.save());
    // With an empty list the file has 225 bytes. Three strings add one byte each plus 1 + 0 + 2
    // characters, 6 in all.
    EXPECT_EQ(datatest::readFile(a.getFilePath()).size(), 225u + 6u);

    G_GDBase b;
    EXPECT_FALSE(b.load());
    EXPECT_EQ(bytesOf(b), bytesOf(a));
    EXPECT_EQ(b.m_reservedList, a.m_reservedList);
    EXPECT_EQ(b.m_vipInfo[4].rewardCount, 7);
    EXPECT_TRUE(b.m_flag);
    EXPECT_EQ(b.m_antiTime, 900);
}

// Builds an old-format file: the prefix of format 11 that version v holds.
std::vector<uint8_t> oldBase(int v, int vipLv, int vipDaily, int antiDate = 0, int antiTime = 0) {
    Bytes f;
    f.i(v).i(20230101).i(20230102);
    f.i(555).i(7).i(0);
    for (int i = 0; i < 9; ++i) f.i(i);
    f.i(1).i(2).i(20230105).i(3).i(20230106).b(true).i(vipLv).i(9).i(vipDaily);
    // The version number is written as given, but the content is kept within 1 to 11: version 12
    // gives a file numbered 12 with the fields of 11.
    int ev = v < 1 ? 1 : (v > 11 ? 11 : v);
    // The VIP block goes in before the chest level, not at the end, so a reader that took format 1
    // for format 2 would read the chest level as the first unlock date.
    if (ev >= 2)
        for (int i = 0; i < 15; ++i) f.i(100 + i);
    f.i(4).i(5);   // chest level, tutorial step
    if (ev >= 3) f.i(6);
    if (ev >= 4) f.i(7).i(1);
    if (ev >= 5) f.i(20230107);
    if (ev >= 6) f.i(1).f(30.0f);
    if (ev >= 7) f.i(2).f(1.5f).f(2.5f);
    if (ev >= 8) f.i(1).s("keep");
    if (ev >= 9) f.f(12.0f);
    // Formats 10 and 11 hold the same fields here, so 11 needs no branch of its own.
    if (ev >= 10) f.f(650.0f).i(4).b(true).b(false).b(true).b(false).i(antiDate).i(antiTime);
    return f.v;
}

TEST_F(GDBaseTest, VersionUpgrades) {
    // Expected values after loading. A field newer than the file's format must come out as 0, the
    // others carry the numbers from oldBase(): version 5 has the share date 20230107, but tbIndex,
    // which came with 6, is 0.
    struct Case {
        int version;
        int chest, reserved, fbCount, fbShare, tbIndex, hbCount;
        size_t listSize;
        float luckyCd, onlineTime;
    };
    const Case cases[] = {
        {0, 4, 0, 0, 0, 0, 0, 0, 0, 0},          {1, 4, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 4, 0, 0, 0, 0, 0, 0, 0, 0},          {3, 4, 6, 0, 0, 0, 0, 0, 0, 0},
        {4, 4, 6, 7, 0, 0, 0, 0, 0, 0},          {5, 4, 6, 7, 20230107, 0, 0, 0, 0, 0},
        {6, 4, 6, 7, 20230107, 1, 0, 0, 0, 0},   {7, 4, 6, 7, 20230107, 1, 2, 0, 0, 0},
        {8, 4, 6, 7, 20230107, 1, 2, 1, 0, 0},   {9, 4, 6, 7, 20230107, 1, 2, 1, 12, 0},
        {10, 4, 6, 7, 20230107, 1, 2, 1, 12, 650}, {11, 4, 6, 7, 20230107, 1, 2, 1, 12, 650},
        {12, 4, 6, 7, 20230107, 1, 2, 1, 12, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        G_GDBase b;
        // The play-time date must be today, or load() would clear the 10 that is checked at the
        // end of the loop.
        putSave(b, oldBase(c.version, 0, 0, datatest::kToday, 10));
        EXPECT_FALSE(b.load());
        EXPECT_EQ(b.m_money[0], 555) << "a bad file would have reset the purse";
        EXPECT_EQ(b.m_chestLv, c.chest);
        EXPECT_EQ(b.m_reserved, c.reserved);
        EXPECT_EQ(b.m_fbCount, c.fbCount);
        EXPECT_EQ(b.m_fbShareDate, c.fbShare);
        EXPECT_EQ(b.m_tbIndex, c.tbIndex);
        EXPECT_EQ(b.m_hbCount, c.hbCount);
        EXPECT_EQ(b.m_reservedList.size(), c.listSize);
        EXPECT_EQ(b.m_luckyCd, c.luckyCd);
        EXPECT_EQ(b.m_onlineTime, c.onlineTime);
        // 100 is the first of the 15 VIP numbers. Version 1 does derive VIP records, but with VIP
        // level 0 there is none to fill, so 0 is right there too.
        EXPECT_EQ(b.m_vipInfo[0].unlockDate, c.version >= 2 ? 100 : 0);
        if (c.version >= 10) {
            EXPECT_TRUE(b.m_onlineRwdGot[0]);
            EXPECT_TRUE(b.m_onlineRwdGot[2]);
            EXPECT_EQ(b.m_antiTime, 10);
        }
    }
}

TEST_F(GDBaseTest, Format1DerivesTheVipRecords) {
    G_GDBase b;
    // VIP level 2, last daily claim on 20230110. Both reached levels get today as their unlock
    // date; level 1 counts as claimed today, while level 2, the current one, keeps the old claim
    // date.
    putSave(b, oldBase(1, 2, 20230110));
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.m_vipInfo[0].unlockDate, datatest::kToday);
    EXPECT_EQ(b.m_vipInfo[0].rewardDate, datatest::kToday);
    EXPECT_EQ(b.m_vipInfo[0].rewardCount, 1);
    EXPECT_EQ(b.m_vipInfo[1].unlockDate, datatest::kToday);
    EXPECT_EQ(b.m_vipInfo[1].rewardDate, 20230110);
    EXPECT_EQ(b.m_vipInfo[1].rewardCount, 1);
    for (int L = 3; L <= 5; ++L) EXPECT_EQ(b.m_vipInfo[L - 1].unlockDate, 0);
    // Version 0 reads like 1 without the derivation.
    G_GDBase c;
    putSave(c, oldBase(0, 2, 20230110));
    EXPECT_FALSE(c.load());
    EXPECT_EQ(c.m_vipInfo[0].unlockDate, 0);
}

TEST_F(GDBaseTest, ANewDayStartsTheAntiAddictionCountAgain) {
    G_GDBase b;
    // The stored 1000 belongs to yesterday, so load() drops it and stamps the record with today.
    putSave(b, oldBase(11, 0, 0, datatest::kYesterday, 1000));
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.m_antiTime, 0);
    EXPECT_EQ(b.m_antiDate, datatest::kToday);
}

TEST_F(GDBaseTest, AFreshInstallKeepsItsFirstDaysPlayTime) {
    G_GDBase first;   // no file yet
    // The date has to be set before the first save. If the file held 0 instead, the second start
    // would see a change of day and wipe the 70.
    EXPECT_EQ(first.m_antiDate, datatest::kToday);
    first.addAntiTime(70, true);

    G_GDBase second;   // the next start, the same day
    EXPECT_FALSE(second.load());
    EXPECT_EQ(second.m_antiTime, 70);
    EXPECT_EQ(second.m_antiDate, datatest::kToday);
}

TEST_F(GDBaseTest, ADamagedFileResetsButKeepsTheAntiAddictionDay) {
    G_GDBase b;
    // Memory holds 321 and the file 5000. The reset must keep the 321, while the purse takes the
    // default 300, neither the 999 from memory nor the 555 from the file.
    b.m_antiDate = datatest::kToday;
    b.m_antiTime = 321;
    b.m_money[0] = 999;
    std::vector<uint8_t> bytes = oldBase(11, 0, 0, datatest::kToday, 5000);
    bytes.push_back(0);   // one byte more than the format holds
    putSave(b, bytes);
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.m_money[0], 300);
    EXPECT_EQ(b.m_antiTime, 321);
    EXPECT_FALSE(b.isAntiTimeOver());
}

TEST_F(GDBaseTest, MoneyRulesAndRefusedSpends) {
    G_GDBase* b = base();
    dayOfTask(EVENT_MONEY);
    // 300 - 400 would fall below 0, so the spend is refused as a whole and writes no file despite
    // the save flag. The -300 further down reaches exactly 0 and is allowed.
    EXPECT_FALSE(b->addMoney(0, -400, true));
    EXPECT_EQ(b->m_money[0], 300);
    EXPECT_FALSE(datatest::fileExists(b->getFilePath()));
    EXPECT_TRUE(b->addMoney(1, 0, true));
    EXPECT_FALSE(datatest::fileExists(b->getFilePath())) << "a delta of 0 saves nothing";
    EXPECT_TRUE(b->addMoney(0, -300, true));
    EXPECT_EQ(b->m_money[0], 0);
    EXPECT_TRUE(datatest::fileExists(b->getFilePath()));
    EXPECT_TRUE(b->addMoney(1, 10, false));
    EXPECT_EQ(b->m_money[1], 10);
    EXPECT_EQ(event()->getValue(EVENT_MONEY), 10) << "a diamond gain counts as currency earned";
    EXPECT_TRUE(datatest::fileExists(event()->getFilePath()));
    // Out-of-range indices change nothing; gains stop at INT_MAX; a spend stays refused.
    EXPECT_FALSE(b->addMoney(3, 5, true));
    EXPECT_FALSE(b->addMoney(-1, 5, true));
    EXPECT_TRUE(b->addMoney(0, INT_MAX, false));
    EXPECT_TRUE(b->addMoney(0, 80000, false));
    EXPECT_EQ(b->m_money[0], INT_MAX);
    // INT_MIN has no positive counterpart in an int, so a balance check that negated the delta
    // would itself overflow.
    EXPECT_FALSE(b->addMoney(1, INT_MIN, false));
    EXPECT_EQ(b->m_money[1], 10);
}

TEST_F(GDBaseTest, UsingItemsFeedsAchievementsAndEvents) {
    G_GDBase* b = base();
    dayOfTask(EVENT_ITEM_USE);
    // The gain comes first because a use from an empty slot is refused. The counters end at 1
    // after one gain and one use, and that one use moves three achievements and an event task
    // together.
    EXPECT_TRUE(b->addItem(7, 1, true));
    EXPECT_TRUE(b->addItem(7, -1, true));
    EXPECT_EQ(b->m_items[7], 0);
    for (int id : {42, 43, 44}) EXPECT_EQ(achi()->getValue(id), 1) << id;
    EXPECT_EQ(event()->getValue(EVENT_ITEM_USE), 1);
    EXPECT_TRUE(datatest::fileExists(achi()->getFilePath()));
    EXPECT_FALSE(b->addItem(7, -1, true));
    EXPECT_EQ(achi()->getValue(42), 1) << "a refused use counts nothing";
    // There are nine slots, 0 to 8, so 9 is the first index past the end.
    EXPECT_FALSE(b->addItem(9, 1, true));
    EXPECT_FALSE(b->addItem(-1, 1, true));
}

TEST_F(GDBaseTest, ClampsAndCounters) {
    G_GDBase* b = base();
    b->m_chestLv = 6;
    // 6 + 5 is cut to the top level 7.
    b->addChestLv(5);
    EXPECT_EQ(b->m_chestLv, 7);
    // Whatever earlier calls saved is deleted, so the check below can only see a write made by the
    // next call.
    std::remove(b->getFilePath().c_str());
    b->addChestLv(1);
    EXPECT_FALSE(datatest::fileExists(b->getFilePath())) << "at level 7 nothing changes";
    b->addChestLv(0);
    EXPECT_EQ(b->m_chestLv, 7);

    // 5.99 does not cover 6, so nothing is taken. Taking 5 leaves about 0.99, compared with a
    // tolerance because the float subtraction is not exact.
    b->m_hbBalance = 5.99f;
    EXPECT_FALSE(b->useHongbao(6.0f, true));
    EXPECT_TRUE(b->useHongbao(5.0f, false));
    EXPECT_NEAR(b->m_hbBalance, 0.99f, 1e-5);
    EXPECT_FALSE(b->useHongbao(-1.0f, false));
    b->addHongbao(2.0f, false);
    // A negative amount is not counted, so m_hbCount stays at 1.
    b->addHongbao(-2.0f, false);
    EXPECT_EQ(b->m_hbCount, 1);
    EXPECT_EQ(b->getHongbaoMax(), 6.0f);

    EXPECT_TRUE(b->hasNewSign());
    b->doSign();
    EXPECT_FALSE(b->hasNewSign());
    EXPECT_EQ(b->m_signCount, 1);
    EXPECT_TRUE(b->checkLogin(datatest::kToday));
    b->setLogin(datatest::kToday);
    EXPECT_FALSE(b->checkLogin(datatest::kToday));
    b->setFBShared(false);
    EXPECT_TRUE(b->isFBShared());
    b->addPlayTimes();
    EXPECT_EQ(b->m_playTimes[0], 1);
    EXPECT_EQ(b->m_playTimes[1], 1);
    b->setAntiTime(1700, false);
    // 1700 + 100 = 1800, and at 1800 the limit already counts as reached.
    b->addAntiTime(100, false);
    EXPECT_TRUE(b->isAntiTimeOver());
}

TEST_F(GDBaseTest, VipLevelsAndClaims) {
    G_GDBase* b = base();
    // Five upgrades lead from level 0 to the top level 5 and the sixth is refused. The record of a
    // level sits at index level - 1, so m_vipInfo[4] belongs to level 5.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(b->doVipUpgrade());
    EXPECT_FALSE(b->doVipUpgrade());
    EXPECT_EQ(b->m_vipLv, 5);
    EXPECT_EQ(b->m_vipInfo[4].unlockDate, datatest::kToday);
    EXPECT_FALSE(b->isVipRewardGot(5));
    b->setVipRewardGot(5, datatest::kToday);
    EXPECT_TRUE(b->isVipRewardGot(5));
    EXPECT_EQ(b->m_vipInfo[4].rewardCount, 1);
    // A lower level compares its claim with the unlock date of the level above it.
    b->m_vipInfo[1].rewardDate = datatest::kYesterday;
    b->m_vipInfo[2].unlockDate = datatest::kToday;
    // Level 2 was claimed yesterday and level 3 unlocked today, so the claim is older than the
    // unlock and no longer counts. With both dates set to yesterday it does: equal dates are
    // enough.
    EXPECT_FALSE(b->isVipRewardGot(2));
    b->m_vipInfo[2].unlockDate = datatest::kYesterday;
    EXPECT_TRUE(b->isVipRewardGot(2));
    // Levels outside 1-5 count as got and change nothing.
    EXPECT_TRUE(b->isVipRewardGot(0));
    EXPECT_TRUE(b->isVipRewardGot(6));
    b->setVipRewardGot(6, 1);
    b->setVipRewardGot(-1, 1);
    b->addVipProg(0);
    EXPECT_EQ(b->m_vipProg, 0);
    b->addVipProg(2);
    EXPECT_EQ(b->m_vipProg, 2);
}

TEST_F(GDBaseTest, TimedBoxLuckyWheelAndOnlineTime) {
    G_GDBase* b = base();
    b->m_tbIndex = 5;
    EXPECT_EQ(b->getTimeMax_tb(), 600.0f);
    b->m_tbIndex = 1;
    EXPECT_EQ(b->getTimeMax_tb(), 360.0f);
    // The index is still 1, whose maximum is 360, yet the time runs on to 600. The limit is tested
    // before adding: 599.5 is below it and becomes 600.5, after which nothing more is added.
    b->m_tbTime = 599.5f;
    b->addTime_tb(1.0f);
    EXPECT_EQ(b->m_tbTime, 600.5f);
    b->addTime_tb(1.0f);
    EXPECT_EQ(b->m_tbTime, 600.5f);

    EXPECT_TRUE(b->doLuckyFree());
    EXPECT_FALSE(b->doLuckyFree());
    // A free turn starts a wait of 300. After 299 steps of 1 it is still closed, and the 300th
    // opens it; whole steps are exact in float, so rounding cannot move that point.
    for (int k = 0; k < 299; ++k) b->addLuckyFreeTime(1.0f);
    EXPECT_FALSE(b->doLuckyFree());
    b->addLuckyFreeTime(1.0f);
    EXPECT_TRUE(b->doLuckyFree());

    std::remove(b->getFilePath().c_str());
    // 9.0 holds no whole ten and 10.5 holds one, so only the second call writes. Frame-sized steps
    // therefore do not each cause a save.
    b->addOnlineTime(9.0f);
    EXPECT_FALSE(datatest::fileExists(b->getFilePath()));
    b->addOnlineTime(1.5f);
    EXPECT_TRUE(datatest::fileExists(b->getFilePath())) << "saved when the whole tens grow";
    EXPECT_FALSE(b->isOnlineRwdUnlock(0));
    b->m_onlineTime = 3600;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(b->isOnlineRwdUnlock(i));
        b->setOnlineRwdGet(i);
    }
    // Index 4 lies past the four flags: it reads as locked, and setting it must not disturb the
    // flags already set.
    EXPECT_FALSE(b->isOnlineRwdUnlock(4));
    b->setOnlineRwdGet(4);
    EXPECT_TRUE(b->isOnlineRwdAllGet());
}

}  // namespace

namespace {

// A float field of "gd_base.sav" with a hostile value: on load it takes its default 0, the file is
// named in the log, the root tick's counters run without an undefined conversion, and saving writes
// the same 225-byte layout with a finite value.
TEST_F(GDBaseTest, FloatsNotFiniteOrOutOfRangeTakeTheirDefaultOnLoad) {
    // The offsets hold for the 225-byte layout with an empty string list. The member pointer lets
    // one loop check the damaged field and compare the others.
    struct Field {
        const char* name;
        size_t offset;
        float G_GDBase::*member;
    };
    const Field fields[] = {{"tbTime", 181, &G_GDBase::m_tbTime},       {"hbBalance", 189, &G_GDBase::m_hbBalance},
                            {"hbTotal", 193, &G_GDBase::m_hbTotal},     {"luckyCd", 201, &G_GDBase::m_luckyCd},
                            {"onlineTime", 205, &G_GDBase::m_onlineTime}};
    // 1e30 is finite but far beyond an int, so a test for finiteness alone would let it through.
    // Converting it, or a NaN, to int is undefined in C++.
    const float hostile[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    G_GDBase fresh;
    // These values are not the defaults, so a reset of the whole record cannot pass for the repair
    // of one field.
    fresh.m_money[0] = 5000;
    fresh.m_tbTime = 120.5f;
    fresh.m_hbBalance = 2.5f;
    fresh.m_hbTotal = 4.0f;
    fresh.m_luckyCd = 150.0f;
    fresh.m_onlineTime = 700.0f;
    const std::vector<uint8_t> good = bytesOf(fresh);
    ASSERT_EQ(good.size(), 225u);
    for (const Field& f : fields) {
        for (float v : hostile) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(v));
            std::vector<uint8_t> bytes = good;
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            // Shifts of 24, 16, 8 and 0 write the high byte first, as the file stores it. Working
            // on the copied bits keeps the NaN pattern intact.
            for (int i = 0; i < 4; ++i) bytes[f.offset + size_t(i)] = static_cast<uint8_t>(bits >> (24 - 8 * i));
            G_GDBase b;
            putSave(b, bytes);
            eng::clearLog();
            ASSERT_FALSE(b.load());
            EXPECT_EQ(b.*f.member, 0.0f);
            EXPECT_EQ(b.m_money[0], 5000) << "the rest of the file is kept";
            // This comparison must come before the ticks below, which change the timers.
            for (const Field& other : fields)
                if (other.member != f.member) EXPECT_EQ(b.*other.member, fresh.*other.member) << other.name;
            int named = 0;
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test; its result adds 0 or 1.
            for (const std::string& line : eng::logLines())
                named += line.rfind(std::string("gd_base.sav: ") + f.name + " ", 0) == 0;
            EXPECT_EQ(named, 1);
            for (int frame = 0; frame < 100; ++frame) {
                b.addTime_tb(0.02f);
                b.addLuckyFreeTime(0.02f);
                b.addOnlineTime(0.02f);
            }
            // bytesOf(b) also leaves the saved file behind, and back loads that file.
            const std::vector<uint8_t> saved = bytesOf(b);
            ASSERT_EQ(saved.size(), 225u);
            G_GDBase back;
            ASSERT_FALSE(back.load());
            EXPECT_TRUE(std::isfinite(back.*f.member));
            EXPECT_EQ(back.m_money[0], 5000);
        }
    }
}

// Values inside the ranges, the countdown's small overshoot below 0 among them, stay as they are.
TEST_F(GDBaseTest, FloatsInsideTheirRangesAreKept) {
    G_GDBase a;
    // 600.5 is past the 600 where the box stops, but addTime_tb() can leave it there itself, so
    // load() has to accept it.
    a.m_tbTime = 600.5f;
    a.m_luckyCd = -0.01f;
    a.m_onlineTime = 3.0e6f;
    a.m_hbBalance = 5.99f;
    a.m_hbTotal = 123.0f;
    // Called for the file it leaves; the returned bytes are not needed.
    bytesOf(a);
    eng::clearLog();
    G_GDBase b;
    ASSERT_FALSE(b.load());
    EXPECT_EQ(b.m_tbTime, 600.5f);
    EXPECT_EQ(b.m_luckyCd, -0.01f);
    EXPECT_EQ(b.m_onlineTime, 3.0e6f);
    EXPECT_EQ(b.m_hbBalance, 5.99f);
    EXPECT_EQ(b.m_hbTotal, 123.0f);
    for (const std::string& line : eng::logLines()) EXPECT_EQ(line.find("gd_base.sav"), std::string::npos) << line;
}

}  // namespace
