// One kill banner of the sword page: the tree of "ui13gameeffect.csb" with the killer's and the
// victim's heads and names. set() fills it and plays its one-shot clip, whose end removes the banner
// from its parent. Missing widgets or pictures leave their part blank; a banner without its tree
// or clip cannot leave on its own (canPlay false), so it is not shown.
#pragma once
#include "eng/Node.h"

namespace eng {
class Timeline;
}

namespace Y_Arcade {

class G_PlayerSword;

class KillEffectNode_Sword : public eng::Node {
public:
    static constexpr const char* kFile = "ui13gameeffect.csb";

    ENG_CREATE(KillEffectNode_Sword)
    KillEffectNode_Sword() = default;
    ~KillEffectNode_Sword() override;

    bool init() override;
    void update(float dt) override {}
    void set(const G_PlayerSword* killer, const G_PlayerSword* victim);

    bool canPlay() const { return m_tree && m_timeline; }
    eng::Node* getTree() const { return m_tree; }
    eng::Timeline* getTimeline() const { return m_timeline; }

private:
    eng::Node* m_tree = nullptr;
    eng::Timeline* m_timeline = nullptr;
};

}  // namespace Y_Arcade
