/*
 * Counts the tasks of one day, each up to its table row's target. addValue passes its sum to
 * setValue, which checks the weekday, caps and stores. Date and weekday are taken together in
 * reset, and load falls back to reset when the day has changed.
 */
#include "framework/data/G_GDEvent.h"

#include "framework/G_File.h"
#include "framework/G_Tools.h"
#include "framework/data/EventData.h"
#include "framework/data/G_GC.h"

namespace Y_Arcade {

G_GDEvent::G_GDEvent() { reset(); }
G_GDEvent::~G_GDEvent() = default;

void G_GDEvent::reset() {
    m_date = G_Tools::getCurrentDate(0);
    m_weekday = G_Tools::getCurrentWeek();
    for (int& v : m_values) v = 0;
    m_done = false;
}

void G_GDEvent::save(G_File* f) {
    f->writeInt(kFormat);
    f->writeInt(m_date);
    f->writeInt(m_weekday);
    for (int v : m_values) f->writeInt(v);
    f->writeBool(m_done);
}

bool G_GDEvent::load(G_File* f) {
    f->readInt();
    m_date = f->readInt();
    m_weekday = f->readInt();
    for (int& v : m_values) v = f->readInt();
    m_done = f->readBool();
    // Tested before the content check, so an outdated file is replaced without being reported as
    // bad.
    if (m_date != G_Tools::getCurrentDate(0)) {
        reset();
        return false;
    }
    return isBadContent(f);
}

void G_GDEvent::setValue(int id, int v, bool save) {
    if (id < 0 || id >= EVENT_CNT || id >= G_GC::getShared()->getCnt(G_GC::CFG_EVENT)) return;
    const EventData* row = static_cast<const EventData*>(G_GC::getShared()->get(G_GC::CFG_EVENT, id));
    // Compared with the record's own weekday, not the clock, so counts stay with the day they
    // began on.
    if (m_weekday != row->weekday) return;
    int top = row->target > 0 ? row->target : 0;
    int stored = v < 0 ? 0 : (v > top ? top : v);
    if (stored == m_values[id]) return;
    m_values[id] = stored;
    if (save) G_GameData::save();
}

void G_GDEvent::addValue(int id, int n, bool save) {
    if (id < 0 || id >= EVENT_CNT) return;
    setValue(id, addClamped(m_values[id], n), save);
}

void G_GDEvent::setValueMax(int /*id*/, int /*v*/, bool /*save*/) {}

}  // namespace Y_Arcade
