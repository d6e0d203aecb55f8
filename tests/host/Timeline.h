// When things happened in a host run: the printed lines "<event> at frame <F>" (boot phases, run
// states, screens entered, scene changes) in print order. Host tests assert when an event came
// relative to what caused it (the script line that tapped, or the screen or phase it follows), so
// a change to the boot's timing moves only the assertions that follow the boot itself.
//
// An event is the line's text before " at frame ": "screen UI_GKnife", "run state 7",
// "boot phase 4", "scene replaced GameScene".
#pragma once
#include <exception>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

class Timeline {
public:
    // What a look-up answers when the event (or its anchor) was never printed: no frame or offset
    // a test expects equals it, and it comes after every frame a test expects an event by.
    static constexpr int kNone = std::numeric_limits<int>::max();

    explicit Timeline(const std::string& out) {
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.rfind(kAt);
            if (at == std::string::npos) continue;
            try {
                size_t used = 0;
                const std::string digits = line.substr(at + kAt.size());
                const int frame = std::stoi(digits, &used);
                if (used == digits.size()) m_lines.push_back({line.substr(0, at), frame});
            } catch (const std::exception&) {
            }
        }
    }

    // The frame of the first `event` printed at or after frame `from`; kNone without one.
    int frame(const std::string& event, int from = 0) const {
        const int i = find(event, from, 0);
        return i < 0 ? kNone : m_lines[size_t(i)].frame;
    }
    // The frame of the n-th `event` (from 0) in print order; kNone without one.
    int nth(const std::string& event, int n) const {
        for (const Line& l : m_lines)
            if (l.event == event && n-- == 0) return l.frame;
        return kNone;
    }
    // Frames from `from` (a script line's frame, or an event's) to the first `event` printed at
    // or after it; kNone without one.
    int after(const std::string& event, int from) const {
        const int f = from == kNone ? kNone : frame(event, from);
        return f == kNone ? kNone : f - from;
    }
    // Frames from the first `anchor` to the first `event` printed after it; kNone without either.
    int since(const std::string& anchor, const std::string& event) const {
        const int a = find(anchor, 0, 0);
        if (a < 0) return kNone;
        const int e = find(event, m_lines[size_t(a)].frame, size_t(a) + 1);
        return e < 0 ? kNone : m_lines[size_t(e)].frame - m_lines[size_t(a)].frame;
    }
    // The events printed from the first `event` at or after frame `from` on, `count` of them, each
    // as "<event> +<frames since the line before>" (the first "+0"), one a line: a run of lines
    // that follow one another, checked in one comparison. Empty without the first.
    std::string run(const std::string& event, int count, int from = 0) const {
        const int i = find(event, from, 0);
        if (i < 0) return {};
        std::string s;
        for (size_t k = size_t(i); k < m_lines.size() && count-- > 0; ++k)
            s += m_lines[k].event + " +" + std::to_string(m_lines[k].frame - m_lines[k > size_t(i) ? k - 1 : k].frame) + "\n";
        return s;
    }
    // A line of a road: a watch event (`cause` >= 0) printed `after` frames after the script line
    // at frame `cause`, or another line of the run (an SDK stand-in's), printed as it stands.
    struct Step {
        std::string line;
        int cause = -1, after = 0;
    };
    // The first step of `road` that `out` (the run this timeline was read from) does not print in
    // this order, or not at its offset; empty when every step was.
    std::string offRoad(const std::string& out, const std::vector<Step>& road) const {
        size_t from = 0;
        for (const Step& step : road) {
            const size_t p = out.find(step.line + (step.cause >= 0 ? kAt : "\n"), from);
            if (p == std::string::npos) return step.line + ": not printed in this order";
            if (step.cause >= 0) {
                const int f = frame(step.line, step.cause);
                if (f == kNone || f - step.cause != step.after)
                    return step.line + ": " + (f == kNone ? "never" : std::to_string(f - step.cause)) + " frames after " +
                           std::to_string(step.cause) + ", not " + std::to_string(step.after);
            }
            from = p + 1;
        }
        return {};
    }
    // How many times `event` was printed.
    int count(const std::string& event) const {
        int n = 0;
        for (const Line& l : m_lines) n += l.event == event;
        return n;
    }

private:
    struct Line {
        std::string event;
        int frame;
    };
    inline static const std::string kAt = " at frame ";

    // The index of the first `event` at or after frame `from`, from index `start` on; -1 without.
    int find(const std::string& event, int from, size_t start) const {
        for (size_t k = start; k < m_lines.size(); ++k)
            if (m_lines[k].event == event && m_lines[k].frame >= from) return int(k);
        return -1;
    }

    std::vector<Line> m_lines;
};

}  // namespace hosttest
