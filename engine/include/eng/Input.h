// Touch and keyboard input. The host and tests queue events; the director delivers them in phase 1
// of the next frame (in arrival order), or discards them while a fade runs.
//
// Touch receivers are the touch-enabled widgets (eng::ui::Widget) and the touch listeners of running
// owners, taken in reverse draw order over the running scene (top-most first): for each node its
// children with z >= 0 last to first, the node itself, then its children with z < 0 last to first;
// siblings by a stable (z, arrival) order computed on the fly (the tree itself is not re-sorted).
// On one node its widget role comes first, then its listeners in registration order.
//
// - Began: a widget claims when it and its ancestors are visible, it is enabled and touch-enabled,
//   and the point passes its hit test; a listener is offered the touch when it is enabled and its
//   owner and the owner's ancestors are visible, and claims when onBegan returns true. After every
//   claiming callback the claimer's swallow flag is read: set stops the walk, clear lets receivers
//   below claim too.
// - Moved, Ended and Cancelled go to the claimers in claim order while they run (visibility and
//   enabled no longer matter); after each callback the swallow flag is read again and, when set,
//   the later claimers miss that event. Ended and Cancelled end all claims of the touch.
// - Events of an id nobody claimed are dropped; a Began on a live id first cancels it.
// - At most kMaxLiveTouches (10) claimed ids are live at once, as on a device: a Began of a further
//   id is dropped before any receiver sees it, with one log line naming the id, and so are the
//   later events of that id. A live touch is found in constant time (among at most ten), so
//   touches that are never lifted cost nothing more than the ten a device can hold.
// - Claimers (widgets, listeners and their owners) are retained while they hold a claim, and every
//   receiver is retained for the length of its callback, so a callback may remove or free itself.
//
// Keys go to every key listener of a running owner and to every running keyboard-enabled Layer,
// top-most first in the same reverse draw order (hidden nodes included), unswallowed.
#pragma once
#include <cstdint>
#include <vector>

#include "eng/Event.h"
#include "eng/KeyListener.h"
#include "eng/Touch.h"
#include "eng/TouchListener.h"
#include "eng/Types.h"

namespace eng {

class Node;
class Ref;

class Input {
public:
    static Input* shared();

    static constexpr size_t kMaxLiveTouches = 10;   // claimed touches in progress at once

    // ---- listeners (retained until removed, the owner's destruction, or reset)
    void addTouchListener(TouchListener* listener, Node* owner);
    void addKeyListener(KeyListener* listener, Node* owner);
    void remove(Ref* listener);        // a touch or key listener; its claims end without callbacks
    void removeAllFor(Node* owner);    // every listener of owner (the node destructor calls it)
    size_t listenerCount() const { return m_touchListeners.size() + m_keyListeners.size(); }

    // ---- queue (main thread)
    void queueTouch(ui::TouchPhase phase, int id, Vec2 design);
    void queueKey(KeyCode code, bool pressed);
    size_t queuedCount() const { return m_queue.size(); }

    // ---- called by the director
    void deliverQueued();   // phase 1: every queued event in arrival order
    void discardQueued();   // phase 1 during a fade: queued events are dropped
    void dropClaims();      // phase 0 on a scene change: claimed touches are forgotten
    void reset();           // teardown: queue, claims and listeners cleared

    // ---- queries for tests
    bool isLive(int touchId) const;             // a claimed touch of that id is in progress
    size_t liveCount() const { return m_live.size(); }
    size_t claimCount(int touchId) const;

    // ---- kept up to date by widgets and nodes
    // A widget's touch handling or a node's touch listeners changed: the node joins or leaves the
    // list of possible touch receivers.
    void touchRoleChanged(Node* node);
    void forgetTouchReceiver(Node* node);   // the node is being destroyed

    // Immediate dispatch (what deliverQueued does per event); exposed for the host's cancel path.
    void dispatchTouch(ui::TouchPhase phase, int id, Vec2 design);
    void dispatchKey(KeyCode code, bool pressed);

private:
    Input() = default;
    ~Input() = default;

    struct Queued {
        bool isKey;
        ui::TouchPhase phase;
        int id;
        Vec2 pos;
        KeyCode key;
        bool pressed;
    };
    struct TouchEntry {
        TouchListener* listener;
        Node* owner;
        uint64_t order;
    };
    struct KeyEntry {
        KeyListener* listener;
        Node* owner;
        uint64_t order;
    };
    struct Claim {
        Node* widget;               // the claiming widget, or null for a listener claim
        TouchListener* listener;    // the claiming listener, or null
        Node* owner;                // the listener's owner
    };
    struct Live {
        int id;
        Touch touch;
        std::vector<Claim> claims;
    };

    void began(int id, Vec2 pos);
    void follow(ui::TouchPhase phase, int id, Vec2 pos);
    void releaseClaims(std::vector<Claim>& claims);
    static void releaseClaim(const Claim& c);
    std::vector<Claim> takeClaimList();          // an emptied list kept from an earlier touch, or a new one
    void giveClaimList(std::vector<Claim>& list);
    void collect(Node* node, bool touches);
    void collectTouchReceivers(Node* scene);
    bool hasTouchListeners(const Node* owner) const;
    bool hasKeyListeners(const Node* owner) const;
    bool isTouchListenerRegistered(const TouchListener* l) const;
    long findLive(int id) const;

    std::vector<Queued> m_queue;
    std::vector<Queued> m_delivering;
    std::vector<TouchEntry> m_touchListeners;
    std::vector<KeyEntry> m_keyListeners;
    std::vector<Live> m_live;           // at most kMaxLiveTouches, in the order they began
    std::vector<Node*> m_receivers;     // collected per event, retained while dispatched
    std::vector<Node*> m_sortBuf;       // children ordering scratch of the walk
    std::vector<TouchListener*> m_touchScratch;   // listeners of the receiver being offered a touch
    std::vector<KeyListener*> m_keyScratch;
    std::vector<Claim> m_claimScratch;            // claims being served by follow()
    // Possible touch receivers (touch-enabled widgets, owners of touch listeners), in no order;
    // a Began orders the reachable ones by their draw-order keys.
    struct KeyPart {
        int64_t z;
        uint64_t arrival;
    };
    struct Candidate {
        Node* node;
        uint32_t offset, length;   // its key in m_keyParts
    };
    std::vector<Node*> m_touchNodes;
    std::vector<KeyPart> m_keyParts;
    std::vector<Candidate> m_candidates;   // the last touch's receivers, top-most first
    const Node* m_orderScene = nullptr;
    uint64_t m_orderGeneration = UINT64_MAX;
    std::vector<std::vector<Claim>> m_spareClaimLists;
    uint64_t m_order = 0;
};

}  // namespace eng
