// Table loader load_mode.
#include "FuzzSupport.h"

// Passes the input, CFG_MODE and a load_mode call to fuzz::fuzzTableLoader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzTableLoader(Y_Arcade::G_GC::CFG_MODE, data, size, [](Y_Arcade::G_GC* gc) { gc->load_mode(); });
}
