// What the host round tests share: a script built line by line ("FRAME verb args", kept in frame
// order), its run on the shipped set with a fixed date, and reads of the printed lines.
#pragma once
#include <jni.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/HostApp.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

namespace hostround {

struct HostRun {
    int code = -1;
    std::string out, err;
};

class Script {
public:
    void add(int frame, const std::string& line) { m_lines.push_back({frame, line}); }
    void every(int from, int to, int step, const std::string& line) {
        for (int f = from; f < to; f += step) add(f, line);
    }
    void tap(int frame, int x, int y) { add(frame, "tap " + std::to_string(x) + " " + std::to_string(y)); }
    std::string text() {
        std::stable_sort(m_lines.begin(), m_lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string s;
        for (const auto& [f, line] : m_lines) s += std::to_string(f) + " " + line + "\n";
        return s;
    }

private:
    std::vector<std::pair<int, std::string>> m_lines;
};

inline HostRun run(const eng::testing::TempDir& dir, const std::string& script, int frames) {
    eng::testing::fixDate(2026, 1, 15);
    std::ofstream(dir.file("run.txt")) << script;
    const std::string writable = dir.file("w");
    const std::string scriptFile = dir.file("run.txt");
    const std::string frameArg = std::to_string(frames);
    const char* argv[] = {"tazzle", "--writable", writable.c_str(), "--script", scriptFile.c_str(),
                          "--frames", frameArg.c_str()};
    std::ostringstream out, err;
    HostRun r;
    r.code = tazzle::HostApp::main(7, argv, TAZZLE_RES_DIR, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// Lines that start with `start`.
inline int count(const std::string& text, const std::string& start) {
    int n = 0;
    for (size_t at = text.find("\n" + start); at != std::string::npos; at = text.find("\n" + start, at + 1)) ++n;
    return n;
}

// The round's way back: the pre-game page, or its role's report while it is not in this build.
inline bool leftToPrepare(const std::string& out) {
    return out.find("screen UI_Prepare at frame") != std::string::npos || has(out, "UI_Prepare is not in this build");
}

}  // namespace hostround
