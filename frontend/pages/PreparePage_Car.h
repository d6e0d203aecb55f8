// The cars' carousel of the pre-game page (it shares "ui07startNode_Sword.csb" with the sword
// heroes): the figure "car" once per row of the car skin table, 200 points apart, three times the
// sword heroes' scale (2.1 at the centre, 1.2 one slot away); row i plays the action named
// "stand<i>" unselected and "speed<i>" selected. The selected car is kept in G_GDCar.
#pragma once
#include "frontend/pages/PreparePage_Armature.h"

namespace Y_Arcade {

class PreparePage_Car : public PreparePage_Armature {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Sword.csb";
    ENG_CREATE(PreparePage_Car)

protected:
    PreparePage_Car();
    std::string figureName(int row) override;
    int actionOf(G_AniPlayer* figure, int row, bool selected) override;
    G_GDSkin* record() override;
};

}  // namespace Y_Arcade
