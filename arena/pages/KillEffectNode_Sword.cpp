/*
 * Loads the banner scene and its clip separately, then fills both sides from the two fighters and
 * runs the clip on the tree. Each widget lookup passes null on, so init() still succeeds and set()
 * skips whatever part of the scene is absent.
 */
#include "arena/pages/KillEffectNode_Sword.h"

#include <cstdio>

#include "arena/sword/G_PlayerSword.h"
#include "eng/SceneFile.h"
#include "eng/Timeline.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"

namespace Y_Arcade {

namespace {

eng::Node* child(eng::Node* n, int tag) { return n ? n->getChildByTag(tag) : nullptr; }

void fillSide(eng::Node* side, const G_PlayerSword* p) {
    if (!side || !p) return;
    if (auto* head = dynamic_cast<eng::ui::ImageView*>(child(side, 100))) {
        char name[48];
        std::snprintf(name, sizeof name, "img/head/kill_f%d.png", p->getHead());
        head->loadTexture(name);
    }
    if (auto* text = dynamic_cast<eng::ui::Text*>(child(child(side, 101), 100))) text->setString(p->getNameStr());
}

}  // namespace

KillEffectNode_Sword::~KillEffectNode_Sword() {
    if (m_timeline) m_timeline->release();
}

bool KillEffectNode_Sword::init() {
    if (!eng::Node::init()) return false;
    m_tree = eng::SceneFile::loadNode(kFile);
    if (m_tree) {
        addChild(m_tree);
        m_timeline = eng::SceneFile::loadTimeline(kFile);
        if (m_timeline) {
            // This reference keeps the timeline alive until set() runs it; the destructor gives it
            // back.
            m_timeline->retain();
            m_timeline->pauseAtFrame(0);
        }
    }
    return true;
}

void KillEffectNode_Sword::set(const G_PlayerSword* killer, const G_PlayerSword* victim) {
    eng::Node* panel = child(child(m_tree, 100), 100);
    fillSide(child(panel, 101), killer);
    fillSide(child(panel, 102), victim);
    if (!m_tree || !m_timeline) return;   // nothing to play: the page does not show it
    m_timeline->setEndCallback("animation0", [this] { removeFromParent(); });
    // Stopping first clears an earlier run, so a second set() does not have the timeline running
    // twice on the tree.
    m_tree->stopAllActions();
    m_tree->runAction(m_timeline);
    m_timeline->play("animation0", false);
}

}  // namespace Y_Arcade
