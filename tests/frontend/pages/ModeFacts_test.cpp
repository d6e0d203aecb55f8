// What the level selection answers about its three kinds: the mode of each and the level table it
// reads; other kinds have neither.
#include <gtest/gtest.h>

#include "framework/data/G_GC.h"
#include "framework/data/ModeData.h"
#include "frontend/pages/UI_SelectLv.h"

using namespace Y_Arcade;

namespace {

TEST(LevelSelectionModeFacts, EachKindsModeAndLevelTable) {
    struct Case {
        int type, mode, table;
    } const cases[] = {
        {UI_SelectLv::LV_FRUIT, ModeData::MODE_FRUIT_LEVEL, G_GC::CFG_FRUIT_LV},
        {UI_SelectLv::LV_VIRUS, ModeData::MODE_SNAKE_VIRUS, G_GC::CFG_VIRUS_SNAKE},
        {UI_SelectLv::LV_DIFFERENCES, ModeData::MODE_DIFFERENCES, G_GC::CFG_DIFFERENCES_LV},
        {-1, -1, -1},
        {3, -1, -1},
        {100, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_SelectLv::modeOf(c.type), c.mode) << c.type;
        EXPECT_EQ(UI_SelectLv::tableOf(c.type), c.table) << c.type;
    }
}

}  // namespace
