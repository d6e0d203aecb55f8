// Loader of the save record G_GDMode.
#include "FuzzSupport.h"
#include "framework/data/G_GDMode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDMode>(data, size);
}
