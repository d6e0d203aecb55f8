/*
 * Hands an object to the shared pool, which later deletes it.
 */
#include "framework/G_SharedClass.h"

#include "framework/G_SharedPool.h"

namespace Y_Arcade {

G_SharedClass::~G_SharedClass() = default;

void G_SharedClass::add2SharedPool() { G_SharedPool::getShared()->add(this); }

}  // namespace Y_Arcade
