// One row of "mode.bin" (table 2): a game mode, row = MODE_INDEX.
#pragma once
#include <string>

#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class ModeData : public G_GameCfg {
public:
    enum MODE_INDEX {
        MODE_SNAKE = 0,         // snake, boss 18
        MODE_SNAKE_VIRUS = 1,   // snake virus levels
        MODE_SNAKE_BOSS1 = 2,   // snake, boss 19
        MODE_SNAKE_BOSS2 = 3,   // snake, boss 20
        MODE_SWORD = 4,
        MODE_FRUIT_LEVEL = 5,
        MODE_FRUIT_TIME = 6,
        MODE_FRUIT_CLIMB = 7,
        MODE_FRUIT_GRID = 8,
        MODE_KNIFE = 9,
        MODE_PAIR = 10,
        MODE_PAIR_LEVEL = 11,
        MODE_CAR = 12,
        MODE_DIFFERENCES = 13,
        MODE_PLANT = 14,
        MODE_MORE_GAMES = 15,
        MODE_NONE = 16,         // no game
        MODE_SNAKE_TEAM = 17,   // three teams
        MODE_CNT = 18
    };

    int id = 0;
    int tab = 0;                // the mode list shows the mode under tab + 1
    int order = 0;              // drawing order of the mode's card
    std::string name;           // first text of the mode card
    std::string prepText;       // second text of the card, also on the pre-game page
    std::string cardImage;      // "img/mode/" + cardImage + ".png"
    int unlockKind = 0;         // 0 open, 2 not bought from the card, 3 other badge, else 500 gold or an ad
    int unused[3] = {0, 0, 0};
    int timeLimit = 0;          // round seconds of the arena pages, <= 0 counts up
    std::string menuTitle;
    std::string prepTitle[2];   // "-" = none
    std::string statTitle[2];
    std::string hudText;
    float rewardRate = 0;
    int rewardCap = 0;          // end-of-round gold = min(rewardCap, max(1, result * rewardRate))
};

}  // namespace Y_Arcade
