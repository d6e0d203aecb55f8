// Table loader load_event.
#include "FuzzSupport.h"

// Passes the input, CFG_EVENT and a load_event call to fuzz::fuzzTableLoader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzTableLoader(Y_Arcade::G_GC::CFG_EVENT, data, size, [](Y_Arcade::G_GC* gc) { gc->load_event(); });
}
