// Loader of the save record G_GDKnife.
#include "FuzzSupport.h"
#include "framework/data/G_GDKnife.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDKnife>(data, size);
}
