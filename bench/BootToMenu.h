// The start of the benchmarks that measure a frame of the running app: the headless host
// configured on the built resources and a writable folder, the app booted, and the frames stepped
// until the head menu has been entered (boot phase 4). False when the boot fails or the head menu
// is never reached within 3000 frames.
#pragma once
#include <string>

#include "eng/host.h"

extern "C" int tazzle_boot_phase();

namespace bench {

inline bool bootToHeadMenu(const std::string& writable) {
    eng::host::Config cfg;
    cfg.resourceRoot = TAZZLE_RES_DIR;
    cfg.writablePath = writable;
    eng::host::configure(cfg);
    if (!eng::host::boot()) return false;
    for (int i = 0; i < 3000 && tazzle_boot_phase() != 4; ++i) eng::host::step(1);
    return tazzle_boot_phase() == 4;
}

}  // namespace bench
