// The read-only configuration tables: fourteen tables of records read once, during loading, from
// "data/*.bin" (records concatenated in row order in the G_File encoding; no header, no count).
// Row r of a table is the r-th record of its file, whatever its id field holds.
//
// A file that does not decode into whole rows (its last record cut short, a string without its
// NUL at the end, bytes left over) is damaged: it is logged once per table name ("G_GC: table
// data/<file> damaged") and the table stays empty, as if the file were missing, so the save
// records keep what their files hold rather than what a cut table would allow.
//
// A table keeps at most 1024 rows a load (the largest shipped one has 47): the rows past them are
// dropped and the cut is logged once per table name ("G_GC: table data/<file> cut to 1024 rows").
//
// Values that size work or enter sums are held to a range as they are read; the first value of a
// table that had to be held is logged once per table name ("G_GC: table data/<file> row R <field> V
// held to W"; a float that is not a number goes to the low end). The ranges: mode tab -1-9,
// timeLimit 0-3600 (0 counts up, as any value <= 0 did), rewardRate 0-1000, rewardCap 0-1000000;
// skin price 0-INT_MAX (a price of 0 or less was free, and stays so), headHeight 0-1000, bodyFrames
// -1-64; virus growLimit 0-500, virusMass 0-10000, virusCount 0-100, splitCount 0-10, splitTime
// 0-3600 (0 never splits, as any value <= 0 did), shrinkSpeed 0-1000, fogDamage 0-100, fogTime
// 0-3600, foodRate 0-10, rivalCount 0-15 (a round of at most 16 snakes, as many as the name table
// names); pair rows 0-6, cols 0-11, kinds -1-33, time -1-3600 (below 0: no clock); VIP progNeed
// 0-1000000; differences firstSpot 0-13 and diffCount 0-(13 - firstSpot), the 13 spots a picture
// offers. The shipped tables lie well inside them.
//
// get(table, row) outside a table logs the table and row (once per table) and returns a shared
// default record of the table's class (all fields 0 or empty), so a caller never reads outside.
// A table id outside 0-13 gives null from get and 0 from getCnt. A table file that is missing or
// empty is logged once per load ("G_GC: table data/<file> missing") and leaves the table empty;
// the save records then keep what their files hold instead of what the table would allow.
#pragma once
#include "framework/Export.h"
#include <string>
#include <vector>

#include "framework/G_SharedClass.h"
#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

class G_File;

class TAZZLE_EXPORT G_GC : public G_SharedClass {
public:
    enum CFG_INDEX {
        CFG_ACHI = 0,
        CFG_DAILY = 1,
        CFG_MODE = 2,
        CFG_SKIN_SNAKE = 3,
        CFG_SKIN_SWORD = 4,
        CFG_SKIN_PAIR = 5,
        CFG_SKIN_CAR = 6,
        CFG_NAME_SNAKE = 7,
        CFG_VIRUS_SNAKE = 8,
        CFG_DIFF_PAIR = 9,
        CFG_VIP = 10,
        CFG_EVENT = 11,
        CFG_FRUIT_LV = 12,
        CFG_DIFFERENCES_LV = 13,
        CFG_CNT = 14
    };

    static G_GC* getShared();
    ~G_GC() override;

    void load();     // tables 0 to 13 in id order; a second call appends the rows again
    void unload();   // deletes every record and empties every table

    G_GameCfg* get(int table, int row);
    int getCnt(int table) const;
    static const char* getFileName(int table);   // "achi.bin" ... (null outside 0-13)

    // One reader per table (load() calls them in id order).
    void load_achi();
    void load_daily();
    void load_mode();
    void load_skin(int table);   // 3-6
    void load_text();
    void load_virus();
    void load_diff();
    void load_vip();
    void load_event();
    void load_fruitLv();
    void load_differencesLv();

    static G_GC* s_pShared;

private:
    G_GC();
    class RowBounds;
    template <class T, class ReadFields, class HoldFields>
    void loadTable(int table, ReadFields read, HoldFields hold);
    template <class T, class ReadFields>
    void loadTable(int table, ReadFields read);

    std::vector<G_GameCfg*> m_datas[CFG_CNT];
    bool m_warned[CFG_CNT] = {};
    bool m_damageLogged[CFG_CNT] = {};   // "damaged" logged for the table
    bool m_cutLogged[CFG_CNT] = {};      // a held value logged for the table
    bool m_rowsCutLogged[CFG_CNT] = {};  // the row cap logged for the table
};

}  // namespace Y_Arcade
