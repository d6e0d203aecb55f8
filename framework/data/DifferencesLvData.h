// One row of "differences_level0.bin" (table 13): a spot-the-differences level of mode 13.
#pragma once

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class DifferencesLvData : public G_GameCfg {
public:
    int id = 0;
    int picture = 0;     // scene file "ui28dif_level%d.csb"
    int firstSpot = 0;   // the level uses spots firstSpot .. firstSpot + diffCount - 1 of 13
    int diffCount = 0;
    int rewardType = 0;  // LV_REWARD_TYPE
    int reward = 0;
};

}  // namespace Y_Arcade
