// Loader of the save record G_GDFruit.
#include "FuzzSupport.h"
#include "framework/data/G_GDFruit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDFruit>(data, size);
}
