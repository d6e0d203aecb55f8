// The weekday event record (slot 9, "gd_event.sav", format 1, 77 bytes): the day the record belongs
// to, that day's weekday, the 16 task counters of EVENT_INDEX and a done flag. A task counts only
// when the record's weekday is the one its "event.bin" row names, up to the row's target.
// File: int 1; int m_date; int m_weekday; 16 ints m_values; bool m_done.
// Loading a file of another day gives a fresh record for today (good, whatever else it holds); a
// run of the app past midnight keeps its day until the next start.
//
// Decisions of this file: an id outside 0-15, or one without a table row, does nothing; a target
// <= 0 keeps the counter at 0.
#pragma once

#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDEvent : public G_GameData {
public:
    static constexpr int kFormat = 1;

    G_GDEvent();
    ~G_GDEvent() override;
    void reset() override;
    std::string getFileName() override { return "gd_event.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    void setValue(int id, int v, bool save);
    void addValue(int id, int n, bool save);
    void setValueMax(int id, int v, bool save);   // has no effect
    int getValue(int id) const { return (id >= 0 && id < EVENT_CNT) ? m_values[id] : 0; }

    int m_date = 0;
    int m_weekday = 0;
    int m_values[EVENT_CNT] = {};
    bool m_done = false;
};

}  // namespace Y_Arcade
