// One row of "daily.bin" (table 1): a daily task. Only the loader reads these rows.
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class DailyData : public G_GameCfg {
public:
    int id = 0;
    int kind = 0;
    std::string title;
    std::string desc;
    int target = 0;
    int rewardType = 0;
    int reward = 0;
};

}  // namespace Y_Arcade
