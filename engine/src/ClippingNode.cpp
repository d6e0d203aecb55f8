/*
 * Keeps a retained stencil node and forwards enter, transition-finished, exit and cleanup to it,
 * so that its running state follows the clipping node's. The stencil may be null, and changing it
 * while running exits the old one and enters the new one at once.
 */
#include "eng/ClippingNode.h"

namespace eng {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = new (std::nothrow) ClippingNode();
    if (!c || !c->init()) {
        delete c;
        return nullptr;
    }
    c->setStencil(stencil);
    c->autorelease();
    return c;
}

ClippingNode::~ClippingNode() {
    if (m_stencil) {
        if (m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // Retained before the old stencil is released, since that release may drop the last other
    // reference to the new one.
    if (stencil) stencil->retain();
    if (m_stencil) {
        if (m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning()) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning()) {
        // Held across the call, because onEnter() may lead back to setStencil(), which releases
        // the current stencil.
        m_stencil->retain();
        m_stencil->onEnter();
        m_stencil->release();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->retain();
        m_stencil->onExit();
        m_stencil->release();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (m_stencil) m_stencil->cleanup();
}

}  // namespace eng
