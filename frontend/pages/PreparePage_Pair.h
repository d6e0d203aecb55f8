// The pair game's skins carousel of the pre-game page ("ui07startNode_Pair.csb"): the figure
// "pair_skin" once per row of the pair skin table, 350 points apart, scaled from 0.9 at the centre
// to 0.5 one slot away; row i plays action 2i unselected and 2i + 1 selected. The selected skin is
// kept in G_GDPair.
#pragma once
#include "frontend/pages/PreparePage_Armature.h"

namespace Y_Arcade {

class PreparePage_Pair : public PreparePage_Armature {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Pair.csb";
    ENG_CREATE(PreparePage_Pair)

protected:
    PreparePage_Pair();
    std::string figureName(int row) override;
    int actionOf(G_AniPlayer* figure, int row, bool selected) override;
    G_GDSkin* record() override;
};

}  // namespace Y_Arcade
