// The sword heroes' carousel of the pre-game page ("ui07startNode_Sword.csb"): one figure
// "fight_hero<row + 1, two digits>" per row of the sword skin table, 200 points apart, scaled from
// 0.7 at the centre to 0.4 one slot away; action 0 unselected, action 2 selected. The selected
// hero is kept in G_GDSword.
#pragma once
#include "frontend/pages/PreparePage_Armature.h"

namespace Y_Arcade {

class PreparePage_Sword : public PreparePage_Armature {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Sword.csb";
    ENG_CREATE(PreparePage_Sword)

protected:
    PreparePage_Sword();
    std::string figureName(int row) override;
    int actionOf(G_AniPlayer* figure, int row, bool selected) override;
    G_GDSkin* record() override;
};

}  // namespace Y_Arcade
