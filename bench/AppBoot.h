// Boots the library's app for a benchmark: resources from the build, save files in `writable`.
#pragma once
#include <string>

#include "eng/host.h"

namespace bench {
inline bool bootApp(const std::string& writable) {
    eng::host::Config cfg;
    cfg.resourceRoot = TAZZLE_RES_DIR;
    cfg.writablePath = writable;
    eng::host::configure(cfg);
    return eng::host::boot();
}
}  // namespace bench
