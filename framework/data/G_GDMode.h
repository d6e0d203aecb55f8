// The mode records (slot 1, "gd_mode.sav", format 2): for each mode 0-15 its lock and fourteen
// statistics. Any other mode id has no entry: setters and setUnlock change nothing, value getters
// give -1, and the mode counts as open.
//
// Format 2 (972 bytes): version 2, int 16 (modes), int 14 (values per mode), then per mode its lock
// and its 14 values. Format 1 states 14 values but holds 13 per mode, without value 6 (read as 0).
// Loading keeps modes 0-15 and values 0-13 and reads and drops anything beyond; it stops at the
// first over-read, whatever the counts say. After a good load the modes whose table row has
// unlock kind 0 are opened; a mode without a row (the mode table missing or short) keeps the lock
// its file holds, so a missing table never opens modes for good.
#pragma once
#include <string>

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDMode : public G_GameData {
public:
    enum VALUE_INDEX {
        VALUE_PLAYS = 0,
        VALUE_WINS = 1,
        VALUE_SCORE_LAST = 2,
        VALUE_SCORE_BEST = 3,
        VALUE_STAGE_LAST = 4,
        VALUE_STAGE_BEST = 5,
        VALUE_LVRWD_GOT = 6,
        VALUE_KILLS_LAST = 7,
        VALUE_KILLS_BEST = 8,
        VALUE_KILLS_TOTAL = 9,
        VALUE_TIME_LAST = 10,
        VALUE_TIME_SHORTEST = 11,
        VALUE_TIME_LONGEST = 12,
        VALUE_TIME_TOTAL = 13,
        VALUE_CNT = 14
    };
    static constexpr int kModeCnt = 16;
    static constexpr int kFormat = 2;

    G_GDMode();
    ~G_GDMode() override;
    void reset() override;
    std::string getFileName() override { return "gd_mode.sav"; }
    bool save() override;
    using G_GameData::load;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    static bool hasRecord(int mode) { return mode >= 0 && mode < kModeCnt; }

    void setUnlock(int mode);
    bool isLocked(int mode) const { return hasRecord(mode) && m_locked[mode] != 0; }
    void setScore(int mode, int score);
    void setStage(int mode, int stage);
    void setKills(int mode, int kills);
    void setTime(int mode, int seconds);
    int getValue(int mode, int index) const;
    void addValue(int mode, int index, int n);   // no save; rounds played, rounds won, level rewards

    std::string getMenuShowTitle(int mode, int hide);
    int getMenuShowValue(int mode, int hide) const;
    std::string getPrepareShowTitle(int mode, int kind);
    int getPrepareShowValue(int mode, int kind) const;

    int m_locked[kModeCnt] = {};
    int m_values[kModeCnt][VALUE_CNT] = {};

private:
    void openFreeModes();
};

}  // namespace Y_Arcade
