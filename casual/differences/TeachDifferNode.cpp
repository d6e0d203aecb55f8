/*
 * Loads the tutorial scene and its timeline once, then plays one clip of it per step. setIndex
 * looks the clip up in a fixed table and hands it to runATL, which starts it and keeps m_ended up
 * to date. The end callbacks capture this node, so the destructor clears them before it gives up
 * the timeline.
 */
#include "casual/differences/TeachDifferNode.h"

#include "eng/SceneFile.h"
#include "eng/Timeline.h"

namespace Y_Arcade {

namespace {
constexpr const char* kSceneFile = "ui27teachNode1.csb";
constexpr const char* kClips[TeachDifferNode::kLastStep + 1] = {"animation0", "animation1", "animation2",
                                                                "animation4"};
}  // namespace

TeachDifferNode::~TeachDifferNode() {
    if (m_timeline) {
        for (const char* clip : kClips) m_timeline->setEndCallback(clip, nullptr);
        m_timeline->release();
    }
}

bool TeachDifferNode::init() {
    if (!eng::Node::init()) return false;
    m_root = eng::SceneFile::loadNode(kSceneFile);
    if (!m_root) return true;   // an empty tutorial
    addChild(m_root);
    m_timeline = eng::SceneFile::loadTimeline(kSceneFile);
    if (m_timeline) {
        m_timeline->retain();
        m_timeline->pauseAtFrame(0);
    }
    return true;
}

const char* TeachDifferNode::clipOf(int i) { return (i >= 0 && i <= kLastStep) ? kClips[i] : ""; }

void TeachDifferNode::setIndex(int i) {
    m_index = i;
    runATL(clipOf(i), false);
}

void TeachDifferNode::runATL(std::string name, bool loop) {
    // Set before the early return, so a step that cannot play reads as not ended. A looping clip
    // counts as ended from the start.
    m_ended = loop;
    if (!m_root || !m_timeline) return;
    m_timeline->setEndCallback(name, [this] { m_ended = true; });
    m_root->stopAllActions();
    m_root->runAction(m_timeline);
    m_timeline->play(name, loop);
}

}  // namespace Y_Arcade
