// A kill banner ("ui13gameeffect.csb"): the killer's and the victim's head pictures and names side
// by side. set() fills both sides and plays the banner's clip once; at the clip's last frame the
// banner removes itself from its container.
#pragma once
#include "frontend/popups/G_SceneNode.h"

namespace Y_Arcade {

class G_PlayerSnake;

class KillEffectNode : public G_SceneNode {
public:
    static constexpr const char* kSceneFile = "ui13gameeffect.csb";

    ENG_CREATE(KillEffectNode)
    bool init() override;
    void update(float dt) override {}

    void set(G_PlayerSnake* killer, G_PlayerSnake* victim);

private:
    KillEffectNode() = default;
    void setSide(int tag, G_PlayerSnake* snake);
};

}  // namespace Y_Arcade
