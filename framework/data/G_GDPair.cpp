/*
 * Fills the shared skin record with the pair table, every row ownable.
 */
#include "framework/data/G_GDPair.h"

#include "framework/data/G_GC.h"

namespace Y_Arcade {

G_GDPair::G_GDPair() : G_GDSkin(G_GC::CFG_SKIN_PAIR, 1, false) { reset(); }

G_GDPair::~G_GDPair() = default;

}  // namespace Y_Arcade
