// The strike of a zombie's bite: an instant action that hands the bitten cell to the battle once,
// on its step, like a function call. It carries the cell itself, so starting a bite takes no heap
// memory beyond the action's recycled block (a function object holding the battle, the zombie and
// the cell would not fit a std::function's inline buffer).
#pragma once
#include "eng/IntervalAction.h"

class BiteListener;
class ZombiesObj;

class ZombieBite : public eng::IntervalAction {
public:
    static ZombieBite* create(BiteListener* battle, ZombiesObj* zombie, int column, int row);
    eng::Action* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(double t) override;

private:
    ZombieBite(BiteListener* battle, ZombiesObj* zombie, int column, int row)
        : IntervalAction(0), m_battle(battle), m_zombie(zombie), m_column(column), m_row(row) {}

    BiteListener* m_battle;
    ZombiesObj* m_zombie;
    int m_column;
    int m_row;
    bool m_called = false;
};
