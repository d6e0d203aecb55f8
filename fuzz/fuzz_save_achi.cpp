// Loader of the save record G_GDAchi.
#include "FuzzSupport.h"
#include "framework/data/G_GDAchi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDAchi>(data, size);
}
