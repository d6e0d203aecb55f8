// One row of "friut_level0.bin" (table 12): a fruit level of mode 5.
#pragma once

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class FruitLvData : public G_GameCfg {
public:
    int id = 0;
    int targetScore = 0;
    int rewardType = 0;   // LV_REWARD_TYPE
    int reward = 0;
};

}  // namespace Y_Arcade
