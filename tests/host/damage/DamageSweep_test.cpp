// The damage sweep: every file of the runtime resource tree damaged one way at a time (deleted,
// emptied, cut in half, overwritten with random bytes, one byte flipped; the way turns with the
// file's place in the sorted list), then a boot and a round of the game that reads the file, run
// by the host on a folder with progress (gold, skins, levels, play counts). Each run must end
// without a crash or a sanitizer report, leave no save file shorter and no count in the saves
// lower, and, when the file could not be read whole and the round reads it, log a line naming it.
//
// The files are dealt to kShards cases that run in parallel. TAZZLE_DAMAGE_ALL=1 damages every
// file all five ways (tools/damage-sweep.sh); TAZZLE_DAMAGE_ONLY=<path> limits a case to the files
// whose path contains the word. Which files a round reads comes from its run on the intact tree,
// watched with inotify; that run must pass the same checks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "host/HostApp.h"
#include "host/PlantRoad.h"
#include "host/tour/Tour.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

namespace fs = std::filesystem;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

constexpr int kShards = 16;   // not a multiple of five, so every case meets every way

using Bytes = std::string;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int32_t intAt(const Bytes& b, size_t off) {
    if (off + 4 > b.size()) return INT32_MIN;
    const auto u = [&b](size_t k) { return uint32_t(static_cast<unsigned char>(b[k])); };
    return static_cast<int32_t>(u(off) << 24 | u(off + 1) << 16 | u(off + 2) << 8 | u(off + 3));
}

void putInt(Bytes& b, size_t off, int32_t v) {
    if (off + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[off + size_t(i)] = static_cast<char>(uint32_t(v) >> (24 - 8 * i));
}

// ---------------------------------------------------------------- the damage

enum class Way { Deleted, Emptied, CutInHalf, RandomBytes, ByteFlipped };
constexpr Way kWays[] = {Way::Deleted, Way::Emptied, Way::CutInHalf, Way::RandomBytes, Way::ByteFlipped};

const char* wayName(Way w) {
    switch (w) {
        case Way::Deleted: return "deleted";
        case Way::Emptied: return "emptied";
        case Way::CutInHalf: return "cut in half";
        case Way::RandomBytes: return "random bytes";
        case Way::ByteFlipped: return "one byte flipped";
    }
    return "?";
}

// Pictures are read for their header only, so half a picture still gives its size; every other
// kind is structured throughout (scene files, animations, particles, tables, levels).
bool structured(const std::string& path) {
    for (const char* ext : {".png", ".jpg", ".ttf", ".keep"})
        if (path.size() >= std::strlen(ext) && path.compare(path.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return false;
    return true;
}

// The plant game's level reader falls back to its built-in level without a word.
bool quietByDesign(const std::string& path) { return path.rfind("res_plant/data/level", 0) == 0; }

// Whether the reader can no longer read the file whole, so that it must say so.
bool unreadable(Way w, const std::string& path, size_t size) {
    if (size == 0) return w == Way::Deleted;   // an empty file stays what it was
    switch (w) {
        case Way::Deleted:
        case Way::Emptied:
        case Way::RandomBytes: return true;
        case Way::CutInHalf: return structured(path);
        case Way::ByteFlipped: return false;
    }
    return false;
}

void damage(const std::string& path, const Bytes& original, Way w, uint32_t seed) {
    std::mt19937 gen(seed);
    switch (w) {
        case Way::Deleted: fs::remove(path); return;
        case Way::Emptied: writeFile(path, ""); return;
        case Way::CutInHalf: writeFile(path, original.substr(0, original.size() / 2)); return;
        case Way::RandomBytes: {
            Bytes b(original.size(), '\0');
            for (char& c : b) c = static_cast<char>(gen() & 0xFF);
            writeFile(path, b);
            return;
        }
        case Way::ByteFlipped: {
            Bytes b = original;
            if (!b.empty()) b[gen() % b.size()] ^= static_cast<char>(1u << (gen() % 8));
            writeFile(path, b);
            return;
        }
    }
}

// ---------------------------------------------------------------- the rounds

struct Round {
    const char* name;
    std::string script;
    int frames;
    const char* reached;   // a line the run on the intact tree prints once the round is under way
};

std::string at(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

std::string plantScript() {
    // The mode list dragged to the plant card, the card, play; in the battle a card is dragged onto
    // the lawn now and then.
    std::string s = hosttest::dragModeListToThePlantCard(340) + at(365, "tap 942 118") + at(400, "tap 512 56");
    for (int f = 460; f < 900; f += 60) {
        s += at(f, "down 1 88 456") + at(f + 1, "move 1 300 200") + at(f + 2, "up 1 300 200");
    }
    return s;
}

// The mode's card on the mode list (every mode is open on the folder with progress), its pre-game
// page, and the round started there; then `then`, with frames counted from the round's start.
std::string throughTheCard(int mode, const std::vector<std::pair<int, std::string>>& then = {}) {
    tour::Script s;
    int f = 340;
    const int x = tour::bringCard(s, f, mode);
    s.tap(f, x, tour::kCardY);
    tour::prepareStart(s, f + 40);
    for (const auto& [after, line] : then) s.add(f + 40 + after, line);
    return s.text();
}

const std::vector<Round>& rounds() {
    static const std::vector<Round> r = {
        {"boot", at(400, "back"), 460, "screen UI_Menu at frame"},
        {"achievements", at(340, "tap 78 546"), 460, "screen UI_Achi at frame"},
        {"snake", at(330, "start 1") + at(500, "down 1 600 300") + at(560, "move 1 700 250") + at(620, "up 1 700 250"),
         900, "screen UI_GSnake"},
        {"snake arena", throughTheCard(0), 900, "screen UI_GSnake"},
        {"sword", throughTheCard(4), 900, "screen UI_GSword"},
        {"fruit", at(330, "start 5") + at(440, "down 1 100 300") + at(441, "move 1 900 300") + at(442, "up 1 900 300"),
         900, "screen UI_GFruit"},
        {"knife", throughTheCard(9, {{60, "tap 512 100"}, {120, "tap 512 100"}}), 900, "screen UI_GKnife"},
        {"pair", throughTheCard(10), 900, "screen UI_GPair"},
        {"car", throughTheCard(12), 900, "screen UI_GCar"},
        {"differences", at(330, "start 13"), 900, "screen UI_GDifferences"},
        {"plant", plantScript(), 900, "scene replaced GameScene at frame"},
        // The plant home's upgrade screen, its first plant chosen.
        {"plant upgrade",
         hosttest::dragModeListToThePlantCard(340) + at(365, "tap 942 118") + at(400, "tap 944 400") +
             at(460, "tap 312 336"),
         700, "scene replaced UpgradeScene at frame"},
    };
    return r;
}

// The round that reads the files under a path prefix (the first match; the boot reads the rest).
const char* roundFor(const std::string& path) {
    static const std::vector<std::pair<const char*, const char*>> prefixes = {
        {"res_plant/imgs/zi", "plant upgrade"},
        {"res_plant/uis/Shengji", "plant upgrade"},
        {"res_plant/uis/jingbi_libao", "plant upgrade"},
        {"lang/hvq_", "plant upgrade"},
        {"res_plant/", "plant"},
        {"ani/fight_", "sword"},
        {"img/io_blast", "sword"},
        {"img/fruit/", "fruit"},
        {"ani/fruit_", "fruit"},
        {"ani/ui_item_icons", "fruit"},
        {"img/bg_fruit", "fruit"},
        {"img/knife/", "knife"},
        {"ani/knife_", "knife"},
        {"ui/ui13game09", "knife"},
        {"img/pair/", "pair"},
        {"ani/pair_", "pair"},
        {"img/bg_pair", "pair"},
        {"ui/ui13game11", "pair"},
        {"img/car", "car"},
        {"ani/car", "car"},
        {"img/revive_prog", "car"},
        {"ui/ui13game13", "car"},
        {"ani/dif", "differences"},
        {"img/dif", "differences"},
        {"ui/ui28dif", "differences"},
        {"ui/ui13game12", "differences"},
        {"ui/ui27teachNode1", "differences"},
        {"img/io_map_boss", "snake arena"},
        {"img/snake/", "snake arena"},
        {"ui/ui07startNode_Snake", "snake arena"},
        {"ui/ui07startNode_Sword", "sword"},
        {"ui/ui07startNode_Knife", "knife"},
        {"ui/ui07startNode_Pair", "pair"},
        {"ui/ui07start", "snake arena"},
        {"img/snake", "snake"},
        {"img/io_", "snake"},
        {"img/move_", "snake"},
        {"img/num_", "snake"},
        {"img/rank_", "snake"},
        {"img/bg_snake", "snake"},
        {"ani/snake", "snake"},
        {"ani/virus", "snake"},
        {"ui/ui13game00", "snake"},
        {"ui/ui27teach", "snake"},
        {"img/achi", "achievements"},
        {"img/head", "snake arena"},
        {"data/virus", "snake"},
        {"data/skin_snake", "snake arena"},
        {"data/name_snake", "snake arena"},
        {"data/friut", "fruit"},
        {"data/skin_sword", "sword"},
        {"data/skin_car", "car"},
        {"data/skin_pair", "pair"},
        {"data/fruit", "fruit"},
        {"data/diff", "differences"},
    };
    for (const auto& [prefix, round] : prefixes)
        if (path.rfind(prefix, 0) == 0) return round;
    return "boot";
}

const Round& roundNamed(const std::string& name) {
    for (const Round& r : rounds())
        if (name == r.name) return r;
    return rounds().front();
}

// ---------------------------------------------------------------- the folder with progress

const char* const kSaveFiles[] = {"gd_base.sav", "gd_mode.sav",  "gd_snake.sav", "gd_fruit.sav", "gd_knife.sav",
                                  "gd_pair.sav", "gd_sword.sav", "gd_car.sav",   "gd_achi.sav",  "gd_event.sav",
                                  "plant.sav"};
const char* const kSkinFiles[] = {"gd_snake.sav", "gd_pair.sav", "gd_sword.sav", "gd_car.sav"};

// Gold 5 000, diamonds 120, three of every item, every skin owned and the last one chosen, snake
// level 5, every mode open with 15 plays, 3 wins and best figures, achievements under way, the
// online-time rewards taken (so the head menu opens no popup over the rounds).
void addProgress(std::map<std::string, Bytes>& saves) {
    Bytes& base = saves["gd_base.sav"];
    putInt(base, 12, 5000);
    putInt(base, 16, 120);
    for (int i = 0; i < 9; ++i) putInt(base, 24 + 4 * size_t(i), 3);
    for (size_t i = 213; i < 217 && i < base.size(); ++i) base[i] = 1;
    for (const char* name : kSkinFiles) {
        Bytes& b = saves[name];
        const int n = intAt(b, 8);
        putInt(b, 4, n - 1);
        for (int i = 0; i < n; ++i) putInt(b, 12 + 4 * size_t(i), 1);
    }
    Bytes& snake = saves["gd_snake.sav"];
    putInt(snake, 12 + 4 * size_t(intAt(snake, 8)), 5);
    Bytes& mode = saves["gd_mode.sav"];
    for (int m = 0; m < 16; ++m) {
        const size_t row = 12 + 60 * size_t(m);
        putInt(mode, row, 0);
        putInt(mode, row + 4 + 4 * 0, 15);   // plays
        putInt(mode, row + 4 + 4 * 1, 3);    // wins
        putInt(mode, row + 4 + 4 * 3, 900);  // best score
        putInt(mode, row + 4 + 4 * 5, 5);    // best stage
        putInt(mode, row + 4 + 4 * 9, 40);   // kills in all
        putInt(mode, row + 4 + 4 * 13, 600); // time in all
    }
    Bytes& knife = saves["gd_knife.sav"];
    for (int i = 1; i < 8; i += 2) putInt(knife, 4 + 4 * size_t(i), 12);
    Bytes& achi = saves["gd_achi.sav"];
    for (int i = 0; i < intAt(achi, 4); i += 3) putInt(achi, 8 + 5 * size_t(i), 2);
}

// The counts a run may raise but never lower: (file, offset, name); for a mode's lock the other way.
struct Count {
    std::string file;
    size_t offset;
    std::string name;
    bool lowerIsBetter;
};

std::vector<Count> countsOf(const std::map<std::string, Bytes>& saves) {
    std::vector<Count> c;
    const char* money[] = {"gold", "diamonds", "money 2"};
    for (int i = 0; i < 3; ++i) c.push_back({"gd_base.sav", 12 + 4 * size_t(i), money[i], false});
    for (int i = 0; i < 9; ++i) c.push_back({"gd_base.sav", 24 + 4 * size_t(i), "item " + std::to_string(i), false});
    c.push_back({"gd_base.sav", 81, "VIP level", false});
    c.push_back({"gd_base.sav", 85, "VIP progress", false});
    c.push_back({"gd_base.sav", 153, "chest level", false});
    const char* values[] = {"plays", "wins", nullptr, "best score", nullptr, "best stage", "level rewards", nullptr,
                            "best kills", "kills in all", nullptr, nullptr, "longest time", "time in all"};
    for (int m = 0; m < 16; ++m) {
        const size_t row = 12 + 60 * size_t(m);
        const std::string mode = "mode " + std::to_string(m) + " ";
        c.push_back({"gd_mode.sav", row, mode + "lock", true});
        for (int v = 0; v < 14; ++v)
            if (values[v]) c.push_back({"gd_mode.sav", row + 4 + 4 * size_t(v), mode + values[v], false});
    }
    for (const char* name : kSkinFiles) {
        const Bytes& b = saves.at(name);
        const int n = intAt(b, 8);
        c.push_back({name, 8, "skin count", false});
        for (int i = 0; i < n; ++i) c.push_back({name, 12 + 4 * size_t(i), "skin " + std::to_string(i) + " owned", false});
    }
    c.push_back({"gd_snake.sav", 12 + 4 * size_t(intAt(saves.at("gd_snake.sav"), 8)), "snake level", false});
    for (int i = 1; i < 8; i += 2) c.push_back({"gd_knife.sav", 4 + 4 * size_t(i), "knife best " + std::to_string(i), false});
    const int achis = intAt(saves.at("gd_achi.sav"), 4);
    for (int i = 0; i < achis; ++i) {
        c.push_back({"gd_achi.sav", 8 + 5 * size_t(i), "achievement " + std::to_string(i), false});
    }
    for (int i = 0; i < 16; ++i) c.push_back({"gd_event.sav", 12 + 4 * size_t(i), "event " + std::to_string(i), false});
    return c;
}

// ---------------------------------------------------------------- one run of the host

struct HostRun {
    int status = -1;
    std::string out, err;
};

// The host on the tree `res` and the folder `writable`, in a child process (the app keeps the
// first writable folder a process uses). The child's standard error, where the sanitizers report,
// goes to a file; it ends through exit(), so the leak check runs.
HostRun runHost(const std::string& res, const std::string& writable, const Round& round, const std::string& report) {
    std::ofstream(report + ".script") << round.script;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    HostRun r;
    const pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        const int fd = ::open((report + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(99);
        eng::testing::fixDate(2026, 1, 15);
        const std::string script = report + ".script", frames = std::to_string(round.frames);
        const char* argv[] = {"tazzle", "--res", res.c_str(), "--writable", writable.c_str(), "--script", script.c_str(),
                              "--frames", frames.c_str()};
        std::ostringstream out, err;
        const int code = tazzle::HostApp::main(9, argv, res, out, err);
        std::ofstream(report + ".out") << out.str();
        std::cerr << err.str() << std::flush;
        std::exit(code);
    }
    ::waitpid(pid, &r.status, 0);
    r.out = readFile(report + ".out");
    r.err = readFile(report + ".err");
    return r;
}

// The files of the tree opened while a run goes on, seen through inotify.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& root) : m_fd(::inotify_init1(IN_NONBLOCK)) {
        add(root, "");
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory()) add(e.path().string(), fs::relative(e.path(), root).string() + "/");
    }
    ~OpenWatch() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0 && !m_overflow; }
    // The files opened since the last call.
    std::set<std::string> take() {
        std::set<std::string> opened;
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->mask & IN_Q_OVERFLOW) m_overflow = true;
                if (e->len > 0 && !(e->mask & IN_ISDIR) && m_dirs.count(e->wd)) opened.insert(m_dirs[e->wd] + e->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return opened;
    }

private:
    void add(const std::string& dir, const std::string& rel) {
        const int wd = ::inotify_add_watch(m_fd, dir.c_str(), IN_OPEN);
        if (wd >= 0) m_dirs[wd] = rel;
    }
    int m_fd;
    bool m_overflow = false;
    std::map<int, std::string> m_dirs;
};

// ---------------------------------------------------------------- the checks

std::set<std::string> linesOf(const std::string& out) {
    std::set<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

// A line of `out` that names the file (by its name under any search folder, so by its last part
// as a whole word) and that the run on the intact tree did not print.
bool namesFile(const std::string& out, const std::string& path, const std::set<std::string>& intact) {
    const std::string base = fs::path(path).filename().string();
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (intact.count(line)) continue;
        for (size_t at = line.find(base); at != std::string::npos; at = line.find(base, at + 1)) {
            const bool starts = at == 0 || !word(line[at - 1]);
            const bool ends = at + base.size() == line.size() || !word(line[at + base.size()]);
            if (starts && ends) return true;
        }
    }
    return false;
}

// What went wrong with one run, as short phrases; empty when it passed.
std::vector<std::string> faultsOf(const HostRun& r, const std::map<std::string, Bytes>& before, const std::string& writable) {
    std::vector<std::string> faults;
    if (WIFSIGNALED(r.status)) faults.push_back("crashed with signal " + std::to_string(WTERMSIG(r.status)));
    else if (!WIFEXITED(r.status)) faults.push_back("did not exit");
    for (const char* report : {"Sanitizer", "runtime error:"}) {
        const size_t at = r.err.find(report);
        if (at != std::string::npos) {
            const size_t from = r.err.rfind('\n', at);
            const size_t start = from == std::string::npos ? 0 : from + 1;
            faults.push_back("sanitizer report: " + r.err.substr(start, r.err.find('\n', at) - start));
            break;
        }
    }
    std::map<std::string, Bytes> after;
    for (const auto& [name, bytes] : before) {
        after[name] = readFile(writable + name);
        if (after[name].size() < bytes.size())
            faults.push_back(name + " shorter (" + std::to_string(bytes.size()) + " -> " +
                             std::to_string(after[name].size()) + " bytes)");
    }
    for (const Count& c : countsOf(before)) {
        const int32_t was = intAt(before.at(c.file), c.offset), now = intAt(after.at(c.file), c.offset);
        if (now == INT32_MIN) continue;   // the file is shorter: said above
        if (c.lowerIsBetter ? now > was : now < was)
            faults.push_back(c.file + " " + c.name + " " + std::to_string(was) + " -> " + std::to_string(now));
    }
    if (faults.size() > 8) {   // a reset save: the first few say enough
        const size_t more = faults.size() - 6;
        faults.resize(6);
        faults.push_back("and " + std::to_string(more) + " more");
    }
    return faults;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : "; ") + x;
    return s;
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

class DamageSweepTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_NE(g_entry, nullptr); }
    eng::testing::TempDir dir;
};

TEST_P(DamageSweepTest, Shard) {
    const int shard = GetParam();
    const std::string shipped = TAZZLE_RES_DIR;
    const std::string res = dir.file("res");
    fs::copy(shipped, res, fs::copy_options::recursive);
    std::vector<std::string> files;
    // The tree's index is not a resource: a copied tree is walked, and the file layer's own tests
    // damage the index.
    for (const auto& e : fs::recursive_directory_iterator(res))
        if (e.is_regular_file() && fs::relative(e.path(), res).string() != eng::Files::kTreeIndex)
            files.push_back(fs::relative(e.path(), res).string());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 100u);

    // The folder with progress: the saves of a boot on the intact tree raised as addProgress says,
    // then those of a plant round on them, raised again.
    const std::string seed = dir.file("seed/");
    int runs = 0;
    auto report = [&] { return dir.file("run" + std::to_string(++runs)); };
    fs::create_directories(seed);
    std::map<std::string, Bytes> progress;
    for (const char* name : {"boot", "plant"}) {
        const HostRun r = runHost(res, seed, roundNamed(name), report());
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << name << ": " << r.err;
        for (const char* file : kSaveFiles) progress[file] = readFile(seed + file);
        addProgress(progress);
        for (const auto& [file, bytes] : progress)
            if (!bytes.empty()) writeFile(seed + file, bytes);
    }
    for (const auto& [file, bytes] : progress) ASSERT_FALSE(bytes.empty()) << file;
    auto freshFolder = [&](const std::string& w) {
        fs::remove_all(w);
        fs::create_directories(w);
        for (const auto& [name, bytes] : progress) writeFile(w + name, bytes);
    };

    // The files of this case, and the ways they are damaged.
    const bool all = envSet("TAZZLE_DAMAGE_ALL");
    const char* only = std::getenv("TAZZLE_DAMAGE_ONLY");
    std::vector<std::pair<size_t, Way>> work;
    std::set<std::string> roundsUsed;
    for (size_t i = 0; i < files.size(); ++i) {
        if (int(i % kShards) != shard || (only && *only && files[i].find(only) == std::string::npos)) continue;
        if (all)
            for (Way w : kWays) work.push_back({i, w});
        else
            work.push_back({i, kWays[i % 5]});
        roundsUsed.insert(roundFor(files[i]));
    }

    // Each round on the intact tree: it passes every check, and it tells which files it opens.
    std::map<std::string, std::set<std::string>> opens, intactLines;
    {
        OpenWatch watch(res);
        ASSERT_TRUE(watch.ok());
        for (const std::string& name : roundsUsed) {
            const Round& round = roundNamed(name);
            const std::string w = dir.file("w_intact/");
            freshFolder(w);
            watch.take();
            const HostRun r = runHost(res, w, round, report());
            opens[name] = watch.take();
            intactLines[name] = linesOf(r.out);
            ASSERT_TRUE(watch.ok()) << "inotify lost events";
            EXPECT_EQ(joined(faultsOf(r, progress, w)), "") << "round " << name << " on the intact tree";
            EXPECT_NE(r.out.find(round.reached), std::string::npos) << "round " << name << " never got under way";
            // The boot alone opens some forty files (the plant figures are read only when one is built).
            EXPECT_GT(opens[name].size(), 25u) << "round " << name << ": too few opened files seen";
        }
    }   // the damaged runs are not watched

    std::vector<std::string> failures;
    size_t silentChecked = 0, notRead = 0;
    for (const auto& [index, way] : work) {
        const std::string& path = files[index];
        const Round& round = roundNamed(roundFor(path));
        const std::string full = res + "/" + path;
        const Bytes original = readFile(full);
        damage(full, original, way, static_cast<uint32_t>(index * 5 + static_cast<size_t>(way)));
        const std::string w = dir.file("w/");
        freshFolder(w);
        const HostRun r = runHost(res, w, round, report());
        writeFile(full, original);

        std::vector<std::string> faults = faultsOf(r, progress, w);
        const bool read = opens[round.name].count(path) != 0;
        if (!read) {
            ++notRead;
            std::cout << "damage sweep: not read by round " << round.name << ": " << path << "\n";
        }
        if (read && unreadable(way, path, original.size()) && !quietByDesign(path)) {
            ++silentChecked;
            if (!namesFile(r.out, path, intactLines[round.name])) faults.push_back("no log line names it");
        }
        if (!faults.empty()) {
            failures.push_back(path + " (" + wayName(way) + ", round " + round.name + "): " + joined(faults));
            std::cout << "damage: " << failures.back() << "\n";
        }
    }
    std::cout << "damage sweep case " << shard << ": " << work.size() << " runs, " << failures.size() << " failed, "
              << silentChecked << " expected to log, " << notRead << " on files their round does not open\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " damaged runs failed (lines \"damage: \" above)";
}

INSTANTIATE_TEST_SUITE_P(DamageSweep, DamageSweepTest, ::testing::Range(0, kShards));

}  // namespace
