// One row of "virus_snake.bin" (table 8): a stage of the snake virus mode.
#pragma once

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class VirusData : public G_GameCfg {
public:
    int id = 0;
    int growLimit = 0;     // body segments a snake may grow beyond its start length
    int virusMass = 0;
    int virusCount = 0;
    int splitCount = 0;
    int splitTime = 0;
    int shrinkSpeed = 0;
    int fogDamage = 0;
    float fogTime[2] = {0, 0};
    float foodRate = 0;
    int rivalCount = 0;    // computer snakes of the stage
    int rewardType = 0;    // LV_REWARD_TYPE
    int reward = 0;
};

}  // namespace Y_Arcade
