#include "eng/Input.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/ui/Widget.h"

namespace eng {

namespace {

Event g_touchEvent(Event::Type::Touch);
Event g_keyEvent(Event::Type::Key);

// (z, arrival) keys are unique, so any sort by them gives the stable order.
bool zLess(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->arrival() < b->arrival();
}


}  // namespace

Input* Input::shared() {
    // Never destroyed: nodes freed during static destruction still unregister their listeners.
    static Input* input = new Input();
    return input;
}

// ---------------------------------------------------------------- listeners

void Input::addTouchListener(TouchListener* listener, Node* owner) {
    if (!listener || !owner) {
        log("Input: addTouchListener with a null %s ignored", listener ? "owner" : "listener");
        return;
    }
    if (isTouchListenerRegistered(listener)) {
        log("Input: touch listener added twice, ignored");
        return;
    }
    listener->retain();
    m_touchListeners.push_back(TouchEntry{listener, owner, ++m_order});
    ++owner->m_touchListenerCount;
    touchRoleChanged(owner);
}

void Input::addKeyListener(KeyListener* listener, Node* owner) {
    if (!listener || !owner) {
        log("Input: addKeyListener with a null %s ignored", listener ? "owner" : "listener");
        return;
    }
    for (const auto& e : m_keyListeners) {
        if (e.listener == listener) {
            log("Input: key listener added twice, ignored");
            return;
        }
    }
    listener->retain();
    m_keyListeners.push_back(KeyEntry{listener, owner, ++m_order});
    ++owner->m_keyListenerCount;
}

void Input::remove(Ref* listener) {
    if (!listener) return;
    for (size_t i = 0; i < m_touchListeners.size(); ++i) {
        if (m_touchListeners[i].listener == listener) {
            TouchListener* l = m_touchListeners[i].listener;
            Node* owner = m_touchListeners[i].owner;
            --owner->m_touchListenerCount;
            m_touchListeners.erase(m_touchListeners.begin() + static_cast<long>(i));
            touchRoleChanged(owner);
            l->release();
            return;
        }
    }
    for (size_t i = 0; i < m_keyListeners.size(); ++i) {
        if (m_keyListeners[i].listener == listener) {
            KeyListener* l = m_keyListeners[i].listener;
            --m_keyListeners[i].owner->m_keyListenerCount;
            m_keyListeners.erase(m_keyListeners.begin() + static_cast<long>(i));
            l->release();
            return;
        }
    }
}

void Input::removeAllFor(Node* owner) {
    if (!owner || (owner->m_touchListenerCount == 0 && owner->m_keyListenerCount == 0)) return;
    // Collect first: a release may free a listener whose destruction touches nothing of ours, but
    // keep the vectors consistent before any release runs.
    std::vector<Ref*> dropped;
    for (size_t i = 0; i < m_touchListeners.size();) {
        if (m_touchListeners[i].owner == owner) {
            dropped.push_back(m_touchListeners[i].listener);
            --owner->m_touchListenerCount;
            m_touchListeners.erase(m_touchListeners.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < m_keyListeners.size();) {
        if (m_keyListeners[i].owner == owner) {
            dropped.push_back(m_keyListeners[i].listener);
            --owner->m_keyListenerCount;
            m_keyListeners.erase(m_keyListeners.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    touchRoleChanged(owner);
    for (Ref* r : dropped) r->release();
}

void Input::touchRoleChanged(Node* node) {
    const bool receives = node->m_widgetTouch || node->m_touchListenerCount > 0;
    if (receives && node->m_touchSlot < 0) {
        Node::treeChanged();
        node->m_touchSlot = static_cast<int32_t>(m_touchNodes.size());
        m_touchNodes.push_back(node);
    } else if (!receives && node->m_touchSlot >= 0) {
        forgetTouchReceiver(node);
    }
}

void Input::forgetTouchReceiver(Node* node) {
    if (node->m_touchSlot < 0) return;
    Node::treeChanged();
    const size_t at = static_cast<size_t>(node->m_touchSlot);
    Node* last = m_touchNodes.back();
    m_touchNodes[at] = last;
    last->m_touchSlot = static_cast<int32_t>(at);
    m_touchNodes.pop_back();
    node->m_touchSlot = -1;
}

bool Input::hasTouchListeners(const Node* owner) const { return owner->m_touchListenerCount > 0; }

bool Input::hasKeyListeners(const Node* owner) const { return owner->m_keyListenerCount > 0; }

bool Input::isTouchListenerRegistered(const TouchListener* l) const {
    for (const auto& e : m_touchListeners)
        if (e.listener == l) return true;
    return false;
}

// ---------------------------------------------------------------- queue

void Input::queueTouch(ui::TouchPhase phase, int id, Vec2 design) {
    m_queue.push_back(Queued{false, phase, id, design, KeyCode::None, false});
}

void Input::queueKey(KeyCode code, bool pressed) {
    m_queue.push_back(Queued{true, ui::TouchPhase::Began, -1, Vec2{}, code, pressed});
}

void Input::deliverQueued() {
    if (m_queue.empty()) return;
    // Events queued by a callback wait for the next frame.
    m_delivering.swap(m_queue);
    for (const Queued& q : m_delivering) {
        if (q.isKey)
            dispatchKey(q.key, q.pressed);
        else
            dispatchTouch(q.phase, q.id, q.pos);
    }
    m_delivering.clear();
}

void Input::discardQueued() { m_queue.clear(); }

void Input::dropClaims() {
    std::vector<Live> live;
    live.swap(m_live);
    for (auto& l : live) releaseClaims(l.claims);
}

void Input::reset() {
    m_queue.clear();
    dropClaims();
    std::vector<TouchEntry> touches;
    touches.swap(m_touchListeners);
    std::vector<KeyEntry> keys;
    keys.swap(m_keyListeners);
    for (auto& e : touches) {
        --e.owner->m_touchListenerCount;
        touchRoleChanged(e.owner);
    }
    for (auto& e : keys) --e.owner->m_keyListenerCount;
    for (auto& e : touches) e.listener->release();
    for (auto& e : keys) e.listener->release();
    m_order = 0;
}

bool Input::isLive(int touchId) const { return findLive(touchId) >= 0; }

size_t Input::claimCount(int touchId) const {
    long i = findLive(touchId);
    return i < 0 ? 0 : m_live[static_cast<size_t>(i)].claims.size();
}

// A scan of at most kMaxLiveTouches entries.
long Input::findLive(int id) const {
    for (size_t i = 0; i < m_live.size(); ++i)
        if (m_live[i].id == id) return static_cast<long>(i);
    return -1;
}

// ---------------------------------------------------------------- walk

// Appends to m_receivers, in reverse draw order, the nodes of the subtree that may receive: for
// touches the touch-enabled widgets and listener owners of visible subtrees; for keys the
// keyboard-enabled layers and key listener owners of the whole subtree.
void Input::collect(Node* node, bool touches) {
    if (touches && !node->isVisible()) return;
    // The real children (a scroll view reports its inner container's children instead). A list
    // the visit has put in order is walked as it is; another is ordered in the scratch buffer
    // (the tree itself keeps its order until its visit).
    const std::vector<Node*>& kids = node->Node::getChildren();
    const size_t count = kids.size();
    const bool inOrder = node->childrenInOrder();
    const size_t base = m_sortBuf.size();
    if (!inOrder && count > 0) {
        m_sortBuf.insert(m_sortBuf.end(), kids.begin(), kids.end());
        std::sort(m_sortBuf.begin() + static_cast<long>(base), m_sortBuf.end(), zLess);
    }
    // Indexes, not pointers: deeper levels may grow the scratch buffer.
    auto kid = [&](size_t i) { return inOrder ? kids[i] : m_sortBuf[base + i]; };

    size_t firstNonNegative = count;
    for (size_t i = 0; i < count; ++i) {
        if (kid(i)->getLocalZOrder() >= 0) {
            firstNonNegative = i;
            break;
        }
    }
    for (size_t i = count; i > firstNonNegative; --i) collect(kid(i - 1), touches);

    bool receives;
    if (touches) {
        receives = (node->isWidgetNode() && static_cast<ui::Widget*>(node)->isTouchEnabled()) || hasTouchListeners(node);
    } else {
        receives = (node->isLayerNode() && static_cast<Layer*>(node)->isKeyboardEnabled()) || hasKeyListeners(node);
    }
    if (receives) m_receivers.push_back(node);

    for (size_t i = firstNonNegative; i > 0; --i) collect(kid(i - 1), touches);
    m_sortBuf.resize(base);
}

// The receivers of a touch in reverse draw order, from the list of possible receivers: those whose
// path up to the running scene is visible, ordered by a key per node. The key lists, from the
// scene's child down to the node, each step's (z, arrival), and ends with a mark that sorts between
// z < 0 and z >= 0, because a node is drawn after its children with z < 0 and before the others.
// Two keys compare like the two nodes' places in the visit; (z, arrival) keys are unique, so this
// is the order of a walk over the whole tree with stable sorts of every child list.
void Input::collectTouchReceivers(Node* scene) {
    // Nothing changed since the last touch: the same receivers in the same order.
    if (scene == m_orderScene && Node::treeGeneration() == m_orderGeneration) {
        for (const Candidate& c : m_candidates) m_receivers.push_back(c.node);
        return;
    }
    m_orderScene = scene;
    m_orderGeneration = Node::treeGeneration();
    m_keyParts.clear();
    m_candidates.clear();
    KeyPart path[64];
    for (Node* n : m_touchNodes) {
        size_t depth = 0;
        bool reachable = true;
        Node* top = n;
        for (Node* p = n; p; p = p->m_parent) {
            if (!p->m_visible || depth == 64) {
                reachable = false;
                break;
            }
            top = p;
            if (p->m_parent) path[depth++] = KeyPart{p->m_localZ, p->m_arrival};
        }
        if (!reachable || top != scene) continue;
        const size_t start = m_keyParts.size();
        m_keyParts.resize(start + depth + 1);
        KeyPart* out = m_keyParts.data() + start;
        for (size_t i = 0; i < depth; ++i) out[i] = path[depth - 1 - i];
        out[depth] = KeyPart{-1, UINT64_MAX};   // the node itself: after its children with z < 0
        m_candidates.push_back(Candidate{n, static_cast<uint32_t>(start), static_cast<uint32_t>(depth + 1)});
    }
    const KeyPart* parts = m_keyParts.data();
    // Top-most first: descending keys.
    std::sort(m_candidates.begin(), m_candidates.end(), [parts](const Candidate& a, const Candidate& b) {
        const KeyPart* x = parts + a.offset;
        const KeyPart* y = parts + b.offset;
        for (;; ++x, ++y) {   // keys differ before either ends
            if (x->z != y->z) return x->z > y->z;
            if (x->arrival != y->arrival) return x->arrival > y->arrival;
            if (x->arrival == UINT64_MAX) return false;   // the same node
        }
    });
    for (const Candidate& c : m_candidates) m_receivers.push_back(c.node);
}

// ---------------------------------------------------------------- touches

void Input::dispatchTouch(ui::TouchPhase phase, int id, Vec2 pos) {
    if (phase == ui::TouchPhase::Began)
        began(id, pos);
    else
        follow(phase, id, pos);
}

void Input::began(int id, Vec2 pos) {
    if (findLive(id) >= 0) follow(ui::TouchPhase::Cancelled, id, pos);

    Scene* scene = Director::instance()->runningScene();
    if (!scene) return;
    if (m_live.size() >= kMaxLiveTouches) {
        log("Input: touch %d dropped: %zu touches are already down", id, m_live.size());
        return;
    }
    if (m_live.capacity() < kMaxLiveTouches) m_live.reserve(kMaxLiveTouches);

    m_receivers.clear();
    collectTouchReceivers(scene);
    std::vector<Node*> receivers;
    receivers.swap(m_receivers);
    for (Node* n : receivers) n->retain();

    Live live{id, Touch(id, pos), takeClaimList()};
    m_live.push_back(std::move(live));
    auto liveIndex = [this, id]() { return findLive(id); };

    bool stop = false;
    for (Node* node : receivers) {
        if (stop) break;
        if (!node->isRunning()) continue;

        if (auto* w = node->isWidgetNode() ? static_cast<ui::Widget*>(node) : nullptr; w && w->acceptsTouch(pos)) {
            long li = liveIndex();
            if (li < 0) break;   // cancelled from inside a callback
            w->retain();
            m_live[static_cast<size_t>(li)].claims.push_back(Claim{w, nullptr, nullptr});
            w->handleTouch(ui::TouchPhase::Began, &m_live[static_cast<size_t>(li)].touch);
            if (w->isSwallowTouches()) {
                stop = true;
                break;
            }
        }

        // Listeners of this node, in registration order, as registered now (kept on the scratch
        // stack: a callback may dispatch again).
        if (!hasTouchListeners(node)) continue;
        const size_t base = m_touchScratch.size();
        for (const auto& e : m_touchListeners)
            if (e.owner == node) m_touchScratch.push_back(e.listener);
        const size_t end = m_touchScratch.size();
        for (size_t k = base; k < end; ++k) m_touchScratch[k]->retain();
        for (size_t k = base; k < end; ++k) {
            TouchListener* l = m_touchScratch[k];
            if (stop) break;
            if (!isTouchListenerRegistered(l) || !l->isEnabled() || !node->isRunning() || !node->isVisibleInTree() ||
                !l->onBegan)
                continue;
            long li = liveIndex();
            if (li < 0) {
                stop = true;
                break;
            }
            auto fn = l->onBegan;
            bool claimed = fn(&m_live[static_cast<size_t>(li)].touch, &g_touchEvent);
            if (!claimed) continue;
            li = liveIndex();
            if (li < 0 || !isTouchListenerRegistered(l)) {
                stop = li < 0;
                continue;
            }
            l->retain();
            node->retain();
            m_live[static_cast<size_t>(li)].claims.push_back(Claim{nullptr, l, node});
            if (l->isSwallow()) stop = true;
        }
        for (size_t k = base; k < end; ++k) m_touchScratch[k]->release();
        m_touchScratch.resize(base);
    }

    long li = liveIndex();
    if (li >= 0 && m_live[static_cast<size_t>(li)].claims.empty()) {
        giveClaimList(m_live[static_cast<size_t>(li)].claims);
        m_live.erase(m_live.begin() + li);
    }
    for (Node* n : receivers) n->release();
    receivers.clear();
    if (m_receivers.empty()) m_receivers.swap(receivers);   // keep the buffer
}

void Input::follow(ui::TouchPhase phase, int id, Vec2 pos) {
    long li = findLive(id);
    if (li < 0) return;   // nobody claimed this touch
    const bool final = phase == ui::TouchPhase::Ended || phase == ui::TouchPhase::Cancelled;

    // Take the live entry out when the touch ends, so callbacks see the claims ended and may
    // start a new touch of the same id.
    Live ending;
    Live* live = &m_live[static_cast<size_t>(li)];
    if (final) {
        ending = std::move(*live);
        m_live.erase(m_live.begin() + li);
        live = &ending;
    }
    live->touch.moveTo(pos);
    Touch touch = live->touch;
    // The claims as they are now, on the scratch stack (retained by the live entry or `ending`).
    const size_t base = m_claimScratch.size();
    m_claimScratch.insert(m_claimScratch.end(), live->claims.begin(), live->claims.end());
    const size_t end = m_claimScratch.size();
    for (size_t k = base; k < end; ++k) {
        const Claim& c = m_claimScratch[k];
        if (c.widget) c.widget->retain();
        if (c.listener) {
            c.listener->retain();
            c.owner->retain();
        }
    }

    for (size_t k = base; k < end; ++k) {
        const Claim c = m_claimScratch[k];
        bool swallow = false;
        if (c.widget) {
            auto* w = static_cast<ui::Widget*>(c.widget);
            if (!w->isRunning()) continue;
            w->handleTouch(phase, &touch);
            swallow = w->isSwallowTouches();
        } else {
            TouchListener* l = c.listener;
            if (!c.owner->isRunning() || !isTouchListenerRegistered(l)) continue;
            std::function<void(Touch*, Event*)> fn;
            if (phase == ui::TouchPhase::Moved)
                fn = l->onMoved;
            else if (phase == ui::TouchPhase::Ended)
                fn = l->onEnded;
            else
                fn = l->onCancelled;
            if (fn) fn(&touch, &g_touchEvent);
            swallow = l->isSwallow();
        }
        if (swallow) break;
    }

    if (!final) {
        long again = findLive(id);
        if (again >= 0) m_live[static_cast<size_t>(again)].touch = touch;
    }
    for (size_t k = base; k < end; ++k) releaseClaim(m_claimScratch[k]);
    m_claimScratch.resize(base);
    if (final) releaseClaims(ending.claims);
}

void Input::releaseClaim(const Claim& c) {
    if (c.widget) c.widget->release();
    if (c.listener) {
        c.listener->release();
        c.owner->release();
    }
}

// Releases the claims and keeps the emptied list for a later touch.
void Input::releaseClaims(std::vector<Claim>& claims) {
    std::vector<Claim> taken;
    taken.swap(claims);   // releases may start new touches
    for (const Claim& c : taken) releaseClaim(c);
    giveClaimList(taken);
}

std::vector<Input::Claim> Input::takeClaimList() {
    std::vector<Claim> list;
    if (!m_spareClaimLists.empty()) {
        list.swap(m_spareClaimLists.back());
        m_spareClaimLists.pop_back();
    }
    return list;
}

void Input::giveClaimList(std::vector<Claim>& list) {
    if (list.capacity() == 0 || m_spareClaimLists.size() >= 8) return;
    list.clear();
    m_spareClaimLists.push_back(std::move(list));
    list = std::vector<Claim>();
}

// ---------------------------------------------------------------- keys

void Input::dispatchKey(KeyCode code, bool pressed) {
    Scene* scene = Director::instance()->runningScene();
    if (!scene) return;
    m_receivers.clear();
    collect(scene, false);
    std::vector<Node*> receivers;
    receivers.swap(m_receivers);
    for (Node* n : receivers) n->retain();

    for (Node* node : receivers) {
        if (!node->isRunning()) continue;
        if (auto* layer = node->isLayerNode() ? static_cast<Layer*>(node) : nullptr; layer && layer->isKeyboardEnabled()) {
            if (pressed)
                layer->onKeyPressed(code, &g_keyEvent);
            else
                layer->onKeyReleased(code, &g_keyEvent);
        }
        if (!hasKeyListeners(node)) continue;
        const size_t base = m_keyScratch.size();
        for (const auto& e : m_keyListeners)
            if (e.owner == node) m_keyScratch.push_back(e.listener);
        const size_t end = m_keyScratch.size();
        for (size_t k = base; k < end; ++k) m_keyScratch[k]->retain();
        for (size_t k = base; k < end; ++k) {
            KeyListener* l = m_keyScratch[k];
            bool registered = false;
            for (const auto& e : m_keyListeners) registered = registered || e.listener == l;
            if (!registered || !node->isRunning()) continue;
            auto fn = pressed ? l->onPressed : l->onReleased;
            if (fn) fn(code, &g_keyEvent);
        }
        for (size_t k = base; k < end; ++k) m_keyScratch[k]->release();
        m_keyScratch.resize(base);
    }
    for (Node* n : receivers) n->release();
    receivers.clear();
    if (m_receivers.empty()) m_receivers.swap(receivers);
}

}  // namespace eng
