// Plain C entry points the library exports for the Linux host, which links only the shared library
// and cannot reach the framework's classes. The readers read state and never create anything.
#include <functional>

#include "eng/Director.h"
#include "eng/Log.h"
#include "framework/G_Doors.h"
#include "framework/G_UINode.h"
#include "framework/data/G_GameRun.h"

#define TAZZLE_HOST_EXPORT extern "C" __attribute__((visibility("default")))

// The current boot phase (G_GameRun::BOOT_PHASE); -1 while the game-run state does not exist.
TAZZLE_HOST_EXPORT int tazzle_boot_phase() {
    const Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::s_pShared;
    return run ? run->m_bootPhase : -1;
}

// The running round's state (G_GameRun::m_runState); -1 while the game-run state does not exist.
TAZZLE_HOST_EXPORT int tazzle_run_state() {
    const Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::s_pShared;
    return run ? run->m_runState : -1;
}

// Calls fn with the class name of every screen that starts to enter; null stops it.
TAZZLE_HOST_EXPORT void tazzle_watch_screens(void (*fn)(const char* name)) {
    if (!fn) {
        Y_Arcade::G_UINode::setEnterWatch(nullptr);
        return;
    }
    Y_Arcade::G_UINode::setEnterWatch([fn](Y_Arcade::G_UINode* screen) { fn(screen->screenName().c_str()); });
}

// Starts the round of mode `mode` at stage `stage` (negative: the mode record's last stage)
// through the rounds' door, on the main thread in the next frame (phase 2), like the input the
// host gives for that frame. What the start answers is logged by the start itself.
TAZZLE_HOST_EXPORT void tazzle_start_round(int mode, int stage) {
    eng::Director::instance()->post([mode, stage] {
        const auto& start = Y_Arcade::G_Doors::get().startRound;
        if (!start) {
            eng::log("round start: this build has no round door");
            return;
        }
        start(mode, stage);
    });
}
