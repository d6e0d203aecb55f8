/*
 * Polls an integer state when asked before a frame, keeps a list of its changes with their frames,
 * and tells from that list when a default run may end.
 */
#include "host/BootWatch.h"

#include <cinttypes>
#include <cstdio>

namespace tazzle {

bool BootWatch::beforeFrame(uint64_t frame) {
    const int p = m_read ? m_read() : -1;
    // The first reading counts as a change even when it is -1, the starting m_phase.
    if (m_seen && p == m_phase) return false;
    m_seen = true;
    m_phase = p;
    m_changes.emplace_back(p, frame);
    if (m_print) m_print(formatChange(p, frame, m_label));
    return true;
}

bool BootWatch::isDone(uint64_t frame) const {
    if (frame > kMaxFrames) return true;
    const uint64_t menu = firstFrame(kPhaseMenu);
    return menu != 0 && frame >= menu + kFramesAfterMenu;
}

uint64_t BootWatch::firstFrame(int p) const {
    for (const auto& change : m_changes) {
        if (change.first == p) return change.second;
    }
    return 0;
}

std::string BootWatch::formatChange(int phase, uint64_t frame, const std::string& label) {
    char line[64];
    std::snprintf(line, sizeof line, " %d at frame %" PRIu64, phase, frame);
    return label + line;
}

}  // namespace tazzle
