/*
 * Makes autoreleased spawn records; a failed allocation gives null instead of throwing.
 */
#include "plant/data/ZombiesLevelData.h"

#include <new>

ZombiesLevelData* ZombiesLevelData::create() {
    ZombiesLevelData* d = new (std::nothrow) ZombiesLevelData();
    if (d) d->autorelease();
    return d;
}
