// What the host script tests share: one run of the host on a script (fixed date, its own writable
// folder), the printed lines, and the saved files read back. Every run of the host goes through
// hostMain (or runHost, runHostInChild), which fails the test when the run reported a file it was
// asked for missing or unusable; a test that removes files on purpose says so (Files::Removed).
#pragma once
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eng/Files.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "host/HostApp.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

namespace hosttest {

// The endings and words by which the engine layer and the framework report a file they were asked
// for and could not use: a figure, particle file, image, font, scene or scene part.
inline bool reportsMissingResource(const std::string& line) {
    for (const char* said : {"\" is missing", "\" not found", "\" is damaged", "\" is invalid", "SceneFile: cannot load"})
        if (line.find(said) != std::string::npos) return true;
    return false;
}

// Every shipped file the run asked for was there: no line of `out` reports one missing.
inline void expectNoMissingResource(const std::string& out) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(reportsMissingResource(line)) << "a shipped file is reported missing: " << line;
}

// Whether a run works on the shipped tree (checked) or on one a test removed files from.
enum class Files { Shipped, Removed };

// The host's main on the resource tree `res` (unless argv names another with --res); on the
// shipped files, no missing-resource line may be printed. A run on a tree the test made (another
// `res`) is not checked: such trees lack or damage files on purpose.
inline int hostMain(int argc, const char** argv, std::ostringstream& out, std::ostringstream& err,
                    Files files = Files::Shipped, const std::string& res = TAZZLE_RES_DIR) {
    const int code = tazzle::HostApp::main(argc, argv, res, out, err);
    if (files == Files::Shipped && res == TAZZLE_RES_DIR) {
        expectNoMissingResource(out.str());
        expectNoMissingResource(err.str());
    }
    return code;
}

// Runs the host for `frames` ticks on the script, on 2026-01-<day>; the writable folder is dir/w and
// the resource tree `res` (the shipped one unless told). The printed lines; the exit code in `code`
// and, where asked, the error stream in `err`.
inline std::string runHost(const eng::testing::TempDir& dir, const std::string& script, int frames, int& code,
                           int day = 15, std::string* err = nullptr, const std::string& res = TAZZLE_RES_DIR,
                           Files files = Files::Shipped) {
    eng::testing::fixDate(2026, 1, day);
    std::ofstream(dir.file("run.txt")) << script;
    const std::string writable = dir.file("w");
    const std::string scriptFile = dir.file("run.txt");
    const std::string count = std::to_string(frames);
    const char* argv[] = {"tazzle", "--writable", writable.c_str(), "--script", scriptFile.c_str(), "--frames", count.c_str()};
    std::ostringstream out, errs;
    code = hostMain(7, argv, out, errs, files, res);
    if (err) *err = errs.str();
    return out.str();
}

// runHost with a hook asked before every tick (HostApp::setTickHook), for tests that look at the
// running scene in the middle of a run; no boot watch. The printed lines; the exit code in `code`.
inline std::string runHostWatching(const eng::testing::TempDir& dir, const std::string& script, int frames,
                                   tazzle::HostApp::TickHook hook, int& code, int day = 15) {
    eng::testing::fixDate(2026, 1, day);
    std::ofstream(dir.file("run.txt")) << script;
    tazzle::HostApp::Options o;
    o.res = TAZZLE_RES_DIR;
    o.writable = dir.file("w");
    o.script = dir.file("run.txt");
    o.frames = frames;
    tazzle::HostApp app(o);
    app.setTickHook(std::move(hook));
    std::ostringstream out, err;
    code = app.run(out, err);
    expectNoMissingResource(out.str());
    expectNoMissingResource(err.str());
    return out.str() + err.str();
}

inline bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// Lines that start with `start`.
inline int count(const std::string& text, const std::string& start) {
    int n = 0;
    for (size_t at = text.find("\n" + start); at != std::string::npos; at = text.find("\n" + start, at + 1)) ++n;
    return n;
}

// The 4-byte big-endian ints of a saved file of dir/w.
inline std::vector<int> savedInts(const eng::testing::TempDir& dir, const std::string& file) {
    std::ifstream in(dir.file("w/" + file), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> ints;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
        ints.push_back(int(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]));
    return ints;
}

// The base record as saved in dir/w.
inline Y_Arcade::G_GDBase* savedBase(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->load();
    return base;
}

// The mode record as saved in dir/w.
inline Y_Arcade::G_GDMode* savedModes(const eng::testing::TempDir& dir) {
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDMode* record = Y_Arcade::G_GD::getShared()->getMode();
    record->load();
    return record;
}

// A player who has taken every online-time reward: dir/w starts with a base record saying so, so the
// head menu does not open the online-time popup over the script's first taps.
inline void takeOnlineRewards(const eng::testing::TempDir& dir, int day = 15) {
    eng::testing::fixDate(2026, 1, day);
    std::filesystem::create_directories(dir.file("w"));
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDBase base;   // standalone: the registry is left for the host to build with its tables
    base.reset();
    for (int i = 0; i < Y_Arcade::G_GDBase::kOnlineRwdCnt; ++i) base.setOnlineRwdGet(i);
}

// runHost in a child process: the framework keeps the first writable folder a process uses, so
// runs in several folders need fresh processes. The printed lines come back through dir/out.txt;
// `code` is the child's exit code (-1 when it did not exit). The child ends through exit(), so a
// leak check of the sanitizers runs on it and fails its exit code. The printed lines of a run on
// the shipped tree are checked for missing files here, in the test's own process.
inline std::string runHostInChild(const eng::testing::TempDir& dir, const std::string& script, int frames, int& code,
                                  int day = 15, const std::string& res = TAZZLE_RES_DIR) {
    code = -1;
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        int c = -1;
        const std::string out = runHost(dir, script, frames, c, day, nullptr, res, Files::Removed);
        std::ofstream(dir.file("out.txt")) << out;
        std::exit(c);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) code = WEXITSTATUS(status);
    std::stringstream out;
    out << std::ifstream(dir.file("out.txt")).rdbuf();
    if (res == TAZZLE_RES_DIR) expectNoMissingResource(out.str());   // a tree the test made lacks files on purpose
    return out.str();
}

// Every file saved in dir/w, by name, with its bytes.
inline std::map<std::string, std::string> savedFiles(const eng::testing::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("w"))) {
        std::stringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

}  // namespace hosttest
