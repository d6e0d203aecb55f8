// Ids of the achievement counters (rows of "achi.bin", three tiers per counter, every tier of a
// counter raised together) and of the weekday event tasks (rows of "event.bin").
#pragma once

namespace Y_Arcade {

enum ACHI_INDEX {
    ACHI_VIRUS_0 = 0, ACHI_VIRUS_1, ACHI_VIRUS_2,            // viruses destroyed (mode 1)
    ACHI_SCORE_0, ACHI_SCORE_1, ACHI_SCORE_2,                // snake score / 200 (mode 0)
    ACHI_KILL_0, ACHI_KILL_1, ACHI_KILL_2,                   // snake kills (modes 2, 3)
    ACHI_TEAMBOSS_0, ACHI_TEAMBOSS_1, ACHI_TEAMBOSS_2,       // team win at rank 0 or boss killed (17, 3)
    ACHI_CUT_0, ACHI_CUT_1, ACHI_CUT_2,                      // fruit cuts (mode 5)
    ACHI_BLITZ_0, ACHI_BLITZ_1, ACHI_BLITZ_2,                // blitz (mode 6)
    ACHI_HIGHSCORE_0, ACHI_HIGHSCORE_1, ACHI_HIGHSCORE_2,    // new high score (mode 7)
    ACHI_GRID_0, ACHI_GRID_1, ACHI_GRID_2,                   // grid stages (mode 8)
    ACHI_SWORD_0, ACHI_SWORD_1, ACHI_SWORD_2,                // sword kills
    ACHI_KNIFE_0, ACHI_KNIFE_1, ACHI_KNIFE_2,                // knife target hits
    ACHI_PAIR_0, ACHI_PAIR_1, ACHI_PAIR_2,                   // pair rounds (mode 10)
    ACHI_MATCH_0, ACHI_MATCH_1, ACHI_MATCH_2,                // pairs matched (mode 11)
    ACHI_ROUND_0, ACHI_ROUND_1, ACHI_ROUND_2,                 // rounds ended (every in-game page)
    ACHI_REVIVE_0, ACHI_REVIVE_1, ACHI_REVIVE_2,             // revives
    ACHI_ITEM_0, ACHI_ITEM_1, ACHI_ITEM_2,                   // items used
    ACHI_LOGIN_0, ACHI_LOGIN_1,                              // login days
    ACHI_CNT                                                 // 47
};

enum EVENT_INDEX {
    EVENT_TEAMBOSS = 0,     // team win or boss kill
    EVENT_FRUIT5_CUT,       // cuts of fruit kind 5 in the fruit levels
    EVENT_KNIFE_STAGE,      // knife stages
    EVENT_ITEM_USE,         // items used
    EVENT_VIRUS,            // viruses destroyed
    EVENT_BLITZ,            // blitz in fruit mode 7
    EVENT_PAIR_MATCH,       // pairs matched in the pair levels
    EVENT_MONEY,            // currency earned
    EVENT_SNAKE_SCORE,      // snake mode 0 score (through setValueMax, which has no effect)
    EVENT_GRID_TASK,        // fruit grid tasks
    EVENT_SWORD_KILL,       // sword kills
    EVENT_KNIFE_FRUIT,      // knife fruits
    EVENT_SNAKE_NOKILL,     // snake mode 2 won with no kills and not first
    EVENT_FRUIT_NOMISS,     // fruit mode 6 won without a miss
    EVENT_PAIR_FAST,        // pair mode 10 won within 90 s
    EVENT_REWARD_AD,        // rewarded ads earned
    EVENT_CNT               // 16
};

}  // namespace Y_Arcade
