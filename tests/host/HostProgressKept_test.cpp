// A player's progress survives runs that end early, damaged tables and hostile values in the base
// save. Each case starts from a folder with progress (made by a real boot, then given gold, play
// counts, every skin owned, a chosen skin and a snake level), runs the host in a child process on
// the shipped tree or on a copy of it with one file damaged, and reads the saves back.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

namespace fs = std::filesystem;
using eng::testing::TempDir;
using Files = std::map<std::string, std::string>;

const char* const kSkinSaves[] = {"gd_snake.sav", "gd_pair.sav", "gd_sword.sav", "gd_car.sav"};
constexpr size_t kGold = 12, kPlays = 60;   // offsets in "gd_base.sav"
constexpr size_t kTbTime = 181, kLuckyCd = 201, kOnlineTime = 205;
constexpr int kModes = 16;

int32_t intAt(const std::string& b, size_t off) {
    if (off + 4 > b.size()) return INT32_MIN;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + off);
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
}

void putInt(std::string& b, size_t off, int32_t v) {
    if (off + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[off + size_t(i)] = static_cast<char>(uint32_t(v) >> (24 - 8 * i));
}

float floatAt(const std::string& b, size_t off) {
    const int32_t bits = intAt(b, off);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void putFloat(std::string& b, size_t off, float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    putInt(b, off, bits);
}

bool isSkinSave(const std::string& name) {
    for (const char* s : kSkinSaves)
        if (name == s) return true;
    return false;
}

// The "gd_*.sav" files of dir/w.
Files gdSaves(const TempDir& dir) {
    Files out;
    if (!fs::exists(dir.file("w"))) return out;
    for (const auto& f : hosttest::savedFiles(dir))
        if (f.first.rfind("gd_", 0) == 0 && f.first.size() > 4 && f.first.substr(f.first.size() - 4) == ".sav")
            out.insert(f);
    return out;
}

void writeSaves(const TempDir& dir, const Files& files) {
    fs::create_directories(dir.file("w"));
    for (const auto& f : files) std::ofstream(dir.file("w/" + f.first), std::ios::binary) << f.second;
}

// A folder with progress: the ten saves of a first boot with 5 000 gold, 15 plays, every skin
// owned, the last skin chosen, snake level 5 and mode 7 opened.
Files progress() {
    TempDir d;
    int code = -1;
    hosttest::runHostInChild(d, "", 400, code);
    EXPECT_EQ(code, 0);
    Files f = gdSaves(d);
    EXPECT_EQ(f.size(), 10u);
    std::string& base = f["gd_base.sav"];
    putInt(base, kGold, 5000);
    putInt(base, kPlays, 15);
    putInt(base, kPlays + 4, 15);
    for (const char* name : kSkinSaves) {
        std::string& b = f[name];
        const int n = intAt(b, 8);
        EXPECT_GT(n, 1) << name;
        for (int i = 0; i < n; ++i) putInt(b, 12 + 4 * size_t(i), 1);
        putInt(b, 4, n - 1);
    }
    std::string& snake = f["gd_snake.sav"];
    putInt(snake, 12 + 4 * size_t(intAt(snake, 8)), 5);
    putInt(f["gd_mode.sav"], 12 + 15 * 4 * 7, 0);
    return f;
}

// Checks that `after` lost nothing of `before`: no file missing or shorter, the gold and play
// counts not lower, every skin still owned and chosen, the snake level and every mode lock kept.
void expectNothingLost(const Files& before, const Files& after) {
    for (const auto& f : before) {
        SCOPED_TRACE(f.first);
        auto it = after.find(f.first);
        ASSERT_NE(it, after.end());
        const std::string& now = it->second;
        EXPECT_GE(now.size(), f.second.size());
        if (f.first == "gd_base.sav") {
            EXPECT_GE(intAt(now, kGold), intAt(f.second, kGold));
            EXPECT_GE(intAt(now, kPlays), intAt(f.second, kPlays));
        } else if (f.first == "gd_mode.sav") {
            for (int m = 0; m < kModes; ++m) EXPECT_EQ(intAt(now, 12 + 60 * size_t(m)), intAt(f.second, 12 + 60 * size_t(m))) << m;
        } else if (isSkinSave(f.first)) {
            const int n = intAt(f.second, 8);
            EXPECT_EQ(intAt(now, 8), n);
            EXPECT_EQ(intAt(now, 4), intAt(f.second, 4)) << "the chosen skin";
            for (int i = 0; i < n; ++i) EXPECT_EQ(intAt(now, 12 + 4 * size_t(i)), 1) << "skin " << i;
            if (f.first == "gd_snake.sav") {
                EXPECT_EQ(intAt(now, 12 + 4 * size_t(n)), 5) << "the snake level";
            }
        }
    }
}

// A copy of the shipped tree in dir/res with the file `rel` replaced by damage(its bytes), or
// removed when `remove` is set.
std::string damagedTree(const TempDir& dir, const std::string& rel, const std::function<std::string(std::string)>& damage,
                        bool remove = false) {
    const std::string tree = dir.file("res");
    fs::copy(TAZZLE_RES_DIR, tree, fs::copy_options::recursive);
    const std::string path = tree + "/" + rel;
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    fs::remove(path);
    if (!remove) std::ofstream(path, std::ios::binary | std::ios::trunc) << damage(bytes.str());
    return tree;
}

std::string cutInHalf(std::string b) { return b.substr(0, b.size() / 2); }
// Half the file less one byte. Rows are longer than two bytes, so this cut or cutInHalf (or both)
// ends inside a row; the other may end on a row's end, which gives a well-formed shorter table.
std::string cutNearHalf(std::string b) { return b.substr(0, b.size() / 2 - 1); }
std::string emptied(std::string) { return std::string(); }
std::string randomBytes(std::string b) {
    uint32_t x = 12345;
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return b;
}

class HostProgressKeptTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(g_entry, nullptr); }
};

// A run that ends before the boot has loaded the records, by its frame count, a script's exit or a
// cover page that cannot be built, leaves every save byte for byte as it was.
TEST_F(HostProgressKeptTest, ARunEndingBeforeTheRecordsAreLoadedLeavesEverySaveAsItWas) {
    const Files before = progress();
    struct Case {
        const char* name;
        const char* script;
        int frames;
        std::function<std::string(std::string)> coverDamage;   // the cover scene file, when set
        bool coverMissing;
    };
    const Case cases[] = {
        {"one frame", "", 1, nullptr, false},
        {"100 frames", "", 100, nullptr, false},
        {"160 frames", "", 160, nullptr, false},
        {"a script's exit at frame 100", "100 exit\n", 400, nullptr, false},
        {"the cover scene missing", "", 400, emptied, true},
        {"the cover scene empty", "", 400, emptied, false},
        {"the cover scene cut in half", "", 400, cutInHalf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        writeSaves(d, before);
        const std::string tree = c.coverDamage ? damagedTree(d, "loading/ui01fengmianScene.csb", c.coverDamage, c.coverMissing)
                                               : std::string(TAZZLE_RES_DIR);
        int code = -1;
        const std::string out = hosttest::runHostInChild(d, c.script, c.frames, code, 15, tree);
        EXPECT_EQ(code, 0);
        EXPECT_NE(out.find("G_Game delete end"), std::string::npos) << "the exit save ran";
        EXPECT_EQ(gdSaves(d), before);
    }
}

// A fresh folder gets its files once the boot has loaded (created) its records, and not before.
TEST_F(HostProgressKeptTest, AFreshFolderIsWrittenOnceTheBootHasLoadedItsRecords) {
    TempDir d;
    int code = -1;
    hosttest::runHostInChild(d, "", 160, code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(gdSaves(d).empty());
    hosttest::runHostInChild(d, "", 400, code);
    EXPECT_EQ(code, 0);
    const Files after = gdSaves(d);
    EXPECT_EQ(after.size(), 10u);
    ASSERT_EQ(after.count("gd_base.sav"), 1u);
    EXPECT_EQ(after.at("gd_base.sav").size(), 225u);
    EXPECT_EQ(after.at("gd_snake.sav").size(), 100u);
}

// Every table cut near its half (the skin tables also filled with random bytes): a cut that ends
// inside a row counts as missing and is named in the log, and two boots on it and one on the
// restored tree keep every owned skin, the chosen skins, the snake level and the mode locks. (A cut
// that ends on a row's end leaves a well-formed shorter table, whose rows alone count.)
TEST_F(HostProgressKeptTest, ADamagedTableIsNamedAndCostsNoProgress) {
    const Files before = progress();
    struct Damage {
        std::string table;
        const char* how;
        std::string (*damage)(std::string);
    };
    std::vector<Damage> damages;
    for (const auto& entry : fs::directory_iterator(std::string(TAZZLE_RES_DIR) + "/data")) {
        const std::string name = entry.path().filename().string();
        damages.push_back({name, "cut in half", cutInHalf});
        damages.push_back({name, "cut near half", cutNearHalf});
        if (name.rfind("skin_", 0) == 0) damages.push_back({name, "random bytes", randomBytes});
    }
    ASSERT_EQ(damages.size(), 32u);
    std::map<std::string, int> named;   // damaged runs logged, by table
    for (const Damage& dmg : damages) {
        const std::string& table = dmg.table;
        SCOPED_TRACE(table + " " + dmg.how);
        TempDir d;
        writeSaves(d, before);
        const std::string tree = damagedTree(d, "data/" + table, dmg.damage);
        int code = -1;
        bool damaged = false;
        for (int boot = 0; boot < 2; ++boot) {
            const std::string out = hosttest::runHostInChild(d, "", 400, code, 15, tree);
            EXPECT_EQ(code, 0);
            damaged = hosttest::count(out, "G_GC: table data/" + table + " damaged") == 1;
        }
        hosttest::runHostInChild(d, "", 400, code);
        EXPECT_EQ(code, 0);
        if (dmg.damage == randomBytes) EXPECT_TRUE(damaged);
        if (!damaged) continue;
        ++named[table];
        expectNothingLost(before, gdSaves(d));
    }
    EXPECT_EQ(named.size(), 14u) << "every table has a cut that ends inside a row";
}

// Virus stages whose counts would size a round without bound: the round of stage 1 starts and runs
// at its usual pace, the table is named once, and no progress is lost.
TEST_F(HostProgressKeptTest, HostileVirusStageCountsAreHeldBeforeTheRoundIsSized) {
    const Files before = progress();
    constexpr size_t kRow = 56;   // 14 four-byte fields a stage
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    const Case cases[] = {
        {"INT_MAX rivals and viruses",
         [](std::string b) {
             putInt(b, kRow + 12, INT_MAX);   // virusCount
             putInt(b, kRow + 44, INT_MAX);   // rivalCount
             return b;
         }},
        {"ten million rivals, splits and a growth limit of INT_MAX",
         [](std::string b) {
             putInt(b, kRow + 4, INT_MAX);      // growLimit
             putInt(b, kRow + 16, 10000000);    // splitCount
             putInt(b, kRow + 44, 10000000);    // rivalCount
             putFloat(b, kRow + 40, 1e30f);     // foodRate
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        writeSaves(d, before);
        const std::string tree = damagedTree(d, "data/virus_snake.bin", c.damage);
        int code = -1;
        const auto start = std::chrono::steady_clock::now();
        const std::string out = hosttest::runHostInChild(d, "320 start 1 1\n", 900, code, 15, tree);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(code, 0);
        EXPECT_LT(seconds, 20.0);
        EXPECT_EQ(hosttest::count(out, "G_GC: table data/virus_snake.bin row 1 "), 1) << out.substr(0, 3000);
        EXPECT_NE(out.find("screen UI_GSnake at frame"), std::string::npos) << out.substr(0, 3000);
        expectNothingLost(before, gdSaves(d));
    }
}

// Not-a-number, infinite and huge floats in the base save take their defaults on load and are not
// saved back: the free spin, the online rewards and the timed box keep counting.
TEST_F(HostProgressKeptTest, HostileFloatsInTheBaseSaveAreNotSavedBack) {
    const Files before = progress();
    struct Case {
        const char* name;
        float tb, lucky, online;
    };
    const Case cases[] = {
        {"not a number", std::nanf(""), std::nanf(""), std::nanf("")},
        {"infinite", INFINITY, -INFINITY, INFINITY},
        {"1e30", 1e30f, 1e30f, 1e30f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files start = before;
        std::string& base = start["gd_base.sav"];
        putFloat(base, kTbTime, c.tb);
        putFloat(base, kLuckyCd, c.lucky);
        putFloat(base, kOnlineTime, c.online);
        TempDir d;
        writeSaves(d, start);
        int code = -1;
        const std::string out = hosttest::runHostInChild(d, "", 400, code);
        EXPECT_EQ(code, 0);
        EXPECT_NE(out.find("gd_base.sav: tbTime "), std::string::npos) << out.substr(0, 3000);
        const Files after = gdSaves(d);
        expectNothingLost(start, after);
        const std::string& saved = after.at("gd_base.sav");
        ASSERT_EQ(saved.size(), 225u);
        for (size_t off : {kTbTime, kLuckyCd, kOnlineTime}) {
            const float v = floatAt(saved, off);
            EXPECT_TRUE(std::isfinite(v) && v >= 0.0f && v < 60.0f) << off << " " << v;
        }
        EXPECT_GT(floatAt(saved, kOnlineTime), 1.0f) << "the online time counts again";
    }
}

}  // namespace
