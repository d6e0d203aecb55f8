#include "framework/G_ModeTable.h"

namespace Y_Arcade {

namespace {

// Row m describes mode m.
constexpr bool keyedByMode() {
    for (int m = 0; m < G_ModeTable::kModeCnt; ++m)
        if (G_ModeTable::kRows[m].mode != m) return false;
    return true;
}
static_assert(keyedByMode(), "the mode table's rows must be in the order of ModeData::MODE_INDEX");

// A level mode has its levels and a level selection to leave to; no other mode has either.
constexpr bool levelModesComplete() {
    for (const G_ModeTable::Row& r : G_ModeTable::kRows) {
        const bool levels = r.levelTable >= 0 && r.levelSelect >= 0 && r.leaveTo == G_RoundScreens::PAGE_SELECT_LV;
        const bool none = r.levelTable < 0 && r.levelSelect < 0 && r.leaveTo != G_RoundScreens::PAGE_SELECT_LV;
        if (r.levelMode ? !levels : !none) return false;
    }
    return true;
}
static_assert(levelModesComplete(), "a level mode needs its level table, its level selection and to leave there");

// Each value >= 0 of the column belongs to one mode.
constexpr bool uniqueIn(int G_ModeTable::Row::*column) {
    for (const G_ModeTable::Row& a : G_ModeTable::kRows)
        for (const G_ModeTable::Row& b : G_ModeTable::kRows)
            if (a.mode != b.mode && a.*column >= 0 && a.*column == b.*column) return false;
    return true;
}
static_assert(uniqueIn(&G_ModeTable::Row::unlockCode), "two modes share an unlock popup code");
static_assert(uniqueIn(&G_ModeTable::Row::levelSelect), "two modes share a level selection");

}  // namespace

}  // namespace Y_Arcade
