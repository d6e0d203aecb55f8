/*
 * Sets up the shared skin record over the whole sword table.
 */
#include "framework/data/G_GDSword.h"

#include "framework/data/G_GC.h"

namespace Y_Arcade {

G_GDSword::G_GDSword() : G_GDSkin(G_GC::CFG_SKIN_SWORD, 1, false) { reset(); }

G_GDSword::~G_GDSword() = default;

}  // namespace Y_Arcade
