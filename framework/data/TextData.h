// One row of "name_snake.bin" (table 7): a computer player's name.
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class TextData : public G_GameCfg {
public:
    int id = 0;
    std::string text;
};

}  // namespace Y_Arcade
