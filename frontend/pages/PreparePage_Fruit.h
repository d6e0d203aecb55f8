// The fruit games' page of the pre-game page ("ui07startNode_Fruit.csb"): static art, no skins
// (getSkinIdx -1), no touch handling, nothing per frame.
#pragma once
#include "frontend/pages/PreparePage_Base.h"

namespace Y_Arcade {

class PreparePage_Fruit : public PreparePage_Base {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Fruit.csb";
    ENG_CREATE(PreparePage_Fruit)

protected:
    PreparePage_Fruit() : PreparePage_Base(Look{kSceneFile}) {}
};

}  // namespace Y_Arcade
