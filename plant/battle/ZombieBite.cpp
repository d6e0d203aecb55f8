/*
 * Runs as a zero-length action that reports the bite on its first update and ignores later ones
 * until it is started again.
 */
#include "plant/battle/ZombieBite.h"

#include "plant/battle/BiteListener.h"

ZombieBite* ZombieBite::create(BiteListener* battle, ZombiesObj* zombie, int column, int row) {
    auto* a = new ZombieBite(battle, zombie, column, row);
    a->autorelease();
    return a;
}

eng::Action* ZombieBite::clone() const { return create(m_battle, m_zombie, m_column, m_row); }

void ZombieBite::startWithTarget(eng::Node* target) {
    IntervalAction::startWithTarget(target);
    // Rearms the action, so a repeated run bites again.
    m_called = false;
}

void ZombieBite::update(double) {
    if (m_called) return;
    m_called = true;
    retain();   // the bite may stop and drop this action
    m_battle->biteCallback(m_zombie, m_column, m_row);
    release();
}
