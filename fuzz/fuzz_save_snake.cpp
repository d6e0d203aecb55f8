// Loader of the save record G_GDSnake.
#include "FuzzSupport.h"
#include "framework/data/G_GDSnake.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDSnake>(data, size);
}
