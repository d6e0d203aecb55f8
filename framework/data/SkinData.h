// One row of a skin table (tables 3-6: snake, sword, pair, car).
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class SkinData : public G_GameCfg {
public:
    int id = 0;
    int order = 0;        // sort key of the snake skin list, ascending
    std::string name;     // not used by the game
    int priceType = 0;    // 0 gold, 3 diamonds, 1 an ad while offers are on (else diamonds), other: not for sale
    int price = 0;
    int headHeight = 0;   // snake head height factor
    int bodyFrames = 0;   // frames across the snake body texture; -1 whole width mirrored; 0 none
    int offer = 0;        // > 0: may be offered in a pack while not owned

    // Owned from the start: priceType 0 and price <= 0.
    bool isFree() const { return priceType == 0 && price <= 0; }
};

}  // namespace Y_Arcade
