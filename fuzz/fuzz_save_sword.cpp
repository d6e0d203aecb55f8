// Loader of the save record G_GDSword.
#include "FuzzSupport.h"
#include "framework/data/G_GDSword.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDSword>(data, size);
}
