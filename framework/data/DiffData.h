// One row of "diff_pair.bin" (table 9): a stage of the pair game.
#pragma once

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class DiffData : public G_GameCfg {
public:
    int id = 0;
    int rows = 0;     // at most 6
    int cols = 0;     // at most 11
    int kinds = 0;    // 0 every pair its own kind, -1 all one kind, else pair i gets kind i mod kinds
    float time = 0;   // stage seconds
};

}  // namespace Y_Arcade
