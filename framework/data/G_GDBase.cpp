/*
 * Holds the player's general progress in memory and turns it into a versioned binary file and
 * back. The setters change a field and then save at once, save when their caller asks, or, for the
 * running timers, save only when a time step is passed. Purse and item changes share one rule,
 * applyDelta, and are then reported to the event record and, for used items, to the achievement
 * record. These calls go through G_GD, so the sibling records must be reachable there. The order
 * of writes in save and of reads in load must stay the same.
 */
#include "framework/data/G_GDBase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "eng/Log.h"
#include "framework/G_File.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDEvent.h"

namespace Y_Arcade {

namespace {

// Days are plain ints that grow with the calendar; the code relies on comparing them with < and
// >=.
int today() { return G_Tools::getCurrentDate(0); }

// Floor rounds down below zero too: 299.9 gives 29, -0.5 gives -1.
int wholeTens(float s) { return static_cast<int>(std::floor(s / 10.0f)); }

// The ranges of the float fields read from the file (see the header); a value outside its range
// or not finite takes the field's default, 0.
struct FloatField {
    // A pointer to member lets load check these fields in one loop instead of repeating the test
    // for each.
    float G_GDBase::*field;
    const char* name;
    float lo, hi;
};
const FloatField kFloatFields[] = {
    {&G_GDBase::m_tbTime, "tbTime", 0.0f, 3600.0f},
    {&G_GDBase::m_hbBalance, "hbBalance", 0.0f, 1.0e6f},
    {&G_GDBase::m_hbTotal, "hbTotal", 0.0f, 1.0e6f},
    {&G_GDBase::m_luckyCd, "luckyCd", -300.0f, 300.0f},
    {&G_GDBase::m_onlineTime, "onlineTime", 0.0f, 1.0e9f},
};

// The purse rule: a delta of 0 or a result below 0 changes nothing and gives whether the result
// would be >= 0; otherwise the amount is stored (a gain past INT_MAX stores INT_MAX).
bool applyDelta(int& amount, int delta, bool& changed) {
    changed = false;
    // 64 bits keep the sum from wrapping before it is checked.
    int64_t sum = static_cast<int64_t>(amount) + delta;
    // With 50 held, a delta of -80 gives -30: false, and the 50 stay.
    if (delta == 0 || sum < 0) return sum >= 0;
    amount = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
    changed = true;
    return true;
}

}  // namespace

// The anti-addiction count belongs to the day the record is created (reset() leaves it alone), so
// a fresh install's first seconds count toward that day.
G_GDBase::G_GDBase() : m_antiDate(today()) { reset(); }

G_GDBase::~G_GDBase() = default;

// False also stands for "not asked to save", so the result alone doesn't tell of a failed write.
bool G_GDBase::saveIf(bool save) { return save ? G_GameData::save() : false; }

void G_GDBase::reset() {
    m_firstDate = m_saveDate = today();
    // A new record starts with 300 gold and nothing else in the purse.
    m_money[0] = 300;
    for (int i = 1; i < MONEY_CNT; ++i) m_money[i] = 0;
    for (int& v : m_items) v = 0;
    m_playTimes[0] = m_playTimes[1] = 0;
    m_signDate = m_signCount = m_login = 0;
    m_flag = false;
    m_vipLv = m_vipProg = m_vipDailyDate = 0;
    for (VipInfo& v : m_vipInfo) v = VipInfo();
    m_chestLv = m_teachStep = m_reserved = 0;
    m_fbCount = m_fbShareDate = m_rateUs = 0;
    m_tbIndex = 0;
    m_tbTime = 0;
    m_hbCount = 0;
    m_hbBalance = m_hbTotal = 0;
    m_reservedList.clear();
    m_luckyCd = m_onlineTime = 0;
    for (bool& b : m_onlineRwdGot) b = false;
    // m_antiDate and m_antiTime keep their values.
}

void G_GDBase::save(G_File* f) {
    // Stamped before writing, so the file carries the day of this save.
    m_saveDate = today();
    f->writeInt(kFormat);
    f->writeInt(m_firstDate);
    f->writeInt(m_saveDate);
    for (int v : m_money) f->writeInt(v);
    for (int v : m_items) f->writeInt(v);
    for (int v : m_playTimes) f->writeInt(v);
    f->writeInt(m_signDate);
    f->writeInt(m_signCount);
    f->writeInt(m_login);
    f->writeBool(m_flag);
    f->writeInt(m_vipLv);
    f->writeInt(m_vipProg);
    f->writeInt(m_vipDailyDate);
    for (const VipInfo& v : m_vipInfo) {
        f->writeInt(v.unlockDate);
        f->writeInt(v.rewardDate);
        f->writeInt(v.rewardCount);
    }
    f->writeInt(m_chestLv);
    f->writeInt(m_teachStep);
    f->writeInt(m_reserved);
    f->writeInt(m_fbCount);
    // The share date comes after m_rateUs, unlike in the class, because load reads it from a later
    // format version on.
    f->writeInt(m_rateUs);
    f->writeInt(m_fbShareDate);
    f->writeInt(m_tbIndex);
    f->writeFloat(m_tbTime);
    f->writeInt(m_hbCount);
    f->writeFloat(m_hbBalance);
    f->writeFloat(m_hbTotal);
    f->writeInt(static_cast<int>(m_reservedList.size()));
    for (const std::string& s : m_reservedList) f->writeString(s);
    f->writeFloat(m_luckyCd);
    f->writeFloat(m_onlineTime);
    // The count goes before the flags so that load can cope with a file holding more or fewer of
    // them.
    f->writeInt(kOnlineRwdCnt);
    for (bool b : m_onlineRwdGot) f->writeBool(b);
    f->writeInt(m_antiDate);
    f->writeInt(m_antiTime);
}

// True means the content is bad. Fields are overwritten while reading, so the two anti-addiction
// values are copied first to be put back in that case.
bool G_GDBase::load(G_File* f) {
    const int antiDateBefore = m_antiDate, antiTimeBefore = m_antiTime;
    int v = f->readInt();
    // ev selects the layout, while v stays as read so that a real version 1 can be told from a
    // number below it: 0 gives ev 1, 15 gives ev 11.
    int ev = v < 1 ? 1 : (v > kFormat ? kFormat : v);
    m_firstDate = f->readInt();
    m_saveDate = f->readInt();
    for (int& x : m_money) x = f->readInt();
    for (int& x : m_items) x = f->readInt();
    for (int& x : m_playTimes) x = f->readInt();
    m_signDate = f->readInt();
    m_signCount = f->readInt();
    m_login = f->readInt();
    m_flag = f->readBool();
    m_vipLv = f->readInt();
    m_vipProg = f->readInt();
    m_vipDailyDate = f->readInt();
    if (ev < 2) {
        if (v == 1) {
            int d = today();
            // Version 1 has no entries per level, so they are derived. At level 3, levels 1 and 2
            // get unlock and reward day today and count as claimed, level 3 takes the old daily
            // date as its reward day, and levels 4 and 5 stay empty.
            for (int L = 1; L <= kVipMax; ++L) {
                VipInfo& info = m_vipInfo[L - 1];
                if (L == m_vipLv)
                    info = VipInfo{d, m_vipDailyDate, 1};
                else if (L < m_vipLv)
                    info = VipInfo{d, d, 1};
                else
                    info = VipInfo();
            }
        }
    } else {
        for (VipInfo& info : m_vipInfo) {
            info.unlockDate = f->readInt();
            info.rewardDate = f->readInt();
            info.rewardCount = f->readInt();
        }
    }
    m_chestLv = f->readInt();
    m_teachStep = f->readInt();
    // From here each step reads what that version added. With an older file those fields keep the
    // value they had before the call.
    if (ev >= 3) m_reserved = f->readInt();
    if (ev >= 4) {
        m_fbCount = f->readInt();
        m_rateUs = f->readInt();
    }
    if (ev >= 5) m_fbShareDate = f->readInt();
    if (ev >= 6) {
        m_tbIndex = f->readInt();
        m_tbTime = f->readFloat();
    }
    if (ev >= 7) {
        m_hbCount = f->readInt();
        m_hbBalance = f->readFloat();
        m_hbTotal = f->readFloat();
    }
    if (ev >= 8) {
        m_reservedList.clear();
        int n = f->readInt();
        for (int i = 0; i < n && !f->isOverLoad(); ++i) {
            std::string s = f->readString();
            // A string read past the end is dropped, not added to the list.
            if (f->isOverLoad()) break;
            m_reservedList.push_back(std::move(s));
        }
    }
    if (ev >= 9) m_luckyCd = f->readFloat();
    if (ev >= 10) {
        m_onlineTime = f->readFloat();
        int c = f->readInt();
        for (int i = 0; i < c && !f->isOverLoad(); ++i) {
            bool b = f->readBool();
            // Surplus flags are still read, or the date and seconds after them would come from the
            // wrong bytes.
            if (i < kOnlineRwdCnt) m_onlineRwdGot[i] = b;
        }
        m_antiDate = f->readInt();
        m_antiTime = f->readInt();
        int d = today();
        // Seconds of a past day are dropped. A date ahead of today, as after the clock is set
        // back, keeps its count.
        if (m_antiDate < d) {
            m_antiDate = d;
            m_antiTime = 0;
        }
    }
    if (isBadContent(f)) {
        m_antiDate = antiDateBefore;
        m_antiTime = antiTimeBefore;
        return true;
    }
    bool logged = false;
    for (const FloatField& ff : kFloatFields) {
        float& v = this->*ff.field;
        if (std::isfinite(v) && v >= ff.lo && v <= ff.hi) continue;
        if (!logged) {
            logged = true;   // one line a load names the file and the first such field
            eng::log("%s: %s %g out of range, taken as 0", getFileName().c_str(), ff.name, static_cast<double>(v));
        }
        v = 0.0f;
    }
    return false;
}

// A false result means the amount would fall below zero or the index is out of range. A delta of 0
// changes, saves and reports nothing.
bool G_GDBase::addMoney(int index, int delta, bool save) {
    if (index < 0 || index >= MONEY_CNT) return false;
    bool changed;
    bool ok = applyDelta(m_money[index], delta, changed);
    if (!changed) return ok;
    saveIf(save);
    // Gains of any money index count, with the full delta even if the purse was capped at INT_MAX.
    // The event record is asked to save whatever the save argument says.
    if (delta > 0) G_GD::getShared()->getEvent()->addValue(EVENT_MONEY, delta, true);
    return true;
}

bool G_GDBase::addItem(int index, int delta, bool save) {
    if (index < 0 || index >= ITEM_CNT) return false;
    bool changed;
    bool ok = applyDelta(m_items[index], delta, changed);
    if (!changed) return ok;
    saveIf(save);
    // Negating delta can't overflow: INT_MIN added to any int is below zero, so applyDelta has
    // already refused it. Using 3 items arrives here as -3 and adds 3 to each counter.
    if (delta < 0) {
        G_GDAchi* achi = G_GD::getShared()->getAchi();
        achi->addValue(ACHI_ITEM_0, -delta, false);
        achi->addValue(ACHI_ITEM_1, -delta, false);
        achi->addValue(ACHI_ITEM_2, -delta, true);
        G_GD::getShared()->getEvent()->addValue(EVENT_ITEM_USE, -delta, true);
    }
    return true;
}

void G_GDBase::addPlayTimes() {
    m_playTimes[0] = addClamped(m_playTimes[0], 1);
    m_playTimes[1] = addClamped(m_playTimes[1], 1);
    G_GameData::save();
}

bool G_GDBase::hasNewSign() const { return m_signDate < today(); }

// Changes memory only, and a second call on the same day would count again; hasNewSign tells
// beforehand whether today is still open.
void G_GDBase::doSign() {
    m_signDate = today();
    m_signCount += 1;
}

void G_GDBase::setLogin(int day) {
    m_login = day;
    G_GameData::save();
}

void G_GDBase::setTeachStep(int step, bool save) {
    m_teachStep = step;
    saveIf(save);
}

void G_GDBase::addChestLv(int n) {
    if (n <= 0 || m_chestLv >= kChestMax) return;
    // Level 5 plus 4 ends at 7, the top level.
    m_chestLv = std::min(addClamped(m_chestLv, n), kChestMax);
    G_GameData::save();
}

void G_GDBase::addFBConnected(bool save) {
    m_fbCount += 1;
    saveIf(save);
}

void G_GDBase::setFBShared(bool save) {
    m_fbShareDate = today();
    saveIf(save);
}

// A share date later than today counts as shared too.
bool G_GDBase::isFBShared() const { return m_fbShareDate >= today(); }

void G_GDBase::setRateUs() {
    m_rateUs = 1;
    G_GameData::save();
}

void G_GDBase::addVipProg(int n) {
    if (n < 1) return;
    m_vipProg = addClamped(m_vipProg, n);
    G_GameData::save();
}

bool G_GDBase::doVipUpgrade() {
    if (m_vipLv >= kVipMax) return false;
    // A negative level restarts at 1, which keeps the index below inside the array. Going from 2
    // to 3 fills m_vipInfo[2].
    m_vipLv = m_vipLv < 0 ? 1 : m_vipLv + 1;
    int d = today();
    m_vipDailyDate = d;
    // This day also decides the claim of the level just left, since isVipRewardGot compares that
    // level's reward day with it.
    m_vipInfo[m_vipLv - 1].unlockDate = d;
    m_vipInfo[m_vipLv - 1].rewardCount = 0;
    G_GameData::save();
    return true;
}

void G_GDBase::setVipRewardGot(int level, int day) {
    if (level < 1 || level > kVipMax) return;
    m_vipInfo[level - 1].rewardDate = day;
    m_vipInfo[level - 1].rewardCount += 1;
    G_GameData::save();
}

// The current level is claimed daily. A lower level counts as claimed if its reward was taken on
// or after the day the next level was unlocked: with level 3 unlocked on day 20, a level 2 reward
// of day 19 is open and one of day 20 is got. A level not yet reached has both days at 0 and so
// reads as got.
bool G_GDBase::isVipRewardGot(int level) const {
    if (level < 1 || level > kVipMax) return true;
    const VipInfo& info = m_vipInfo[level - 1];
    if (level == m_vipLv) return info.rewardDate >= today();
    // The second test keeps m_vipInfo[level] inside the array for level 5.
    if (level < m_vipLv && level < kVipMax) return info.rewardDate >= m_vipInfo[level].unlockDate;
    return info.rewardDate >= info.unlockDate;
}

void G_GDBase::addTime_tb(float dt) {
    if (m_tbTime >= 600.0f) return;
    int minutes = static_cast<int>(std::floor(m_tbTime / 60.0f));
    m_tbTime += dt;
    // Saves once per whole minute, not on every frame: going from 59.9 to 60.1 saves, 60.1 to 60.3
    // doesn't.
    if (static_cast<int>(std::floor(m_tbTime / 60.0f)) > minutes) G_GameData::save();
}

float G_GDBase::getTimeMax_tb() const {
    if (m_tbIndex == 0) return 180.0f;
    if (m_tbIndex == 1) return 360.0f;
    return 600.0f;
}

// True means the free spin was granted and the 300-second wait has begun.
bool G_GDBase::doLuckyFree() {
    if (m_luckyCd > 0) return false;
    m_luckyCd = 300.0f;
    G_GameData::save();
    return true;
}

void G_GDBase::addLuckyFreeTime(float dt) {
    if (m_luckyCd <= 0) return;
    int tens = wholeTens(m_luckyCd);
    m_luckyCd -= dt;
    // Saves when a ten-second mark is passed, as from 290.1 to 289.9, and when the wait ends. The
    // remainder may end slightly below 0; the next call then returns at the top, so the end is
    // saved once.
    if (m_luckyCd <= 0 || wholeTens(m_luckyCd) < tens) G_GameData::save();
}

void G_GDBase::addOnlineTime(float dt) {
    int tens = wholeTens(m_onlineTime);
    m_onlineTime += dt;
    // The same ten-second rule counting up: 9.9 to 10.1 saves.
    if (wholeTens(m_onlineTime) > tens) G_GameData::save();
}

bool G_GDBase::isOnlineRwdUnlock(int i) const {
    static const float kNeed[kOnlineRwdCnt] = {600.0f, 1200.0f, 1800.0f, 3600.0f};
    if (i < 0 || i >= kOnlineRwdCnt) return false;
    return m_onlineTime >= kNeed[i];
}

void G_GDBase::setOnlineRwdGet(int i) {
    if (i < 0 || i >= kOnlineRwdCnt || m_onlineRwdGot[i]) return;
    m_onlineRwdGot[i] = true;
    G_GameData::save();
}

bool G_GDBase::isOnlineRwdAllGet() const {
    for (bool b : m_onlineRwdGot)
        if (!b) return false;
    return true;
}

void G_GDBase::addHongbao(float x, bool save) {
    // Written as a negation so that NaN is turned away too.
    if (!(x > 0)) return;
    m_hbCount += 1;
    m_hbBalance += x;
    m_hbTotal += x;
    saveIf(save);
}

// Spending lowers the balance only; m_hbTotal goes on holding all that was added. With a balance
// of 5, asking for 6 gives false and takes nothing.
bool G_GDBase::useHongbao(float x, bool save) {
    if (!(x > 0) || x > m_hbBalance) return false;
    m_hbBalance -= x;
    saveIf(save);
    return true;
}

void G_GDBase::setAntiTime(int s, bool save) {
    m_antiTime = s;
    saveIf(save);
}

// The date isn't looked at here; a new day clears the count when the record is loaded.
void G_GDBase::addAntiTime(int s, bool save) {
    m_antiTime = addClamped(m_antiTime, s);
    saveIf(save);
}

}  // namespace Y_Arcade
