/*
 * Plays one clip per page and flags when it has ended.
 */
#include "frontend/popups/TeachVirusNode.h"

#include "framework/G_Tools.h"

namespace Y_Arcade {

bool TeachVirusNode::init() { return eng::Node::init() && initWithFile(kSceneFile); }

void TeachVirusNode::setIndex(int page) {
    m_page = page;
    // Cleared first, so readiness never carries over from the previous page.
    m_ready = false;
    playClip(G_Tools::makeStr("animation%d", page), false, [this] { m_ready = true; });
}

}  // namespace Y_Arcade
