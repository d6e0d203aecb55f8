/*
 * Reads fourteen binary tables into heap records kept per table and hands them out by table and
 * row. Each load_ method passes loadTable a function that reads the fields of one row and, for
 * some tables, a second one that holds values to their ranges. loadTable decodes the whole file
 * first, then rejects it if the reader overran, cuts surplus rows, and only then checks ranges.
 * Lookups need load() to have run; before that, valid tables are empty and get gives the default
 * records. The once-only log flags belong to the shared object and survive unload().
 */
#include "framework/data/G_GC.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "eng/Log.h"
#include "framework/G_File.h"
#include "framework/data/AchiData.h"
#include "framework/data/DailyData.h"
#include "framework/data/DiffData.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/EventData.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/ModeData.h"
#include "framework/data/SkinData.h"
#include "framework/data/TextData.h"
#include "framework/data/VipData.h"
#include "framework/data/VirusData.h"

namespace Y_Arcade {

G_GC* G_GC::s_pShared = nullptr;

namespace {

// Indexed by CFG_INDEX, so the order here must match the enum. The strings are also the names used
// to open the files, so a spelling such as "friut_level0.bin" has to stay in step with the file on
// disk.
const char* const kFiles[G_GC::CFG_CNT] = {
    "achi.bin",     "daily.bin",       "mode.bin",      "skin_snake.bin", "skin_sword.bin",
    "skin_pair.bin", "skin_car.bin",   "name_snake.bin", "virus_snake.bin", "diff_pair.bin",
    "vip.bin",      "event.bin",       "friut_level0.bin", "differences_level0.bin"};

// The ranges values are held to before anything is sized from them (see the header).
constexpr int kMaxRows = 1024;
constexpr int kMaxTab = 9;
// Shared by the mode timeLimit, the virus splitTime and fogTime, and the pair stage time; changing
// it moves all of those limits.
constexpr int kMaxSeconds = 3600;
constexpr float kMaxRewardRate = 1000.0f;
// Caps both the mode rewardCap and the VIP progNeed.
constexpr int kMaxAmount = 1000000;
constexpr int kMaxHeadHeight = 1000;
constexpr int kMaxBodyFrames = 64;
constexpr int kMaxGrow = 500;
constexpr int kMaxVirusMass = 10000;
constexpr int kMaxVirusCount = 100;
constexpr int kMaxSplitCount = 10;
constexpr int kMaxShrinkSpeed = 1000;
constexpr int kMaxFogDamage = 100;
constexpr float kMaxFoodRate = 10.0f;
constexpr int kMaxRivals = 15;
// Together with kMaxPairCols this also sets the limit of kinds: 6 * 11 / 2 = 33 pairs on the
// largest board.
constexpr int kMaxPairRows = 6;
constexpr int kMaxPairCols = 11;
constexpr int kSpots = 13;

// A string field: one without its NUL ran into the end of the file, so its row is cut short (the
// reader then stands past the end, as after any other cut field).
std::string readText(G_File& f) {
    const uint64_t at = f.getCursor();
    std::string s = f.readString();
    // A complete string moves the cursor by its length plus one for the NUL: "abc" moves it 4. A
    // move of exactly 3 means the file ended before the NUL, which the reader itself does not
    // count as an overrun. Skipping to one past the size turns it into one, so loadTable sees
    // isOverLoad() and rejects the file.
    if (!f.isOverLoad() && f.getCursor() - at == s.size()) f.skipTo(f.getSize() + 1);
    return s;
}

// The shared all-zero record a bad row of each table gives.
G_GameCfg* defaultRecord(int table) {
    // Function statics, so the pointers handed out stay valid for later calls and no table owns
    // them: unload() never deletes one. Callers must treat them as read-only, since a written
    // value would show up in each later bad lookup. The four skin tables share a single record.
    static AchiData achi;
    static DailyData daily;
    static ModeData mode;
    static SkinData skin;
    static TextData text;
    static VirusData virus;
    static DiffData diff;
    static VipData vip;
    static EventData event;
    static FruitLvData fruit;
    static DifferencesLvData differences;
    switch (table) {
        case G_GC::CFG_ACHI: return &achi;
        case G_GC::CFG_DAILY: return &daily;
        case G_GC::CFG_MODE: return &mode;
        case G_GC::CFG_SKIN_SNAKE:
        case G_GC::CFG_SKIN_SWORD:
        case G_GC::CFG_SKIN_PAIR:
        case G_GC::CFG_SKIN_CAR: return &skin;
        case G_GC::CFG_NAME_SNAKE: return &text;
        case G_GC::CFG_VIRUS_SNAKE: return &virus;
        case G_GC::CFG_DIFF_PAIR: return &diff;
        case G_GC::CFG_VIP: return &vip;
        case G_GC::CFG_EVENT: return &event;
        case G_GC::CFG_FRUIT_LV: return &fruit;
        case G_GC::CFG_DIFFERENCES_LV: return &differences;
        default: return nullptr;
    }
}

}  // namespace

// Creates an object with empty tables on first use; reading the files is a separate call to
// load().
G_GC* G_GC::getShared() {
    if (!s_pShared) {
        s_pShared = new G_GC();
        s_pShared->add2SharedPool();
    }
    return s_pShared;
}

G_GC::G_GC() = default;

G_GC::~G_GC() {
    unload();
    // Clearing the pointer lets a later getShared() build a new object instead of returning the
    // deleted one. The new one starts with empty tables and fresh log flags.
    if (s_pShared == this) s_pShared = nullptr;
}

// Every pointer that get() returned for a real row is invalid after this. Clearing each vector
// after its deletes makes a repeated call harmless, which matters because the destructor calls
// this again after an explicit unload. The log flags are kept, so a reload does not repeat their
// messages.
void G_GC::unload() {
    for (auto& table : m_datas) {
        for (G_GameCfg* r : table) delete r;
        table.clear();
    }
}

const char* G_GC::getFileName(int table) {
    return (table >= 0 && table < CFG_CNT) ? kFiles[table] : nullptr;
}

// The two kinds of bad index differ. An unknown table has no record class to fall back on, so it
// gives null and is logged on each call. A bad row of a known table gives that table's default
// record, and m_warned limits the log to the first time.
G_GameCfg* G_GC::get(int table, int row) {
    if (table < 0 || table >= CFG_CNT) {
        eng::log("G_GC::get table %d row %d out of range", table, row);
        return nullptr;
    }
    const auto& rows = m_datas[table];
    // The negative test must come first: cast to size_t, -1 would become a huge number.
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        if (!m_warned[table]) {
            m_warned[table] = true;
            eng::log("G_GC::get table %d row %d out of range", table, row);
        }
        return defaultRecord(table);
    }
    return rows[static_cast<size_t>(row)];
}

// Gives 0 for an unknown table as well as an empty one, so a loop from 0 up to this count touches
// only real rows.
int G_GC::getCnt(int table) const {
    if (table < 0 || table >= CFG_CNT) return 0;
    return static_cast<int>(m_datas[table].size());
}

// Holds the values of one row to their ranges; the first value of a table that had to be held is
// logged once per table name.
class G_GC::RowBounds {
public:
    RowBounds(G_GC& gc, int table, int row) : m_gc(gc), m_table(table), m_row(row) {}
    // Needs lo <= hi. With the range -1 to 9, a tab of 12 becomes 9 and a tab of -5 becomes -1,
    // while values on either end pass unchanged and unlogged.
    void hold(int& v, int lo, int hi, const char* field) {
        if (v >= lo && v <= hi) return;
        const int was = v;
        v = v < lo ? lo : hi;
        report(field, static_cast<double>(was), static_cast<double>(v));
    }
    void hold(float& v, float lo, float hi, const char* field) {
        if (std::isfinite(v) && v >= lo && v <= hi) return;
        const float was = v;
        // A NaN fails v > hi and so falls to lo, as minus infinity does; plus infinity goes to hi.
        // Testing v < lo first, as the int version does, would send a NaN to hi.
        v = v > hi ? hi : lo;   // below the range or not a number: the low end
        report(field, static_cast<double>(was), static_cast<double>(v));
    }

private:
    void report(const char* field, double was, double now) {
        // The flag sits in the G_GC object because a new RowBounds is made for each row; a member
        // here would log once per row. Later values are still held, just silently.
        if (m_gc.m_cutLogged[m_table]) return;
        m_gc.m_cutLogged[m_table] = true;
        eng::log("G_GC: table data/%s row %d %s %g held to %g", kFiles[m_table], m_row, field, was, now);
    }
    G_GC& m_gc;
    int m_table;
    int m_row;
};

// Appends the rows of one file to its table. T must be the class that users of this table cast its
// records to, and the class defaultRecord gives for it. read must take the fields in file order,
// as nothing in the file marks where a field or row begins.
template <class T, class ReadFields, class HoldFields>
void G_GC::loadTable(int table, ReadFields read, HoldFields hold) {
    G_File f(std::string("data/") + kFiles[table], G_File::FILE_OPEN_READ);
    if (!f.isOpenSucc()) {
        eng::log("G_GC: table data/%s missing", kFiles[table]);
        return;
    }
    // Every record starts with a fixed-width field, so each pass consumes bytes or over-reads.
    std::vector<G_GameCfg*>& rows = m_datas[table];
    // Marks where this load starts, so that damage or surplus rows remove only what this call
    // added and leave rows of an earlier load alone.
    const size_t first = rows.size();   // a second load appends
    while (!f.isReadOver()) {
        T* r = new T();
        read(f, *r);
        // The record is stored even if its reads ran past the end; the check after the loop then
        // drops it along with the rest of this load.
        rows.push_back(r);
    }
    // The vector holds raw owning pointers, so the records have to be deleted before resize()
    // forgets them.
    auto dropFrom = [&rows](size_t at) {
        for (size_t i = at; i < rows.size(); ++i) delete rows[i];
        rows.resize(at);
    };
    if (f.isOverLoad()) {
        // Not whole rows: the file is damaged, and the table counts as missing.
        dropFrom(first);
        if (!m_damageLogged[table]) {
            m_damageLogged[table] = true;
            eng::log("G_GC: table data/%s damaged", kFiles[table]);
        }
        return;
    }
    // Counts only this load's rows. With 47 rows already present and 1100 read, rows from index 47
    // + 1024 = 1071 on are dropped.
    if (rows.size() - first > static_cast<size_t>(kMaxRows)) {
        dropFrom(first + static_cast<size_t>(kMaxRows));
        if (!m_rowsCutLogged[table]) {
            m_rowsCutLogged[table] = true;
            eng::log("G_GC: table data/%s cut to %d rows", kFiles[table], kMaxRows);
        }
    }
    // Runs after the damage and row checks, so values from discarded rows are neither held nor
    // logged. The row number passed on is the index in the table, which differs from the one in
    // the file after a second load.
    for (size_t i = first; i < rows.size(); ++i) {
        RowBounds bounds(*this, table, static_cast<int>(i));
        hold(bounds, *static_cast<T*>(rows[i]));
    }
}

template <class T, class ReadFields>
void G_GC::loadTable(int table, ReadFields read) {
    // For tables whose values are kept exactly as read: the hold step does nothing.
    loadTable<T>(table, read, [](RowBounds&, T&) {});
}

// A missing or damaged file only leaves its own table empty; the remaining ones still load. The
// skin loop relies on the four skin ids being consecutive.
void G_GC::load() {
    load_achi();
    load_daily();
    load_mode();
    for (int t = CFG_SKIN_SNAKE; t <= CFG_SKIN_CAR; ++t) load_skin(t);
    load_text();
    load_virus();
    load_diff();
    load_vip();
    load_event();
    load_fruitLv();
    load_differencesLv();
}

void G_GC::load_achi() {
    // The statement order is the file format: swapping two reads shifts the bytes given to each
    // later field. The leading id is the fixed-width field that loadTable's loop counts on to make
    // progress.
    loadTable<AchiData>(CFG_ACHI, [](G_File& f, AchiData& r) {
        r.id = f.readInt();
        r.group = f.readInt();
        r.gotoModes = readText(f);
        r.icon = readText(f);
        r.title = readText(f);
        r.note = readText(f);
        r.desc = readText(f);
        r.target = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    });
}

void G_GC::load_daily() {
    loadTable<DailyData>(CFG_DAILY, [](G_File& f, DailyData& r) {
        r.id = f.readInt();
        r.kind = f.readInt();
        r.title = readText(f);
        r.desc = readText(f);
        r.target = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    });
}

void G_GC::load_mode() {
    loadTable<ModeData>(CFG_MODE, [](G_File& f, ModeData& r) {
        r.id = f.readInt();
        r.tab = f.readInt();
        r.order = f.readInt();
        r.name = readText(f);
        r.prepText = readText(f);
        r.cardImage = readText(f);
        r.unlockKind = f.readInt();
        // These values still have to be read, or timeLimit and everything after it would come from
        // the wrong bytes.
        for (int& v : r.unused) v = f.readInt();
        r.timeLimit = f.readInt();
        r.menuTitle = readText(f);
        r.prepTitle[0] = readText(f);
        r.prepTitle[1] = readText(f);
        r.statTitle[0] = readText(f);
        r.statTitle[1] = readText(f);
        r.hudText = readText(f);
        r.rewardRate = f.readFloat();
        r.rewardCap = f.readInt();
    }, [](RowBounds& b, ModeData& r) {
        b.hold(r.tab, -1, kMaxTab, "tab");
        b.hold(r.timeLimit, 0, kMaxSeconds, "timeLimit");
        b.hold(r.rewardRate, 0.0f, kMaxRewardRate, "rewardRate");
        b.hold(r.rewardCap, 0, kMaxAmount, "rewardCap");
    });
}

void G_GC::load_skin(int table) {
    // Another id would open that table's file with the skin layout and store SkinData records
    // where callers expect a different class.
    if (table < CFG_SKIN_SNAKE || table > CFG_SKIN_CAR) return;
    loadTable<SkinData>(table, [](G_File& f, SkinData& r) {
        r.id = f.readInt();
        r.order = f.readInt();
        r.name = readText(f);
        r.priceType = f.readInt();
        r.price = f.readInt();
        r.headHeight = f.readInt();
        r.bodyFrames = f.readInt();
        r.offer = f.readInt();
    }, [](RowBounds& b, SkinData& r) {
        // With INT_MAX as the upper end only negative prices change, and they become 0.
        b.hold(r.price, 0, INT_MAX, "price");
        b.hold(r.headHeight, 0, kMaxHeadHeight, "headHeight");
        b.hold(r.bodyFrames, -1, kMaxBodyFrames, "bodyFrames");
    });
}

void G_GC::load_text() {
    loadTable<TextData>(CFG_NAME_SNAKE, [](G_File& f, TextData& r) {
        r.id = f.readInt();
        r.text = readText(f);
    });
}

void G_GC::load_virus() {
    loadTable<VirusData>(CFG_VIRUS_SNAKE, [](G_File& f, VirusData& r) {
        r.id = f.readInt();
        r.growLimit = f.readInt();
        r.virusMass = f.readInt();
        r.virusCount = f.readInt();
        r.splitCount = f.readInt();
        r.splitTime = f.readInt();
        r.shrinkSpeed = f.readInt();
        r.fogDamage = f.readInt();
        r.fogTime[0] = f.readFloat();
        r.fogTime[1] = f.readFloat();
        r.foodRate = f.readFloat();
        r.rivalCount = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    }, [](RowBounds& b, VirusData& r) {
        b.hold(r.growLimit, 0, kMaxGrow, "growLimit");
        b.hold(r.virusMass, 0, kMaxVirusMass, "virusMass");
        b.hold(r.virusCount, 0, kMaxVirusCount, "virusCount");
        b.hold(r.splitCount, 0, kMaxSplitCount, "splitCount");
        b.hold(r.splitTime, 0, kMaxSeconds, "splitTime");
        b.hold(r.shrinkSpeed, 0, kMaxShrinkSpeed, "shrinkSpeed");
        b.hold(r.fogDamage, 0, kMaxFogDamage, "fogDamage");
        b.hold(r.fogTime[0], 0.0f, static_cast<float>(kMaxSeconds), "fogTime[0]");
        b.hold(r.fogTime[1], 0.0f, static_cast<float>(kMaxSeconds), "fogTime[1]");
        b.hold(r.foodRate, 0.0f, kMaxFoodRate, "foodRate");
        b.hold(r.rivalCount, 0, kMaxRivals, "rivalCount");
    });
}

void G_GC::load_diff() {
    loadTable<DiffData>(CFG_DIFF_PAIR, [](G_File& f, DiffData& r) {
        r.id = f.readInt();
        r.rows = f.readInt();
        r.cols = f.readInt();
        r.kinds = f.readInt();
        r.time = f.readFloat();
    }, [](RowBounds& b, DiffData& r) {
        b.hold(r.rows, 0, kMaxPairRows, "rows");
        b.hold(r.cols, 0, kMaxPairCols, "cols");
        // The limit comes from the largest board, not from this row's own rows and cols. A 4 by 5
        // stage has 10 pairs yet may state 33 kinds; pair i then simply gets kind i.
        b.hold(r.kinds, -1, kMaxPairRows * kMaxPairCols / 2, "kinds");
        b.hold(r.time, -1.0f, static_cast<float>(kMaxSeconds), "time");
    });
}

void G_GC::load_vip() {
    loadTable<VipData>(CFG_VIP, [](G_File& f, VipData& r) {
        r.id = f.readInt();
        r.progNeed = f.readInt();
        r.dailyGold = f.readInt();
        r.dailyDiamond = f.readInt();
    }, [](RowBounds& b, VipData& r) {
        // Only progNeed is held; the daily amounts stay as the file gives them.
        b.hold(r.progNeed, 0, kMaxAmount, "progNeed");
    });
}

void G_GC::load_event() {
    loadTable<EventData>(CFG_EVENT, [](G_File& f, EventData& r) {
        r.id = f.readInt();
        r.weekday = f.readInt();
        for (std::string& s : r.texts) s = readText(f);
        r.target = f.readInt();
        for (int& v : r.unused) v = f.readInt();
    });
}

void G_GC::load_fruitLv() {
    loadTable<FruitLvData>(CFG_FRUIT_LV, [](G_File& f, FruitLvData& r) {
        r.id = f.readInt();
        r.targetScore = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    });
}

void G_GC::load_differencesLv() {
    loadTable<DifferencesLvData>(CFG_DIFFERENCES_LV, [](G_File& f, DifferencesLvData& r) {
        r.id = f.readInt();
        r.picture = f.readInt();
        r.firstSpot = f.readInt();
        r.diffCount = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    }, [](RowBounds& b, DifferencesLvData& r) {
        // firstSpot has to be held before diffCount, whose upper end is computed from it. A
        // firstSpot of 10 with a diffCount of 5 gives 13 - 10 = 3 spots. A firstSpot of 20 is
        // first held to 13, leaving 0; unheld it would give an upper end of -7, below the low end.
        b.hold(r.firstSpot, 0, kSpots, "firstSpot");
        b.hold(r.diffCount, 0, kSpots - r.firstSpot, "diffCount");
    });
}

}  // namespace Y_Arcade
