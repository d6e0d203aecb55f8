/*
 * Counts engine calls and passes them to optional hooks. Enter and exit run Node's version first,
 * then count, then call the hook, so a hook sees the node's new state and a counter that includes
 * the current call.
 */
#include "testing/ProbeNode.h"

namespace eng::testing {

void ProbeNode::update(float dt) {
    ++updates;
    if (onUpdate) onUpdate(this, dt);
}

void ProbeNode::advance(float dt) {
    ++advances;
    if (onAdvance) onAdvance(this, dt);
}

void ProbeNode::onEnter() {
    Node::onEnter();
    ++enters;
    if (onEnterHook) onEnterHook(this);
}

void ProbeNode::onExit() {
    Node::onExit();
    ++exits;
    if (onExitHook) onExitHook(this);
}

void ProbeNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (onTransitionDoneHook) onTransitionDoneHook(this);
}

ProbeNode::~ProbeNode() {
    // The flag belongs to the test and must outlive the node.
    if (destroyed) *destroyed = true;
}

}  // namespace eng::testing
