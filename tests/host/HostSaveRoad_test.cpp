// The host program on unusual folders and damaged resource trees: relative folders, a table or a
// scene file missing, a file-size limit. Every run happens in a child process (fresh process-wide
// state, its own current directory and limits); the saves it leaves are read back byte by byte.
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/Timeline.h"
#include "testing/TempDir.h"
#include "host/HostApp.h"
#include "host/HostRun.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

// The engine names the entry only weakly; this reference links it in from the static core.
void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

const char* const kSaveFiles[] = {"gd_base.sav", "gd_mode.sav",  "gd_snake.sav", "gd_fruit.sav", "gd_knife.sav",
                                  "gd_pair.sav", "gd_sword.sav", "gd_car.sav",   "gd_achi.sav",  "gd_event.sav"};
const char* const kSkinFiles[] = {"gd_snake.sav", "gd_pair.sav", "gd_sword.sav", "gd_car.sav"};

using Bytes = std::vector<uint8_t>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int32_t intAt(const Bytes& b, size_t off) {
    if (off + 4 > b.size()) return INT32_MIN;
    return static_cast<int32_t>((uint32_t(b[off]) << 24) | (uint32_t(b[off + 1]) << 16) | (uint32_t(b[off + 2]) << 8) |
                                uint32_t(b[off + 3]));
}

void putInt(Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(uint32_t(v) >> (24 - 8 * i));
}

float onlineSeconds(const Bytes& base) {   // m_onlineTime, at byte 205 of "gd_base.sav"
    const int32_t bits = intAt(base, 205);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::vector<std::string> entriesOf(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") out.push_back(n);
        }
        ::closedir(d);
    }
    return out;
}

// A resource tree of symbolic links to the shipped one, without the file `drop` (a path under the
// root such as "data/mode.bin"). The folder holding `drop` is a real folder of links.
void linkTree(const std::string& from, const std::string& to, const std::string& drop, const std::string& rel = "") {
    ::mkdir(to.c_str(), 0755);
    for (const std::string& name : entriesOf(from)) {
        const std::string path = rel + name;
        if (path == drop) continue;
        const std::string src = from + "/" + name, dst = to + "/" + name;
        if (drop.rfind(path + "/", 0) == 0)
            linkTree(src, dst, drop, path + "/");
        else
            ASSERT_EQ(::symlink(src.c_str(), dst.c_str()), 0) << dst;
    }
}

struct HostRun {
    int status = -1;
    std::string out, err;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// Runs the host program in a child process started in `cwd` with the given options; with a
// file-size limit when fsize > 0 (the child restores it before it writes its own report).
HostRun runHost(const std::string& cwd, std::vector<std::string> args, const std::string& report, rlim_t fsize = 0) {
    HostRun r;
    const pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0) ::_exit(99);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        if (fsize > 0) {
            rlimit lim = old;
            lim.rlim_cur = fsize;
            ::setrlimit(RLIMIT_FSIZE, &lim);
        }
        args.insert(args.begin(), "tazzle");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        const int code = hosttest::hostMain(static_cast<int>(argv.size()), argv.data(), out, err, hosttest::Files::Removed);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::ofstream(report + ".out") << out.str();
        std::ofstream(report + ".err") << err.str();
        ::_exit(code);
    }
    ::waitpid(pid, &r.status, 0);
    std::stringstream o, e;
    o << std::ifstream(report + ".out").rdbuf();
    e << std::ifstream(report + ".err").rdbuf();
    r.out = o.str();
    r.err = e.str();
    return r;
}

class HostSaveRoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(g_entry, nullptr); }
    // A run in a child process; its lines are checked for missing files here, unless the run is on
    // a tree the test removed files from.
    HostRun run(std::vector<std::string> args, rlim_t fsize = 0, hosttest::Files files = hosttest::Files::Shipped) {
        HostRun r = runHost(dir.path(), std::move(args), dir.file("report" + std::to_string(++runs)), fsize);
        if (files == hosttest::Files::Shipped) {
            hosttest::expectNoMissingResource(r.out);
            hosttest::expectNoMissingResource(r.err);
        }
        return r;
    }
    std::map<std::string, Bytes> saves(const std::string& writable) {
        std::map<std::string, Bytes> m;
        for (const char* name : kSaveFiles) m[name] = readFile(writable + name);
        return m;
    }
    eng::testing::TempDir dir;
    int runs = 0;
};

TEST_F(HostSaveRoadTest, RelativeWritableFolderKeepsTheFirstRunsProgress) {
    const HostRun first = run({"--writable", "rel/dir"});
    ASSERT_TRUE(first.exitedWith(0)) << first.err;
    const Bytes base1 = readFile(dir.file("rel/dir/gd_base.sav"));
    ASSERT_EQ(base1.size(), 225u);
    const float online1 = onlineSeconds(base1);
    EXPECT_GT(online1, 1.0f);

    const HostRun second = run({"--writable", "rel/dir"});
    ASSERT_TRUE(second.exitedWith(0)) << second.err;
    const float online2 = onlineSeconds(readFile(dir.file("rel/dir/gd_base.sav")));
    EXPECT_NEAR(online2, 2 * online1, 0.1f);   // the second run went on from the first one's seconds
}

TEST_F(HostSaveRoadTest, RelativeResourceFolderBootsToTheHeadMenu) {
    ASSERT_EQ(::symlink(TAZZLE_RES_DIR, dir.file("shipped").c_str()), 0);
    const HostRun r = run({"--res", "shipped", "--writable", dir.file("w")});
    ASSERT_TRUE(r.exitedWith(0)) << r.err;
    // The boot runs as from the default folder: the cover and the head menu as soon as there.
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.since("boot phase 100", "screen UI_Cover"), 149) << r.out.substr(0, 2000);
    EXPECT_EQ(when.since("screen UI_Cover", "screen UI_Menu"), 142);
    EXPECT_EQ(when.since("screen UI_Menu", "boot phase 4"), 14);
    EXPECT_EQ(r.out.find("cannot load"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("w/gd_snake.sav")).size(), 100u);   // the skin table was read
}

// Every save file (with every skin owned) survives two boots with any one table missing: no file
// gets shorter, and the owned skins and the mode locks stay as they were.
TEST_F(HostSaveRoadTest, AMissingTableNeverShrinksASaveOrDropsOwnedFlags) {
    const std::string res = TAZZLE_RES_DIR;
    const std::string start = dir.file("start/");
    ASSERT_TRUE(run({"--writable", start}).exitedWith(0));
    std::map<std::string, Bytes> before = saves(start);
    for (const char* name : kSkinFiles) {
        Bytes& b = before[name];
        const int n = intAt(b, 8);
        ASSERT_GT(n, 1) << name;
        for (int i = 0; i < n; ++i) putInt(b, 12 + 4 * size_t(i), 1);
    }
    putInt(before["gd_mode.sav"], 12 + 15 * 4 * 7, 0);   // mode 7 opened

    const std::vector<std::string> tables = entriesOf(res + "/data");
    ASSERT_EQ(tables.size(), 14u);
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        const std::string tree = dir.file("res_" + table);
        const std::string writable = dir.file("w_" + table + "/");
        linkTree(res, tree, "data/" + table);
        ::mkdir(writable.c_str(), 0755);
        for (const auto& f : before) writeFile(writable + f.first, f.second);
        for (int boot = 0; boot < 2; ++boot) {
            const HostRun r = run({"--res", tree, "--writable", writable}, 0, hosttest::Files::Removed);
            ASSERT_TRUE(WIFEXITED(r.status)) << r.err;
            EXPECT_NE(r.out.find("data/" + table), std::string::npos) << "the missing table is logged";
        }
        for (const auto& f : before) {
            const Bytes after = readFile(writable + f.first);
            EXPECT_GE(after.size(), f.second.size()) << f.first;
            if (f.first == "gd_mode.sav") {
                for (int m = 0; m < 16; ++m) EXPECT_EQ(intAt(after, 12 + 60 * m), intAt(f.second, 12 + 60 * m)) << m;
            } else if (f.first == "gd_snake.sav" || f.first == "gd_pair.sav" || f.first == "gd_sword.sav" ||
                       f.first == "gd_car.sav") {
                const int n = intAt(f.second, 8);
                EXPECT_EQ(intAt(after, 8), n) << f.first;
                for (int i = 0; i < n; ++i) EXPECT_EQ(intAt(after, 12 + 4 * i), 1) << f.first << " skin " << i;
            }
        }
    }
}

TEST_F(HostSaveRoadTest, AFileSizeLimitFailsTheSavesCleanlyAndKeepsTheOldFiles) {
    const std::string w = dir.file("w/");
    ASSERT_TRUE(run({"--writable", w}).exitedWith(0));
    // A trailing byte makes the mode file damaged: it loads as defaults, so its exit save has new
    // bytes to write (a save of the bytes a file already holds writes nothing and cannot fail).
    Bytes mode = readFile(w + "gd_mode.sav");
    mode.push_back(0);
    writeFile(w + "gd_mode.sav", mode);
    const std::map<std::string, Bytes> before = saves(w);

    const HostRun limited = run({"--writable", w}, 64);   // the longer save files no longer fit
    ASSERT_TRUE(WIFEXITED(limited.status)) << "signal " << (WIFSIGNALED(limited.status) ? WTERMSIG(limited.status) : 0);
    EXPECT_EQ(WEXITSTATUS(limited.status), 0);
    EXPECT_NE(limited.out.find("G_Game delete end"), std::string::npos);
    for (const auto& f : before) EXPECT_EQ(readFile(w + f.first), f.second) << f.first;
    EXPECT_NE(limited.out.find("save failed: " + w + "gd_mode.sav"), std::string::npos) << limited.out.substr(0, 3000);
}

// The player sits on the head menu while the Java layer sends a thousand lucky-wheel answers that
// no request asked for: no VIP progress is paid.
TEST_F(HostSaveRoadTest, StrayAdAnswersOnTheHeadMenuPayNothing) {
    std::ofstream script(dir.file("stray.txt"));
    for (int i = 0; i < 1000; ++i) script << (310 + i % 20) << " ad 14\n";
    script.close();
    const HostRun r = run({"--writable", dir.file("w"), "--script", dir.file("stray.txt")});
    ASSERT_TRUE(r.exitedWith(0)) << r.err;
    EXPECT_EQ(intAt(readFile(dir.file("w/gd_base.sav")), 85), 0);   // m_vipProg
}

TEST_F(HostSaveRoadTest, ABootThatNeverReachesTheHeadMenuExitsWithOne) {
    for (const char* scene : {"loading/ui01fengmianScene.csb", "ui/ui14headmenu01.csb"}) {
        SCOPED_TRACE(scene);
        const std::string tree = dir.file(std::string("res_") + (scene[0] == 'l' ? "cover" : "menu"));
        linkTree(TAZZLE_RES_DIR, tree, scene);
        const HostRun r = run({"--res", tree, "--writable", dir.file("w")}, 0, hosttest::Files::Removed);
        EXPECT_TRUE(r.exitedWith(1)) << r.out.substr(0, 2000);
        EXPECT_NE(r.err.find("never reached the head menu"), std::string::npos) << r.err;
        // A run limited by frames was not asked to reach the head menu.
        EXPECT_TRUE(run({"--res", tree, "--writable", dir.file("w"), "--frames", "400"}, 0, hosttest::Files::Removed).exitedWith(0));
    }
}

}  // namespace
