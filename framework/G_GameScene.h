// The root scene: the only scene the library runs itself. Its only child is the root layer
// (G_GameLayer), placed at (0, 0). init fails when the root layer cannot be built, so launch
// reports failure instead of running an empty scene.
#pragma once
#include "eng/Scene.h"

namespace Y_Arcade {

class G_GameScene : public eng::Scene {
public:
    ENG_CREATE(G_GameScene)
    bool init() override;

protected:
    G_GameScene() = default;
};

}  // namespace Y_Arcade
