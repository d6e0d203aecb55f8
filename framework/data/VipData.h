// One row of "vip.bin" (table 10): row k describes VIP level k + 1.
#pragma once

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class VipData : public G_GameCfg {
public:
    int id = 0;
    int progNeed = 0;       // rewarded-ad views needed for the level
    int dailyGold = 0;
    int dailyDiamond = 0;
};

}  // namespace Y_Arcade
