// Watches the library's boot phase from the host side, through the accessor the library exports,
// and prints each change as "boot phase %d at frame %llu". The same watch serves any other state
// the library exports a reader for, under its own label (the round's "run state").
//
// A phase is reported with the first frame that runs in it: the watcher is asked before every
// frame with the number of the frame about to run. The phase set by the root layer's init (1,
// before any frame) is thus "at frame 1"; a phase set during frame N is "at frame N + 1". A value
// that lives only inside one frame (phase 0 when no logo is shown) is never seen.
//
// The default run of the host has no tick limit of its own; the watcher ends it
// kFramesAfterMenu frames after phase 4 (the head menu has entered) began, or after kMaxFrames
// frames if the head menu never comes, so a run without options ends by itself.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Exported by the library: the current boot phase, -1 while the game-run state does not exist.
extern "C" int tazzle_boot_phase();

namespace tazzle {

class BootWatch {
public:
    static constexpr int kPhaseMenu = 4;
    static constexpr uint64_t kFramesAfterMenu = 50;   // 1 s of the head menu
    static constexpr uint64_t kMaxFrames = 3000;       // 60 s

    using Reader = std::function<int()>;
    using Printer = std::function<void(const std::string&)>;

    explicit BootWatch(Printer print = nullptr, Reader read = &tazzle_boot_phase, std::string label = "boot phase")
        : m_print(std::move(print)), m_read(std::move(read)), m_label(std::move(label)) {}

    // Before frame `frame` runs: reads the phase and reports a change. True on a change.
    bool beforeFrame(uint64_t frame);
    // Whether the default run should stop before frame `frame`.
    bool isDone(uint64_t frame) const;

    int phase() const { return m_phase; }
    // The first frame that ran in phase p since the watch began; 0 when p was never seen.
    uint64_t firstFrame(int p) const;
    // Every change seen, in order: (phase, first frame).
    const std::vector<std::pair<int, uint64_t>>& changes() const { return m_changes; }

    static std::string formatChange(int phase, uint64_t frame, const std::string& label = "boot phase");

private:
    Printer m_print;
    Reader m_read;
    std::string m_label;
    int m_phase = -1;
    bool m_seen = false;
    std::vector<std::pair<int, uint64_t>> m_changes;
};

}  // namespace tazzle
