// Plain C accessors the library exports for the Linux host, which links only the shared library
// and cannot reach the framework's classes. They read state and never create anything.
#include "framework/data/G_GameRun.h"

// The current boot phase (G_GameRun::BOOT_PHASE); -1 while the game-run state does not exist.
extern "C" __attribute__((visibility("default"))) int tazzle_boot_phase() {
    const Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::s_pShared;
    return run ? run->m_bootPhase : -1;
}
