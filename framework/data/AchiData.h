// One row of "achi.bin" (table 0): an achievement tier, row = ACHI_INDEX.
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class AchiData : public G_GameCfg {
public:
    int id = 0;
    int group = 0;           // the achievements page shows groups 1, 2, 3, 0 under its tabs 1-4
    std::string gotoModes;   // "|%d|" tags of the modes the go button opens, "-" the menu
    std::string icon;        // "img/achi/" + icon + ".png"
    std::string title;
    std::string note;        // not used by the game
    std::string desc;
    int target = 0;
    int rewardType = 0;      // 0 gold; other kinds pay nothing when claimed
    int reward = 0;
};

}  // namespace Y_Arcade
