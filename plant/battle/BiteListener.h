// What a zombie's bite asks of the battle when it strikes: the bitten cell's plant takes the hit
// (the battle checks that the zombie and the plant are still there).
#pragma once

class ZombiesObj;

class BiteListener {
public:
    virtual ~BiteListener() = default;
    virtual void biteCallback(ZombiesObj* zombie, int column, int row) = 0;
};
