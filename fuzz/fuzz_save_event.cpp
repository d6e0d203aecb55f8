// Loader of the save record G_GDEvent.
#include "FuzzSupport.h"
#include "framework/data/G_GDEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDEvent>(data, size);
}
