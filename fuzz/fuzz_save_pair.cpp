// Loader of the save record G_GDPair.
#include "FuzzSupport.h"
#include "framework/data/G_GDPair.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDPair>(data, size);
}
