// Loader of the save record G_GDCar.
#include "FuzzSupport.h"
#include "framework/data/G_GDCar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::fuzzSaveLoader<Y_Arcade::G_GDCar>(data, size);
}
