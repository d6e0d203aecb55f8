// Loader of the save record G_GDBase.
#include "FuzzSupport.h"
#include "framework/data/G_GDBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDBase>(data, size);
}
