/*
 * Builds the car skin record on the CFG_SKIN_CAR table and resets it.
 */
#include "framework/data/G_GDCar.h"

#include "framework/data/G_GC.h"

namespace Y_Arcade {

G_GDCar::G_GDCar() : G_GDSkin(G_GC::CFG_SKIN_CAR, 1, false) { reset(); }

G_GDCar::~G_GDCar() = default;

}  // namespace Y_Arcade
