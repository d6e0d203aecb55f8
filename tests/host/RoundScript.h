// What the host round tests share over HostRun.h: a script built line by line ("FRAME verb args",
// kept in frame order), its run, and reads of the printed lines.
#pragma once
#include <jni.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/HostRun.h"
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
    // A drag of touch 1 from (x, y) `points` to the left, 150 points a frame, lifted on the frame
    // after the last move; returns that frame.
    int dragLeft(int frame, int x, int y, int points) {
        const std::string at = " " + std::to_string(y);
        add(frame++, "down 1 " + std::to_string(x) + at);
        for (; points > 0; points -= 150) add(frame++, "move 1 " + std::to_string(x -= std::min(points, 150)) + at);
        add(frame, "up 1 " + std::to_string(x) + at);
        return frame;
    }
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
    HostRun r;
    r.out = hosttest::runHost(dir, script, frames, r.code, 15, &r.err);
    return r;
}

using hosttest::count;
using hosttest::has;

// The round's way back: the pre-game page, or its role's report while it is not in this build.
inline bool leftToPrepare(const std::string& out) {
    return out.find("screen UI_Prepare at frame") != std::string::npos || has(out, "UI_Prepare is not in this build");
}

}  // namespace hostround
