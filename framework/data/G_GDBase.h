// The base save record (slot 0, "gd_base.sav", format 11): purse, items, sign-in and login days,
// VIP level and claims, chest level, tutorial step, social marks, timed box, red envelope, lucky
// wheel, online time and the anti-addiction seconds of the day.
//
// Format 11 (225 bytes with the empty reserved list): version, firstDate, saveDate, money[3],
// items[9], playTimes[2], signDate, signCount, login, flag (bool), vipLv, vipProg, vipDailyDate,
// vipInfo[5] (unlockDate, rewardDate, rewardCount), chestLv, teachStep, reserved int, fbCount,
// rateUs, fbShareDate, tbIndex, tbTime f, hbCount, hbBalance f, hbTotal f, reserved list (int n +
// n strings), luckyCd f, onlineTime f, int 4 + 4 bools onlineRwdGot, antiDate, antiTime.
// Versions 1-9 hold a prefix of these fields (see load); below 1 reads as 1 without the VIP
// derivation, above 11 as 11.
//
// Decisions of this file:
// - Indices outside money[3], items[9] and VIP levels 1-5 change nothing (false, or "got").
// - Sums are computed in 64 bits; a gain past INT_MAX stores INT_MAX.
// - Loops on counts read from the file stop at the first over-read.
// - A damaged file leaves the anti-addiction date and seconds as they were before the load (the
//   reset keeps them, and a damaged file's values are not taken).
// - A float read from the file that is not finite or lies outside its field's range takes the
//   field's default 0, and the first such field of a load is logged ("gd_base.sav: <field> <v> out
//   of range, taken as 0"); the file keeps its format. The ranges: timed box 0-3600 s (it stops
//   counting at 600), lucky-wheel cooldown -300-300 s (it starts at 300; 0 or less is a free spin),
//   online time 0-1e9 s, red-envelope balance and total 0-1e6.
// - The anti-addiction date is today when the record is created, so a fresh install's first run
//   counts toward its day instead of being dropped as a past day's count at the next start.
#pragma once
#include "framework/Export.h"
#include <string>
#include <vector>

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class TAZZLE_EXPORT G_GDBase : public G_GameData {
public:
    enum MONEY_INDEX { MONEY_GOLD = 0, MONEY_DIAMOND = 1, MONEY_CNT = 3 };
    enum ITEM_INDEX {
        ITEM_SNAKE_SHIELD = 0,
        ITEM_SNAKE_DOUBLE = 1,
        ITEM_SNAKE_MAGNET = 2,
        ITEM_FRUIT_SHIELD = 3,
        ITEM_FRUIT_DOUBLE = 4,
        ITEM_FRUIT_CRAZY = 5,
        ITEM_PAIR_RESHUFFLE = 6,
        ITEM_PAIR_HINT = 7,
        ITEM_PAIR_CLOCK = 8,
        ITEM_CNT = 9
    };
    static constexpr int kFormat = 11;
    static constexpr int kVipMax = 5;
    static constexpr int kChestMax = 7;
    static constexpr int kOnlineRwdCnt = 4;

    struct VipInfo {
        int unlockDate = 0;
        int rewardDate = 0;
        int rewardCount = 0;
    };

    G_GDBase();
    ~G_GDBase() override;
    void reset() override;
    std::string getFileName() override { return "gd_base.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    // Money and items.
    bool addMoney(int index, int delta, bool save);
    bool addItem(int index, int delta, bool save);
    int getMoney(int index) const { return (index >= 0 && index < MONEY_CNT) ? m_money[index] : 0; }
    int getItem(int index) const { return (index >= 0 && index < ITEM_CNT) ? m_items[index] : 0; }

    // Counters and days.
    void addPlayTimes();
    bool hasNewSign() const;
    void doSign();
    bool checkLogin(int day) const { return m_login < day; }
    void setLogin(int day);
    void setTeachStep(int step, bool save);
    void addChestLv(int n);
    void addFBConnected(bool save);
    void setFBShared(bool save);
    bool isFBShared() const;
    void setRateUs();

    // VIP.
    void addVipProg(int n);
    bool doVipUpgrade();
    void setVipRewardGot(int level, int day);
    bool isVipRewardGot(int level) const;

    // Timed box, lucky wheel, online time.
    void addTime_tb(float dt);
    float getTime_tb() const { return m_tbTime; }
    float getTimeMax_tb() const;
    bool doLuckyFree();
    void addLuckyFreeTime(float dt);
    void addOnlineTime(float dt);
    bool isOnlineRwdUnlock(int i) const;
    void setOnlineRwdGet(int i);
    bool isOnlineRwdAllGet() const;

    // Red envelope.
    void addHongbao(float x, bool save);
    bool useHongbao(float x, bool save);
    float getHongbaoMax() const { return 6.0f; }

    // Anti-addiction.
    void setAntiTime(int s, bool save);
    void addAntiTime(int s, bool save);
    bool isAntiTimeOver() const { return m_antiTime >= 1800; }

    // Fields, in class order.
    int m_firstDate = 0;
    int m_saveDate = 0;
    int m_money[MONEY_CNT] = {};
    int m_items[ITEM_CNT] = {};
    int m_playTimes[2] = {};
    int m_signDate = 0;
    int m_signCount = 0;
    int m_login = 0;
    bool m_flag = false;
    int m_vipLv = 0;
    int m_vipProg = 0;
    int m_vipDailyDate = 0;
    VipInfo m_vipInfo[kVipMax];
    int m_chestLv = 0;
    int m_teachStep = 0;
    int m_reserved = 0;
    int m_fbCount = 0;
    int m_fbShareDate = 0;
    int m_rateUs = 0;
    int m_tbIndex = 0;
    float m_tbTime = 0;
    int m_hbCount = 0;
    float m_hbBalance = 0;
    float m_hbTotal = 0;
    std::vector<std::string> m_reservedList;
    float m_luckyCd = 0;
    float m_onlineTime = 0;
    bool m_onlineRwdGot[kOnlineRwdCnt] = {};
    int m_antiDate = 0;
    int m_antiTime = 0;

private:
    bool saveIf(bool save);
};

}  // namespace Y_Arcade
