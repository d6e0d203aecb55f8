/*
 * Gives the armature carousel its car figure, actions and record; all rows share one figure and
 * differ only by action.
 */
#include "frontend/pages/PreparePage_Car.h"

#include <string>

#include "framework/G_AniPlayer.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDCar.h"

namespace Y_Arcade {

PreparePage_Car::PreparePage_Car()
    : PreparePage_Armature(Look{kSceneFile, 200.0f, 30.0f, 2.1f, 0.9f, 1.2f, 0.0f}, G_GC::CFG_SKIN_CAR) {}

std::string PreparePage_Car::figureName(int) { return "car"; }

int PreparePage_Car::actionOf(G_AniPlayer* figure, int row, bool selected) {
    // Looked up by name on the figure, so row 3 needs actions called "stand3" and "speed3".
    return figure->getActionIndex((selected ? "speed" : "stand") + std::to_string(row));
}

G_GDSkin* PreparePage_Car::record() { return G_GD::getShared()->getCar(); }

}  // namespace Y_Arcade
