// The facts of each game mode, one row per mode 0-17 keyed by ModeData::MODE_INDEX: its family,
// whether its rounds are levels chosen on the level selection (and from which level table), the
// background track of its rounds, its code in the mode unlock popup, what its card and pre-game
// page show of the mode record, the two statistics of its end-of-round popup and their format, the
// screen its rounds leave to, and which mode-open switch group counts it. The texts of a mode
// (names, captions, limits, rewards) stay in the mode's row of "mode.bin" (ModeData).
//
// Every answer is constant and known at compile time, so the host and the pages may use it in
// their own constants. Ids outside 0-17 have no row: the lookups give their "none" answer.
//
// A new mode is one row here, one entry in the wiring's page column and its own folders.
#pragma once
#include "framework/G_Music.h"
#include "framework/G_RoundScreens.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"

namespace Y_Arcade {

class G_ModeTable {
public:
    static constexpr int kModeCnt = ModeData::MODE_CNT;

    enum FAMILY {
        FAMILY_SNAKE = 0,
        FAMILY_SWORD,
        FAMILY_FRUIT,
        FAMILY_KNIFE,
        FAMILY_PAIR,
        FAMILY_CAR,
        FAMILY_DIFFERENCES,
        FAMILY_PLANT,
        FAMILY_MORE_GAMES,
        FAMILY_NONE
    };

    // The mode-open switch helpers (SMS_Charge::isModeOpen_any_*) that count the mode.
    enum OPEN_GROUP { OPEN_NONE = 0, OPEN_SNAKE, OPEN_FRUIT, OPEN_PAIR };

    // What one statistic of the end-of-round popup shows, and how.
    enum STAT_SOURCE {
        SRC_NONE = 0,   // an empty text
        SRC_SLOT,       // a result slot of the game-run state (G_GameRun::RESULT_SLOT)
        SRC_STAGE,      // the round's stage + 1
        SRC_SCORE,      // the round's score
        SRC_TIME        // the round's seconds
    };
    enum STAT_FORMAT {
        FMT_NUMBER = 0,       // "%d"
        FMT_SHARE_OF_1000,    // "%0.1f%%" of value * 100 / (value + 1000)
        FMT_SHARE_OF_1500,    // "%0.1f%%" of min(value, 1500) * 100 / 1500
        FMT_MIN_SEC,          // "%d:%02d"
        FMT_MIN_SEC_PADDED    // "%02d:%02d"
    };
    struct Stat {
        STAT_SOURCE source;
        int slot;   // for SRC_SLOT
        STAT_FORMAT format;
    };

    struct Row {
        int mode;
        FAMILY family;
        bool levelMode;          // rounds are levels of the level selection
        int levelTable;          // G_GC::CFG_INDEX of its levels, -1 none
        int levelSelect;         // the level selection's type (UI_SelectLv::LV_TYPE), -1 none
        int track;               // MUSIC_INDEX of its rounds, -1 none
        int unlockCode;          // its code in the mode unlock popup, -1 none
        int cardValue;           // the G_GDMode value its card shows
        int prepareValue;        // the G_GDMode value of the pre-game page's second record, -1 none
        int prepareOffset;       // added to that value
        Stat stats[2];           // the end-of-round popup's two statistics
        G_RoundScreens::SCREEN_ID leaveTo;   // where a finished or quit round goes back to
        bool startsRound;        // a round starts through G_RoundStart (the plant game does not)
        OPEN_GROUP openGroup;
    };

    static constexpr bool hasRow(int mode) { return mode >= 0 && mode < kModeCnt; }
    // The row of a mode, null outside 0-17.
    static constexpr const Row* row(int mode) { return hasRow(mode) ? &kRows[mode] : nullptr; }

    static constexpr bool isLevelMode(int mode) { return hasRow(mode) && kRows[mode].levelMode; }
    static constexpr bool startsRound(int mode) { return hasRow(mode) && kRows[mode].startsRound; }
    static constexpr int family(int mode) { return hasRow(mode) ? kRows[mode].family : FAMILY_NONE; }
    static constexpr int track(int mode) { return hasRow(mode) ? kRows[mode].track : -1; }
    static constexpr int unlockCode(int mode) { return hasRow(mode) ? kRows[mode].unlockCode : -1; }
    // The mode of an unlock popup code, -1 for a code no mode has.
    static constexpr int modeOfUnlockCode(int code) {
        for (const Row& r : kRows)
            if (code >= 0 && r.unlockCode == code) return r.mode;
        return -1;
    }
    static constexpr G_RoundScreens::SCREEN_ID leaveTo(int mode) {
        return hasRow(mode) ? kRows[mode].leaveTo : G_RoundScreens::PAGE_PREPARE;
    }
    static constexpr int levelSelect(int mode) { return hasRow(mode) ? kRows[mode].levelSelect : -1; }
    // The mode of a level selection's type, -1 for a type no mode has.
    static constexpr int modeOfLevelSelect(int type) {
        for (const Row& r : kRows)
            if (type >= 0 && r.levelSelect == type) return r.mode;
        return -1;
    }
    // The index leaveTo(mode) enters with: the level selection's type, else 0.
    static constexpr int leaveIndex(int mode) { return levelSelect(mode) >= 0 ? levelSelect(mode) : 0; }
    // Bit m set for each mode m of the group.
    static constexpr unsigned openMask(OPEN_GROUP group) {
        unsigned mask = 0;
        for (const Row& r : kRows)
            if (group != OPEN_NONE && r.openGroup == group) mask |= 1u << r.mode;
        return mask;
    }

private:
    static constexpr Stat kNoStat = {SRC_NONE, 0, FMT_NUMBER};
    static constexpr Stat kKills = {SRC_SLOT, G_GameRun::STAT_KILLS, FMT_NUMBER};
    static constexpr Stat kViruses = {SRC_SLOT, G_GameRun::STAT_VIRUSES, FMT_NUMBER};
    static constexpr Stat kCombos = {SRC_SLOT, G_GameRun::STAT_COMBOS, FMT_NUMBER};
    static constexpr Stat kHits = {SRC_SLOT, G_GameRun::STAT_HITS, FMT_NUMBER};
    static constexpr Stat kAwardGold = {SRC_SLOT, G_GameRun::STAT_AWARD_GOLD, FMT_NUMBER};
    static constexpr Stat kStage = {SRC_STAGE, 0, FMT_NUMBER};
    static constexpr Stat kScore = {SRC_SCORE, 0, FMT_NUMBER};
    static constexpr Stat kClock = {SRC_TIME, 0, FMT_MIN_SEC};

    static constexpr int kNone = -1;
    static constexpr int kScoreBest = G_GDMode::VALUE_SCORE_BEST;
    static constexpr int kStageBest = G_GDMode::VALUE_STAGE_BEST;
    static constexpr int kKillsBest = G_GDMode::VALUE_KILLS_BEST;
    static constexpr auto kPrepare = G_RoundScreens::PAGE_PREPARE;
    static constexpr auto kLevels = G_RoundScreens::PAGE_SELECT_LV;

public:
    // clang-format off
    static constexpr Row kRows[kModeCnt] = {
        // mode, family, level mode, level table, level selection, track, unlock code,
        // card value, pre-game value and offset, statistics, leaves to, starts a round, open group
        {ModeData::MODE_SNAKE, FAMILY_SNAKE, false, kNone, kNone, MUSIC_BG_SNAKE0, 0,
         kScoreBest, kKillsBest, 0, {kKills, {SRC_SCORE, 0, FMT_SHARE_OF_1000}}, kPrepare, true, OPEN_SNAKE},
        {ModeData::MODE_SNAKE_VIRUS, FAMILY_SNAKE, true, G_GC::CFG_VIRUS_SNAKE, 1, MUSIC_BG_SNAKE1, kNone,
         kStageBest, kStageBest, 1, {kViruses, {SRC_TIME, 0, FMT_MIN_SEC_PADDED}}, kLevels, true, OPEN_NONE},
        {ModeData::MODE_SNAKE_BOSS1, FAMILY_SNAKE, false, kNone, kNone, MUSIC_BG_SNAKE2, 2,
         kScoreBest, kKillsBest, 0, {kKills, {SRC_SCORE, 0, FMT_SHARE_OF_1000}}, kPrepare, true, OPEN_SNAKE},
        {ModeData::MODE_SNAKE_BOSS2, FAMILY_SNAKE, false, kNone, kNone, MUSIC_BG_SNAKE3, 1,
         kScoreBest, kKillsBest, 0, {kKills, {SRC_SCORE, 0, FMT_SHARE_OF_1000}}, kPrepare, true, OPEN_SNAKE},
        {ModeData::MODE_SWORD, FAMILY_SWORD, false, kNone, kNone, MUSIC_BG_SWORD, kNone,
         kScoreBest, kKillsBest, 0, {kKills, {SRC_SCORE, 0, FMT_SHARE_OF_1000}}, kPrepare, true, OPEN_NONE},
        {ModeData::MODE_FRUIT_LEVEL, FAMILY_FRUIT, true, G_GC::CFG_FRUIT_LV, 0, MUSIC_BG_FRUIT, kNone,
         kScoreBest, kNone, 0, {kHits, kCombos}, kLevels, true, OPEN_FRUIT},
        {ModeData::MODE_FRUIT_TIME, FAMILY_FRUIT, false, kNone, kNone, MUSIC_BG_FRUIT, kNone,
         kScoreBest, kNone, 0, {kHits, kCombos}, kPrepare, true, OPEN_FRUIT},
        {ModeData::MODE_FRUIT_CLIMB, FAMILY_FRUIT, false, kNone, kNone, MUSIC_BG_FRUIT, kNone,
         kScoreBest, kNone, 0, {kHits, kCombos}, kPrepare, true, OPEN_FRUIT},
        {ModeData::MODE_FRUIT_GRID, FAMILY_FRUIT, false, kNone, kNone, MUSIC_BG_FRUIT, kNone,
         kScoreBest, kStageBest, 1, {kHits, kStage}, kPrepare, true, OPEN_FRUIT},
        {ModeData::MODE_KNIFE, FAMILY_KNIFE, false, kNone, kNone, MUSIC_BG_KNIFE, kNone,
         kScoreBest, kStageBest, 1, {kStage, kHits}, kPrepare, true, OPEN_NONE},
        {ModeData::MODE_PAIR, FAMILY_PAIR, false, kNone, kNone, MUSIC_BG_PAIR, kNone,
         kScoreBest, kNone, 0, {kCombos, kAwardGold}, kPrepare, true, OPEN_PAIR},
        {ModeData::MODE_PAIR_LEVEL, FAMILY_PAIR, false, kNone, kNone, MUSIC_BG_PAIR, kNone,
         kStageBest, kStageBest, 1, {kCombos, kAwardGold}, kPrepare, true, OPEN_PAIR},
        {ModeData::MODE_CAR, FAMILY_CAR, false, kNone, kNone, MUSIC_BG_CAR, kNone,
         kScoreBest, kKillsBest, 0, {kClock, kScore}, kPrepare, true, OPEN_NONE},
        {ModeData::MODE_DIFFERENCES, FAMILY_DIFFERENCES, true, G_GC::CFG_DIFFERENCES_LV, 2, MUSIC_BG_DIFF, kNone,
         kScoreBest, kStageBest, 1, {kClock, kScore}, kLevels, true, OPEN_NONE},
        {ModeData::MODE_PLANT, FAMILY_PLANT, false, kNone, kNone, kNone, kNone,
         kScoreBest, kNone, 0, {kNoStat, kNoStat}, kPrepare, false, OPEN_NONE},
        {ModeData::MODE_MORE_GAMES, FAMILY_MORE_GAMES, false, kNone, kNone, kNone, kNone,
         kScoreBest, kNone, 0, {kNoStat, kNoStat}, kPrepare, true, OPEN_NONE},
        {ModeData::MODE_NONE, FAMILY_NONE, false, kNone, kNone, kNone, kNone,
         kScoreBest, kNone, 0, {kNoStat, kNoStat}, kPrepare, true, OPEN_NONE},
        {ModeData::MODE_SNAKE_TEAM, FAMILY_SNAKE, false, kNone, kNone, MUSIC_BG_SNAKE0, kNone,
         kScoreBest, kKillsBest, 0, {kKills, {SRC_SCORE, 0, FMT_SHARE_OF_1500}}, kPrepare, true, OPEN_SNAKE},
    };
    // clang-format on
};

}  // namespace Y_Arcade
