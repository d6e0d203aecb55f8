// One spawn record of a level: the zombie's running number in the level (from 1), its type (1-6),
// its wave (from 1; the battle sets 0 once spawned) and the time it may appear on the battle's wave
// clock (the battle sets 1e11 once spawned).
#pragma once
#include "eng/Ref.h"

class ZombiesLevelData : public eng::Ref {
public:
    static ZombiesLevelData* create();

    int id = 0;
    int type = 0;
    int wave = 0;
    float delay = 0;

protected:
    ZombiesLevelData() = default;
};
