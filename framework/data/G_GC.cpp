#include "framework/data/G_GC.h"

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

const char* const kFiles[G_GC::CFG_CNT] = {
    "achi.bin",     "daily.bin",       "mode.bin",      "skin_snake.bin", "skin_sword.bin",
    "skin_pair.bin", "skin_car.bin",   "name_snake.bin", "virus_snake.bin", "diff_pair.bin",
    "vip.bin",      "event.bin",       "friut_level0.bin", "differences_level0.bin"};

// The shared all-zero record a bad row of each table gives.
G_GameCfg* defaultRecord(int table) {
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
    if (s_pShared == this) s_pShared = nullptr;
}

void G_GC::unload() {
    for (auto& table : m_datas) {
        for (G_GameCfg* r : table) delete r;
        table.clear();
    }
}

const char* G_GC::getFileName(int table) {
    return (table >= 0 && table < CFG_CNT) ? kFiles[table] : nullptr;
}

G_GameCfg* G_GC::get(int table, int row) {
    if (table < 0 || table >= CFG_CNT) {
        eng::log("G_GC::get table %d row %d out of range", table, row);
        return nullptr;
    }
    const auto& rows = m_datas[table];
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        if (!m_warned[table]) {
            m_warned[table] = true;
            eng::log("G_GC::get table %d row %d out of range", table, row);
        }
        return defaultRecord(table);
    }
    return rows[static_cast<size_t>(row)];
}

int G_GC::getCnt(int table) const {
    if (table < 0 || table >= CFG_CNT) return 0;
    return static_cast<int>(m_datas[table].size());
}

template <class T, class ReadFields>
void G_GC::loadTable(int table, ReadFields read) {
    G_File f(std::string("data/") + kFiles[table], G_File::FILE_OPEN_READ);
    if (!f.isOpenSucc()) {
        eng::log("G_GC: table data/%s missing", kFiles[table]);
        return;
    }
    // Every record starts with a fixed-width field, so each pass consumes bytes or over-reads.
    while (!f.isReadOver()) {
        T* r = new T();
        read(f, *r);
        m_datas[table].push_back(r);
    }
}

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
    loadTable<AchiData>(CFG_ACHI, [](G_File& f, AchiData& r) {
        r.id = f.readInt();
        r.group = f.readInt();
        r.gotoModes = f.readString();
        r.icon = f.readString();
        r.title = f.readString();
        r.note = f.readString();
        r.desc = f.readString();
        r.target = f.readInt();
        r.rewardType = f.readInt();
        r.reward = f.readInt();
    });
}

void G_GC::load_daily() {
    loadTable<DailyData>(CFG_DAILY, [](G_File& f, DailyData& r) {
        r.id = f.readInt();
        r.kind = f.readInt();
        r.title = f.readString();
        r.desc = f.readString();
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
        r.name = f.readString();
        r.prepText = f.readString();
        r.cardImage = f.readString();
        r.unlockKind = f.readInt();
        for (int& v : r.unused) v = f.readInt();
        r.timeLimit = f.readInt();
        r.menuTitle = f.readString();
        r.prepTitle[0] = f.readString();
        r.prepTitle[1] = f.readString();
        r.statTitle[0] = f.readString();
        r.statTitle[1] = f.readString();
        r.hudText = f.readString();
        r.rewardRate = f.readFloat();
        r.rewardCap = f.readInt();
    });
}

void G_GC::load_skin(int table) {
    if (table < CFG_SKIN_SNAKE || table > CFG_SKIN_CAR) return;
    loadTable<SkinData>(table, [](G_File& f, SkinData& r) {
        r.id = f.readInt();
        r.order = f.readInt();
        r.name = f.readString();
        r.priceType = f.readInt();
        r.price = f.readInt();
        r.headHeight = f.readInt();
        r.bodyFrames = f.readInt();
        r.offer = f.readInt();
    });
}

void G_GC::load_text() {
    loadTable<TextData>(CFG_NAME_SNAKE, [](G_File& f, TextData& r) {
        r.id = f.readInt();
        r.text = f.readString();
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
    });
}

void G_GC::load_diff() {
    loadTable<DiffData>(CFG_DIFF_PAIR, [](G_File& f, DiffData& r) {
        r.id = f.readInt();
        r.rows = f.readInt();
        r.cols = f.readInt();
        r.kinds = f.readInt();
        r.time = f.readFloat();
    });
}

void G_GC::load_vip() {
    loadTable<VipData>(CFG_VIP, [](G_File& f, VipData& r) {
        r.id = f.readInt();
        r.progNeed = f.readInt();
        r.dailyGold = f.readInt();
        r.dailyDiamond = f.readInt();
    });
}

void G_GC::load_event() {
    loadTable<EventData>(CFG_EVENT, [](G_File& f, EventData& r) {
        r.id = f.readInt();
        r.weekday = f.readInt();
        for (std::string& s : r.texts) s = f.readString();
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
    });
}

}  // namespace Y_Arcade
