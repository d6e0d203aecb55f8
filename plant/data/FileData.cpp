/*
 * Holds the player's progress in memory and mirrors it to one binary save file. The constructor
 * sets defaults, read replaces them with the saved values, and validate brings those into range.
 * Most setters write the whole file at once, while a few take a flag to skip that and leave the
 * change for the next store. updateFlowers, given the elapsed time, grows the flower slots and
 * saves periodically.
 */
#include "plant/data/FileData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/G_File.h"

using Y_Arcade::G_File;

namespace {

// Adds in 64 bits and clamps, so INT_MAX plus 1 stays INT_MAX instead of overflowing, which is
// undefined for int.
int saturatingSum(int a, int b) {
    const int64_t s = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(s, INT_MIN, INT_MAX));
}

// A stored time: never negative, never anything that is not a number.
float finiteAtLeastZero(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

std::string savePath() { return G_File::getWritablePath() + FileData::kFileName; }

}  // namespace

FileData* FileData::getInstance() {
    // Lives as long as the process.
    static FileData* s_instance = new FileData();
    return s_instance;
}

FileData::FileData() { resetDefaults(); }

// Also used after a failed read, so every saved field needs a default here.
void FileData::resetDefaults() {
    m_isOpenMusic = true;
    m_isOpenMusicEffect = true;
    m_passLevel = 0;
    m_currLevel = 1;
    m_money = 0;
    m_sunShine = 1000;
    m_isFirstPlay = 0;
    m_isFirstUnlock = true;
    for (int p = 0; p < kPlantCnt; ++p) m_plantGrade[p] = m_plantGradeUnlocked[p] = 1;
    for (int s = 0; s < kSkillCnt; ++s) m_skillCount[s] = 0;
    // A pair of -1 marks an empty cell.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) m_mapPlantId[c][r] = m_mapPlantLevel[c][r] = -1;
    for (int k = 0; k < kFlowerCnt; ++k) {
        // Slot 0 starts as type 2, slot 5 as type 1, and the others as type 0, which produces
        // nothing.
        m_flowerType[k] = k == 0 ? 2 : (k == 5 ? 1 : 0);
        m_flowerVal[k] = 0;
        m_flowerTime[k] = 0;
    }
    m_flower_x2 = 0;
    m_storeTimer = 0;
    m_tipStep_hitZomb = 0;
}

// The reads must follow the order of the writes in store exactly, since the file has no field
// names. If the file cannot be opened, the current values stay.
void FileData::read() {
    G_File f(savePath(), G_File::FILE_OPEN_READ);
    if (!f.isOpenSucc()) return;
    const int version = f.readInt();
    m_isOpenMusic = f.readBool();
    m_isOpenMusicEffect = f.readBool();
    m_passLevel = f.readInt();
    m_currLevel = f.readInt();
    m_money = f.readInt();
    m_sunShine = f.readInt();
    m_isFirstPlay = f.readInt();
    m_isFirstUnlock = f.readBool();
    for (int p = 0; p < kPlantCnt; ++p) {
        m_plantGrade[p] = f.readInt();
        m_plantGradeUnlocked[p] = f.readInt();
    }
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            m_mapPlantId[c][r] = f.readInt();
            m_mapPlantLevel[c][r] = f.readInt();
        }
    for (int s = 0; s < kSkillCnt; ++s) m_skillCount[s] = f.readInt();
    for (int k = 0; k < kFlowerCnt; ++k) {
        m_flowerType[k] = f.readInt();
        m_flowerVal[k] = f.readInt();
        m_flowerTime[k] = f.readFloat();
    }
    m_flower_x2 = f.readFloat();
    // Saves of version 1 end before this field and keep the value already in memory.
    if (version > 1) m_tipStep_hitZomb = f.readInt();
    // A file that fails either check is dropped as a whole, so no mix of read and default values
    // remains.
    if (!f.isReadOver() || f.isOverLoad()) {
        resetDefaults();
        return;
    }
    validate();
}

// Brings loaded values into the ranges the rest of the code indexes and computes with. Numbers are
// clamped, but a lawn cell with a bad id or grade is emptied entirely, because half a pair means
// nothing.
void FileData::validate() {
    for (int p = 0; p < kPlantCnt; ++p) {
        m_plantGrade[p] = std::clamp(m_plantGrade[p], 1, kMaxGrade);
        m_plantGradeUnlocked[p] = std::clamp(m_plantGradeUnlocked[p], 1, kMaxGrade);
    }
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (!isPlant(m_mapPlantId[c][r]) || m_mapPlantLevel[c][r] < 1 || m_mapPlantLevel[c][r] > kMaxGrade)
                m_mapPlantId[c][r] = m_mapPlantLevel[c][r] = -1;
    m_passLevel = std::max(m_passLevel, 0);
    m_currLevel = std::max(m_currLevel, 1);
    for (int s = 0; s < kSkillCnt; ++s) m_skillCount[s] = std::max(m_skillCount[s], 0);
    for (int k = 0; k < kFlowerCnt; ++k) {
        if (m_flowerType[k] < 0 || m_flowerType[k] > 2) m_flowerType[k] = 0;
        m_flowerVal[k] = std::max(m_flowerVal[k], 0);
        // A NaN would never compare as reaching the period, and the slot would stop growing for
        // good.
        m_flowerTime[k] = finiteAtLeastZero(m_flowerTime[k]);
    }
    m_flower_x2 = std::min(finiteAtLeastZero(m_flower_x2), kFlowerX2Full);
}

// The write order is the file format. A new field belongs at the end, with a higher kVersion and a
// version test in read, or older saves will fail to load.
void FileData::store() {
    G_File::writeReplacing(savePath(), [this](G_File& f) {
        f.writeInt(kVersion);
        f.writeBool(m_isOpenMusic);
        f.writeBool(m_isOpenMusicEffect);
        f.writeInt(m_passLevel);
        f.writeInt(m_currLevel);
        f.writeInt(m_money);
        f.writeInt(m_sunShine);
        f.writeInt(m_isFirstPlay);
        f.writeBool(m_isFirstUnlock);
        for (int p = 0; p < kPlantCnt; ++p) {
            f.writeInt(m_plantGrade[p]);
            f.writeInt(m_plantGradeUnlocked[p]);
        }
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                f.writeInt(m_mapPlantId[c][r]);
                f.writeInt(m_mapPlantLevel[c][r]);
            }
        for (int s = 0; s < kSkillCnt; ++s) f.writeInt(m_skillCount[s]);
        for (int k = 0; k < kFlowerCnt; ++k) {
            f.writeInt(m_flowerType[k]);
            f.writeInt(m_flowerVal[k]);
            f.writeFloat(m_flowerTime[k]);
        }
        f.writeFloat(m_flower_x2);
        f.writeInt(m_tipStep_hitZomb);
    });
}

void FileData::setIsOpenMusic(bool on) {
    m_isOpenMusic = on;
    store();
}

void FileData::setIsOpenMusicEffect(bool on) {
    m_isOpenMusicEffect = on;
    store();
}

void FileData::setPassLevel(int level) {
    m_passLevel = level;
    store();
}

void FileData::setCurrLevel(int level) {
    m_currLevel = level;
    store();
}

void FileData::setMoney(int money) {
    m_money = money;
    store();
}

void FileData::setSunShine(int sun) {
    m_sunShine = sun;
    store();
}

// Goes through the setter, so the sum is saved at once; a negative delta takes money away.
void FileData::addMoney(int delta) { setMoney(saturatingSum(m_money, delta)); }

void FileData::addSunShine(int delta) { setSunShine(saturatingSum(m_sunShine, delta)); }

void FileData::setPlantGrade(int id, int grade) {
    if (!isPlant(id)) return;
    m_plantGrade[id] = grade;
    store();
}

// True only when the grade is a new best: with 3 unlocked, 3 returns false and changes nothing,
// while 4 is saved and returns true.
bool FileData::setPlantGradeUnlocked(int id, int grade) {
    if (!isPlant(id) || grade <= m_plantGradeUnlocked[id]) return false;
    m_plantGradeUnlocked[id] = grade;
    store();
    return true;
}

void FileData::setSkillCount(int index, int count) {
    if (index < 0 || index >= kSkillCnt) return;
    m_skillCount[index] = count;
    store();
}

// Id and grade are written as a pair, and -1 for both empties the cell. A cell off the lawn is
// ignored.
void FileData::setMapPlant(int column, int row, int id, int grade) {
    if (!isCell(column, row)) return;
    m_mapPlantId[column][row] = id;
    m_mapPlantLevel[column][row] = grade;
    store();
}

void FileData::setFlowerType(int slot, int kind) {
    if (!isSlot(slot)) return;
    m_flowerType[slot] = kind;
    store();
}

void FileData::setFlowerVal(int slot, int value, bool save) {
    if (!isSlot(slot)) return;
    // The limit depends on the slot's type, so the type must be set first: 500 becomes 120 in a
    // slot of type 1 and 0 in one of type 0.
    m_flowerVal[slot] = std::clamp(value, 0, getFlowerValMax(slot));
    if (save) store();
}

void FileData::setFlower_x2_full(bool save) {
    m_flower_x2 = kFlowerX2Full;
    if (save) store();
}

void FileData::setTipStep_hitZomb(int step, bool save) {
    m_tipStep_hitZomb = step;
    if (save) store();
}

int FileData::getPlantGrade(int id) const { return isPlant(id) ? m_plantGrade[id] : 0; }

int FileData::getPlantGradeUnlocked(int id) const { return isPlant(id) ? m_plantGradeUnlocked[id] : 0; }

int FileData::getSkillCount(int index) const {
    return index >= 0 && index < kSkillCnt ? m_skillCount[index] : 0;
}

int FileData::getMapPlantId(int column, int row) const { return isCell(column, row) ? m_mapPlantId[column][row] : -1; }

int FileData::getMapPlantLevel(int column, int row) const {
    return isCell(column, row) ? m_mapPlantLevel[column][row] : -1;
}

int FileData::getFlowerValMax(int slot) const {
    if (!isSlot(slot)) return 0;
    switch (m_flowerType[slot]) {
        case 1: return 120;
        case 2: return 600;
        default: return 0;
    }
}

// The yield of one period, doubled while the x2 time lasts.
int FileData::getFlowerValSpace(int slot) const {
    if (!isSlot(slot) || (m_flowerType[slot] != 1 && m_flowerType[slot] != 2)) return 0;
    return m_flower_x2 > 0 ? 2 : 1;
}

float FileData::getFlowerTimeSpace(int slot) const {
    if (!isSlot(slot)) return 0;
    switch (m_flowerType[slot]) {
        case 1: return 5.0f;
        case 2: return 1.0f;
        default: return 0.0f;
    }
}

// At the single yield both types fill in the same time: type 1 needs 120 periods of 5 and type 2
// needs 600 periods of 1, so 600 each.
void FileData::updateFlowers(float dt) {
    for (int k = 0; k < kFlowerCnt; ++k) {
        if (m_flowerType[k] < 1) continue;
        const int cap = getFlowerValMax(k);
        if (m_flowerVal[k] >= cap) {
            // A full slot gathers no time, so after being emptied it waits a whole period for its
            // first gain.
            m_flowerTime[k] = 0;
            continue;
        }
        m_flowerTime[k] += dt;
        const float period = getFlowerTimeSpace(k);
        if (m_flowerTime[k] >= period) {
            // Keeps the remainder: 5.1 of a period of 5 leaves 0.1. Only one period is paid per
            // call, so with a period of 1 a step of 3 pays once and leaves 2 for the following
            // calls.
            m_flowerTime[k] -= period;
            // The clamp matters with the double yield: 599 plus 2 stops at 600.
            m_flowerVal[k] = std::clamp(saturatingSum(m_flowerVal[k], getFlowerValSpace(k)), 0, cap);
        }
    }
    if (m_flower_x2 > 0) {
        // The remaining x2 time stops at zero and is saved on each call while it runs.
        m_flower_x2 = std::clamp(m_flower_x2 - dt, 0.0f, kFlowerX2Full);
        store();
    }
    // Without the x2 time, growth reaches the file through this timer or along with another
    // setter's store.
    m_storeTimer += dt;
    if (m_storeTimer > kStorePeriod) {
        m_storeTimer = 0;
        store();
    }
}
