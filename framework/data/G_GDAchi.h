// The achievement record (slot 8, "gd_achi.sav", format 1, 243 bytes): the 47 counters of
// ACHI_INDEX, each clamped to its row's target in "achi.bin" when it is set, and the claimed flags.
// File: int 1; int 47; 47 times int value, bool claimed. Loading keeps pairs 0-46 and reads and
// drops further pairs (stopping at the first over-read); values are not clamped again.
//
// Decisions of this file: an id outside 0-46, or one without a table row, does nothing (false, 0);
// a target <= 0 counts as complete, with progress 1, and its counter stays 0.
#pragma once

#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDAchi : public G_GameData {
public:
    static constexpr int kFormat = 1;

    G_GDAchi();
    ~G_GDAchi() override;
    void reset() override;
    std::string getFileName() override { return "gd_achi.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    int setValue(int id, int v, bool save);
    int addValue(int id, int n, bool save);
    int getValue(int id) const { return valid(id) ? m_values[id] : 0; }
    float getProg(int id, int* target = nullptr) const;
    bool isCompleted(int id) const;
    bool isClaimed(int id) const { return valid(id) && m_claimed[id]; }
    bool hasNewCompleted() const;
    void doFinished(int id, float multiplier);

    int m_values[ACHI_CNT] = {};
    bool m_claimed[ACHI_CNT] = {};

private:
    static bool valid(int id) { return id >= 0 && id < ACHI_CNT; }
    static bool rowTarget(int id, int& target);   // false when the id has no table row
};

}  // namespace Y_Arcade
