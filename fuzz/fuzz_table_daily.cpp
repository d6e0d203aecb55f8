// Table loader load_daily.
#include "FuzzSupport.h"

// Passes the input, CFG_DAILY and a load_daily call to fuzz::fuzzTableLoader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzTableLoader(Y_Arcade::G_GC::CFG_DAILY, data, size, [](Y_Arcade::G_GC* gc) { gc->load_daily(); });
}
