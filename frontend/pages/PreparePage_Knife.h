// The knife game's page of the pre-game page ("ui07startNode_Knife.csb"): static art, no skins
// (getSkinIdx -1), no touch handling, nothing per frame.
#pragma once
#include "frontend/pages/PreparePage_Base.h"

namespace Y_Arcade {

class PreparePage_Knife : public PreparePage_Base {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Knife.csb";
    ENG_CREATE(PreparePage_Knife)

protected:
    PreparePage_Knife() : PreparePage_Base(Look{kSceneFile}) {}
};

}  // namespace Y_Arcade
