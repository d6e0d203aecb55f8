// What a piece of loot asks of the game that threw it: the piece has arrived in its counter (its
// value is already credited) and is about to leave the scene, so the game drops it from its list.
#pragma once

class LootGold;

class LootListener {
public:
    virtual ~LootListener() = default;
    virtual void removeLootGold(LootGold* piece) = 0;
};
