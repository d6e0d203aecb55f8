// Loader of the save record G_GDResConfig.
#include "FuzzSupport.h"
#include "framework/data/G_GDResConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDResConfig>(data, size);
}
