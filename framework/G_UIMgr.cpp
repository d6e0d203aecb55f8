/*
 * Builds the manager on first request and keeps a reference to each registered screen, separate
 * from the layers that display it. A screen can therefore leave its layer and stay alive for its
 * next showing. Each entry in the list stands for one retain, given back on removal or in the
 * destructor.
 */
#include "framework/G_UIMgr.h"

#include <algorithm>

#include "framework/G_UINode.h"

namespace Y_Arcade {

G_UIMgr* G_UIMgr::s_pShared = nullptr;

G_UIMgr* G_UIMgr::getShared() {
    if (!s_pShared) {
        G_UIMgr* mgr = new (std::nothrow) G_UIMgr();
        if (mgr && mgr->init()) {
            mgr->autorelease();
            s_pShared = mgr;
        } else {
            delete mgr;
        }
    }
    return s_pShared;
}

bool G_UIMgr::init() {
    if (!eng::Node::init()) return false;
    m_pageLayer = eng::Node::create();
    m_popLayer = eng::Node::create();
    if (!m_pageLayer || !m_popLayer) return false;
    m_pageLayer->setPosition(0, 0);
    m_popLayer->setPosition(0, 0);
    addChild(m_pageLayer, 0);
    addChild(m_popLayer, 1);
    return true;
}

G_UIMgr::~G_UIMgr() {
    // Swap first: a screen's destructor may still ask the manager about itself.
    std::vector<G_UINode*> nodes;
    nodes.swap(m_shareds);
    for (G_UINode* node : nodes) node->release();
    if (s_pShared == this) s_pShared = nullptr;
}

void G_UIMgr::addShared(G_UINode* node) {
    if (!node) return;
    node->retain();
    m_shareds.push_back(node);
}

void G_UIMgr::delShared(G_UINode* node) {
    if (!node) return;
    size_t count = static_cast<size_t>(std::count(m_shareds.begin(), m_shareds.end(), node));
    if (count == 0) return;
    // Entries go before the releases, since the last release may destroy the node. A node
    // registered twice has count 2 and gets two releases.
    m_shareds.erase(std::remove(m_shareds.begin(), m_shareds.end(), node), m_shareds.end());
    for (size_t i = 0; i < count; ++i) node->release();
}

bool G_UIMgr::hasPop() {
    return m_popLayer && m_popLayer->getChildrenCount() > 0;
}

}  // namespace Y_Arcade
