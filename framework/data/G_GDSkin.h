// The shape shared by the four skin records (snake, pair, sword, car): the chosen skin, the number
// of ownable skins n (fixed from the skin table's row count when the record is created) and one
// owned flag per skin.
//
// File (format version first): int version; int m_skin; int n; n ints m_owned; then what the
// derived record adds. Loading keeps the first min(stored count, n) flags and reads and drops the
// rest (stopping at the first over-read); flags beyond the stored count keep their defaults.
//
// Decisions of this file:
// - n is never below 0; skin 0 is owned from the start only when n >= 1; a missing table row
//   counts as not free.
// - setSkin and doSkinGot with an index outside 0..n-1 do nothing; a loaded m_skin outside
//   0..n-1 becomes 0.
// - A record whose skin table is missing (no rows) takes n from its file when it loads, and keeps
//   every stored flag, so its file never shrinks because the table was missing (the table itself
//   is logged as missing by G_GC). A reset goes back to the table's count. A table that is present
//   but shorter keeps only its rows' flags.
// - A record created before the tables were read (its n then 0) takes n from the table when it
//   loads, so its file is read against the real skin count.
#pragma once
#include <string>
#include <vector>

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDSkin : public G_GameData {
public:
    enum SKIN_FAMILY { SKIN_SNAKE = 0, SKIN_SWORD = 1, SKIN_PAIR = 2, SKIN_CAR = 3 };

    ~G_GDSkin() override;
    void reset() override;
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    void setSkin(int i);
    void doSkinGot(int i);
    bool isOwned(int i) const { return i >= 0 && i < m_count && m_owned[static_cast<size_t>(i)] != 0; }
    int getCount() const { return m_count; }
    int getTable() const { return m_table; }

    int m_skin = 0;
    int m_count = 0;
    std::vector<int> m_owned;

protected:
    // table: the skin table (3-6); leaveLast: the snake record leaves out the table's last row.
    G_GDSkin(int table, int format, bool leaveLast);
    virtual void saveExtra(G_File*) {}
    virtual void loadExtra(G_File*, int /*version*/) {}
    virtual void resetExtra() {}
    int tableCount() const;   // n as the skin table gives it now

    int m_table;
    int m_format;
    bool m_leaveLast;
    int m_tableCount = 0;   // n from the table at creation (or at the last load, when it changed)
};

}  // namespace Y_Arcade
