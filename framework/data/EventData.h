// One row of "event.bin" (table 11): a weekday event task, row = EVENT_INDEX.
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class EventData : public G_GameCfg {
public:
    int id = 0;
    int weekday = 0;        // 0 Sunday to 6
    std::string texts[5];   // not used by the game
    int target = 0;
    int unused[4] = {0, 0, 0, 0};
};

}  // namespace Y_Arcade
