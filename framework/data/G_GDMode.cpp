/*
 * Keeps a lock and a row of statistics for each game mode, and picks which of them the menu and
 * prepare screens show. The mode table decides the starting locks and the titles, while
 * G_ModeTable names the value to show. Result setters and addValue change memory only; setUnlock
 * saves by itself. After a good load, openFreeModes brings the stored locks in line with the
 * table.
 */
#include "framework/data/G_GDMode.h"

#include "framework/G_File.h"
#include "framework/G_ModeTable.h"
#include "framework/data/G_GC.h"
#include "framework/data/ModeData.h"

namespace Y_Arcade {

namespace {

const ModeData* modeRow(int mode) {
    return static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, mode));
}

}  // namespace

G_GDMode::G_GDMode() { reset(); }

G_GDMode::~G_GDMode() = default;

bool G_GDMode::save() { return G_GameData::save(); }

void G_GDMode::reset() {
    for (int m = 0; m < kModeCnt; ++m) {
        m_locked[m] = modeRow(m)->unlockKind != 0 ? 1 : 0;
        for (int& v : m_values[m]) v = 0;
        // -1 means no time yet; a 0 would beat every real time in setTime.
        m_values[m][VALUE_TIME_SHORTEST] = -1;
    }
}

// Opens modes the table now lists as free even if the file has them locked; it never locks one.
void G_GDMode::openFreeModes() {
    // A mode without a table row (the table missing or short) keeps its stored lock.
    const int rows = G_GC::getShared()->getCnt(G_GC::CFG_MODE);
    for (int m = 0; m < kModeCnt && m < rows; ++m)
        if (modeRow(m)->unlockKind == 0) m_locked[m] = 0;
}

void G_GDMode::save(G_File* f) {
    f->writeInt(kFormat);
    f->writeInt(kModeCnt);
    f->writeInt(VALUE_CNT);
    for (int m = 0; m < kModeCnt; ++m) {
        f->writeInt(m_locked[m]);
        for (int v : m_values[m]) f->writeInt(v);
    }
}

bool G_GDMode::load(G_File* f) {
    int version = f->readInt();
    int modes = f->readInt();
    int values = f->readInt();
    // Both counts come from the file, so one with fewer or more modes or values can be read; what
    // doesn't fit the arrays is read and dropped.
    for (int i = 0; i < modes && !f->isOverLoad(); ++i) {
        int lock = f->readInt();
        if (i < kModeCnt) m_locked[i] = lock;
        for (int j = 0; j < values && !f->isOverLoad(); ++j) {
            // Version 1 doesn't hold this value. Reading an int for it would shift all later ones,
            // so 0 is put in without a read.
            int v = (version == 1 && j == VALUE_LVRWD_GOT) ? 0 : f->readInt();
            if (i < kModeCnt && j < VALUE_CNT) m_values[i][j] = v;
        }
    }
    if (isBadContent(f)) return true;
    openFreeModes();
    return false;
}

// A mode that is already open causes no write.
void G_GDMode::setUnlock(int mode) {
    if (!hasRecord(mode) || m_locked[mode] == 0) return;
    m_locked[mode] = 0;
    save();
}

void G_GDMode::setScore(int mode, int score) {
    if (!hasRecord(mode)) return;
    int* v = m_values[mode];
    v[VALUE_SCORE_LAST] = score;
    if (score > v[VALUE_SCORE_BEST]) v[VALUE_SCORE_BEST] = score;
}

void G_GDMode::setStage(int mode, int stage) {
    if (!hasRecord(mode)) return;
    int* v = m_values[mode];
    v[VALUE_STAGE_LAST] = stage;
    if (stage > v[VALUE_STAGE_BEST]) v[VALUE_STAGE_BEST] = stage;
}

void G_GDMode::setKills(int mode, int kills) {
    if (!hasRecord(mode)) return;
    int* v = m_values[mode];
    v[VALUE_KILLS_LAST] = kills;
    // The total goes through addClamped, while last and best take the plain count of this run.
    v[VALUE_KILLS_TOTAL] = addClamped(v[VALUE_KILLS_TOTAL], kills);
    if (kills > v[VALUE_KILLS_BEST]) v[VALUE_KILLS_BEST] = kills;
}

void G_GDMode::setTime(int mode, int seconds) {
    if (!hasRecord(mode)) return;
    int* v = m_values[mode];
    v[VALUE_TIME_LAST] = seconds;
    v[VALUE_TIME_TOTAL] = addClamped(v[VALUE_TIME_TOTAL], seconds);
    if (seconds > v[VALUE_TIME_LONGEST]) v[VALUE_TIME_LONGEST] = seconds;
    // The first time replaces the -1. After 90 and then 120 seconds, shortest is 90, longest 120
    // and last 120.
    if (v[VALUE_TIME_SHORTEST] < 0 || seconds < v[VALUE_TIME_SHORTEST]) v[VALUE_TIME_SHORTEST] = seconds;
}

// -1 answers a bad mode or index, but is also the stored shortest time before any run.
int G_GDMode::getValue(int mode, int index) const {
    if (!hasRecord(mode) || index < 0 || index >= VALUE_CNT) return -1;
    return m_values[mode][index];
}

void G_GDMode::addValue(int mode, int index, int n) {
    if (!hasRecord(mode) || index < 0 || index >= VALUE_CNT) return;
    m_values[mode][index] = addClamped(m_values[mode][index], n);
}

std::string G_GDMode::getMenuShowTitle(int mode, int hide) {
    if (hide) return std::string();
    return modeRow(mode)->menuTitle;
}

int G_GDMode::getMenuShowValue(int mode, int hide) const {
    const G_ModeTable::Row* row = G_ModeTable::row(mode);
    if (hide || !row) return -1;
    // A mode without a record comes out as -1 here too, through getValue.
    return getValue(mode, row->cardValue);
}

std::string G_GDMode::getPrepareShowTitle(int mode, int kind) {
    if (kind != 0 && kind != 1) return std::string();
    const std::string& t = modeRow(mode)->prepTitle[kind];
    // A "-" in the table stands for no title, just as an empty text does.
    if (t.empty() || t == "-") return std::string();
    return t;
}

// Kind 0 is the best score. Kind 1 is the value the mode's row names plus its offset, so a stored
// 4 with offset 1 shows 5; a negative prepareValue means there is none.
int G_GDMode::getPrepareShowValue(int mode, int kind) const {
    if (!hasRecord(mode)) return -1;
    if (kind == 0) return getValue(mode, VALUE_SCORE_BEST);
    const G_ModeTable::Row* row = G_ModeTable::row(mode);
    if (kind != 1 || row->prepareValue < 0) return -1;
    return getValue(mode, row->prepareValue) + row->prepareOffset;
}

}  // namespace Y_Arcade
