// The screen manager: an engine node under the root layer that holds the page layer (z 0) below
// the popup layer (z 1), and the registry of every screen node built so far (each retained once,
// in registration order). A singleton, not pooled: the root layer owns it as a child.
//
// Decisions of this file:
// - The destructor releases every registered screen once and clears s_pShared, so nothing reads a
//   dangling manager after shutdown (or after a manager that nobody adopted was freed).
#pragma once
#include "framework/Export.h"
#include <vector>

#include "eng/Node.h"

namespace Y_Arcade {

class G_UINode;

class TAZZLE_EXPORT G_UIMgr : public eng::Node {
public:
    ~G_UIMgr() override;
    bool init() override;

    // Builds the manager on first use (autoreleased: the root layer adds it as a child).
    static G_UIMgr* getShared();
    // The manager if it exists, without building one.
    static G_UIMgr* peekShared() { return s_pShared; }

    void addShared(G_UINode* node);   // retains and appends (no duplicate check)
    void delShared(G_UINode* node);   // removes every occurrence, one release each; null: nothing
    bool hasPop();                    // the popup layer has at least one child

    eng::Node* getPageLayer() const { return m_pageLayer; }
    eng::Node* getPopLayer() const { return m_popLayer; }
    const std::vector<G_UINode*>& getShareds() const { return m_shareds; }

private:
    G_UIMgr() = default;

    eng::Node* m_pageLayer = nullptr;
    eng::Node* m_popLayer = nullptr;
    std::vector<G_UINode*> m_shareds;

    static G_UIMgr* s_pShared;
};

}  // namespace Y_Arcade
