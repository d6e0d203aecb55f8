/*
 * Puts a killer's and a victim's head picture and name into a loaded banner scene, then ties the
 * banner's removal to the last frame of the clip it starts.
 */
#include "arena/pages/KillEffectNode.h"

#include <cstdio>

#include "arena/snake/G_PlayerSnake.h"
#include "eng/Timeline.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"

namespace Y_Arcade {

bool KillEffectNode::init() { return eng::Node::init() && initWithFile(kSceneFile); }

void KillEffectNode::setSide(int tag, G_PlayerSnake* snake) {
    eng::Node* side = find(getTree(), {100, 100, tag});
    char file[48];
    std::snprintf(file, sizeof file, "img/head/kill_h%d.png", snake->getHead());
    if (auto* head = dynamic_cast<eng::ui::ImageView*>(find(side, {100}))) head->loadTexture(file);
    if (auto* name = dynamic_cast<eng::ui::Text*>(find(side, {101, 100}))) name->setString(snake->getNameStr());
}

void KillEffectNode::set(G_PlayerSnake* killer, G_PlayerSnake* victim) {
    // A null fighter leaves that side as the scene file drew it; the clip plays and removes the
    // banner all the same.
    if (killer) setSide(101, killer);
    if (victim) setSide(102, victim);
    getTimeline()->setLastFrameCallback([this] { removeFromParent(); });
    playClip("animation0", false, nullptr);
}

}  // namespace Y_Arcade
