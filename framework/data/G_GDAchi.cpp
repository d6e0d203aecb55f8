/*
 * Keeps a capped counter and a claimed flag for each achievement, and pays a reward when one is
 * claimed. Counters come in through setValue, or through addValue, which hands its sum to
 * setValue; the cap is the target that rowTarget takes from the achievement table. The completion
 * queries compare the stored counter with that same target, so a table change shows at once. Gold
 * goes to the base record, while the claimed flag is saved here.
 */
#include "framework/data/G_GDAchi.h"

#include <climits>
#include <cstdint>

#include "framework/G_File.h"
#include "framework/data/AchiData.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"

namespace Y_Arcade {

G_GDAchi::G_GDAchi() { reset(); }
G_GDAchi::~G_GDAchi() = default;

// A true result means id fits both the arrays here and the loaded table, so callers may then index
// m_values with it. On false, target is left unwritten.
bool G_GDAchi::rowTarget(int id, int& target) {
    if (!valid(id) || id >= G_GC::getShared()->getCnt(G_GC::CFG_ACHI)) return false;
    target = static_cast<const AchiData*>(G_GC::getShared()->get(G_GC::CFG_ACHI, id))->target;
    return true;
}

void G_GDAchi::reset() {
    for (int i = 0; i < ACHI_CNT; ++i) {
        m_values[i] = 0;
        m_claimed[i] = false;
    }
}

void G_GDAchi::save(G_File* f) {
    f->writeInt(kFormat);
    f->writeInt(ACHI_CNT);
    for (int i = 0; i < ACHI_CNT; ++i) {
        f->writeInt(m_values[i]);
        f->writeBool(m_claimed[i]);
    }
}

bool G_GDAchi::load(G_File* f) {
    // The format number is read only to step past it; the layout below doesn't depend on it.
    f->readInt();
    int count = f->readInt();
    for (int i = 0; i < count && !f->isOverLoad(); ++i) {
        int v = f->readInt();
        bool c = f->readBool();
        if (i < ACHI_CNT) {
            m_values[i] = v;
            m_claimed[i] = c;
        }
    }
    return isBadContent(f);
}

// With a target of 10, 12 is stored as 10 and -3 as 0. A value below the current one is stored
// too, so a counter can go down. A save is made only when the stored value changes.
int G_GDAchi::setValue(int id, int v, bool save) {
    int target;
    if (!rowTarget(id, target)) return 0;
    int top = target > 0 ? target : 0;
    int stored = v < 0 ? 0 : (v >= top ? top : v);
    if (stored != m_values[id]) {
        m_values[id] = stored;
        if (save) G_GameData::save();
    }
    return m_values[id];
}

// The id is checked here as well, because m_values[id] is read before setValue gets to check it.
int G_GDAchi::addValue(int id, int n, bool save) {
    if (!valid(id)) return 0;
    return setValue(id, addClamped(m_values[id], n), save);
}

float G_GDAchi::getProg(int id, int* target) const {
    int t = 0;
    bool ok = rowTarget(id, t);
    // Written even when there is no row; the caller then gets 0.
    if (target) *target = t;
    if (!ok) return 0.0f;
    // Also keeps the division below away from zero.
    if (t <= 0) return 1.0f;
    return static_cast<float>(m_values[id]) / static_cast<float>(t);
}

bool G_GDAchi::isCompleted(int id) const {
    int t;
    if (!rowTarget(id, t)) return false;
    return t <= 0 || m_values[id] >= t;
}

bool G_GDAchi::hasNewCompleted() const {
    for (int i = 0; i < ACHI_CNT; ++i)
        if (isCompleted(i) && !m_claimed[i]) return true;
    return false;
}

// The claimed flag makes a second call for the same id pay nothing. A row whose rewardType isn't 0
// is still marked and saved, but no money is added here.
void G_GDAchi::doFinished(int id, float multiplier) {
    if (!valid(id) || m_claimed[id] || id >= G_GC::getShared()->getCnt(G_GC::CFG_ACHI)) return;
    m_claimed[id] = true;
    const AchiData* row = static_cast<const AchiData*>(G_GC::getShared()->get(G_GC::CFG_ACHI, id));
    if (row->rewardType == 0) {
        double pay = static_cast<double>(row->reward) * static_cast<double>(multiplier);
        // Converting a NaN or an out-of-range double to int is undefined, so NaN gives 0 and the
        // rest is held to the int range first: 100 times 1.5 pays 150, 1e10 pays INT_MAX.
        int gold = !(pay == pay) ? 0 : pay >= INT_MAX ? INT_MAX : (pay <= INT_MIN ? INT_MIN : static_cast<int>(pay));
        G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, gold, true);
    }
    G_GameData::save();
}

}  // namespace Y_Arcade
