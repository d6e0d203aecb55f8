/*
 * Owns the ten save objects through base pointers and passes save, load and reset on to one slot
 * or to all of them. The constructor fills the slots, and the typed getters cast the pointers back
 * to the class stored there.
 */
#include "framework/data/G_GD.h"

#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDFruit.h"
#include "framework/data/G_GDKnife.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"

namespace Y_Arcade {

G_GD* G_GD::s_pShared = nullptr;

G_GD* G_GD::getShared() {
    if (!s_pShared) s_pShared = new G_GD();
    return s_pShared;
}

G_GD::G_GD() {
    // The class put in each slot must match the cast in its getter below, because static_cast
    // checks nothing at run time.
    m_datas[GD_BASE] = new G_GDBase();
    m_datas[GD_MODE] = new G_GDMode();
    m_datas[GD_SNAKE] = new G_GDSnake();
    m_datas[GD_FRUIT] = new G_GDFruit();
    m_datas[GD_KNIFE] = new G_GDKnife();
    m_datas[GD_PAIR] = new G_GDPair();
    m_datas[GD_SWORD] = new G_GDSword();
    m_datas[GD_CAR] = new G_GDCar();
    m_datas[GD_ACHI] = new G_GDAchi();
    m_datas[GD_EVENT] = new G_GDEvent();
    // Starts only once all ten objects exist, so no reset runs while a slot is still null.
    for (G_GameData* d : m_datas) {
        d->reset();
        d->holdUntilLoaded();   // never written over its file before the boot has loaded it
    }
}

template <class Op>
void G_GD::forSlots(int slot, Op op) {
    // The cast folds negative slots into the "all" case: -1 becomes the largest unsigned value,
    // fails the test and reaches the loop, as 10 does. Slot 0 means the base object alone, not
    // all.
    unsigned s = static_cast<unsigned>(slot);
    if (s < GD_CNT) {
        op(m_datas[s]);
        return;
    }
    for (G_GameData* d : m_datas) op(d);
}

void G_GD::save(int slot) {
    forSlots(slot, [](G_GameData* d) { d->save(); });
}

void G_GD::load(int slot) {
    forSlots(slot, [](G_GameData* d) { d->load(); });
}

void G_GD::reset(int slot) {
    forSlots(slot, [](G_GameData* d) { d->reset(); });
}

// These return the registry's own objects, so callers must not delete them.
G_GDBase* G_GD::getBase() const { return static_cast<G_GDBase*>(m_datas[GD_BASE]); }
G_GDMode* G_GD::getMode() const { return static_cast<G_GDMode*>(m_datas[GD_MODE]); }
G_GDSnake* G_GD::getSnake() const { return static_cast<G_GDSnake*>(m_datas[GD_SNAKE]); }
G_GDFruit* G_GD::getFruit() const { return static_cast<G_GDFruit*>(m_datas[GD_FRUIT]); }
G_GDKnife* G_GD::getKnife() const { return static_cast<G_GDKnife*>(m_datas[GD_KNIFE]); }
G_GDPair* G_GD::getPair() const { return static_cast<G_GDPair*>(m_datas[GD_PAIR]); }
G_GDSword* G_GD::getSword() const { return static_cast<G_GDSword*>(m_datas[GD_SWORD]); }
G_GDCar* G_GD::getCar() const { return static_cast<G_GDCar*>(m_datas[GD_CAR]); }
G_GDAchi* G_GD::getAchi() const { return static_cast<G_GDAchi*>(m_datas[GD_ACHI]); }
G_GDEvent* G_GD::getEvent() const { return static_cast<G_GDEvent*>(m_datas[GD_EVENT]); }

}  // namespace Y_Arcade
