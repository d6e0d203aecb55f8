// Table loader load_skin (the four skin tables share it; the snake table is fuzzed).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzTableLoader(Y_Arcade::G_GC::CFG_SKIN_SNAKE, data, size,
                                 [](Y_Arcade::G_GC* gc) { gc->load_skin(Y_Arcade::G_GC::CFG_SKIN_SNAKE); });
}
