/*
 * Loads a scene file with its timeline, plays single clips on it, and looks up widgets by tag,
 * reporting what is missing.
 */
#include "frontend/popups/G_SceneNode.h"

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/Timeline.h"

namespace Y_Arcade {

G_SceneNode::~G_SceneNode() {
    if (m_timeline) m_timeline->release();
}

bool G_SceneNode::initWithFile(const char* file) {
    // The pointer is kept, not copied, so the string must outlive the node, as a literal does.
    m_file = file;
    eng::Node* tree = eng::SceneFile::loadNode(file);
    eng::Timeline* timeline = tree ? eng::SceneFile::loadTimeline(file) : nullptr;
    if (!tree || !timeline) {
        eng::log("%s did not load", file);
        return false;
    }
    timeline->retain();
    timeline->pauseAtFrame(0);
    m_timeline = timeline;
    m_tree = tree;
    addChild(tree);
    return true;
}

void G_SceneNode::playClip(const std::string& name, bool loop, std::function<void()> onEnd) {
    // m_tree is set together with m_timeline, so this one test covers both.
    if (!m_tree) return;
    m_timeline->setEndCallback(name, std::move(onEnd));
    // All clips share one timeline action, so it is taken off the tree before it is run again.
    m_tree->stopAllActions();
    m_tree->runAction(m_timeline);
    m_timeline->play(name, loop);
}

eng::Node* G_SceneNode::find(eng::Node* from, std::initializer_list<int> path) {
    eng::Node* node = from;
    for (int tag : path) node = node ? node->getChildByTag(tag) : nullptr;
    if (!node) {
        std::string tags;
        for (int tag : path) tags += "/" + std::to_string(tag);
        eng::log("%s: widget %s missing", m_file, tags.c_str());
    }
    return node;
}

}  // namespace Y_Arcade
