/*
 * Keeps a tree of reference-counted nodes with their order, transforms, appearance, life cycle and
 * drawing. A parent retains its children, and adding or removing them in a running tree sends
 * enter and exit calls down the subtree. Sorting and transforms are lazy: setters leave dirty
 * marks that the next visit or query settles. Drawing walks children with negative z, then the
 * node itself, then the other children. Updates, timers and actions are handed to shared managers,
 * from which the destructor withdraws the node.
 */
#include "eng/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ActionManager.h"
#include "Scheduler.h"
#include "eng/Action.h"
#include "eng/Director.h"
#include "eng/Input.h"
#include "eng/IntervalAction.h"
#include "eng/Log.h"

namespace eng {
namespace {

uint64_t g_arrivalCounter = 0;
// Grows when children, z order, visibility or a widget touch flag change, so an equal value read
// later means none of these has changed in between.
uint64_t g_treeGeneration = 0;

// Equal z values fall back to arrival numbers, so the node added or reordered later comes later.
bool childLess(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->arrival() < b->arrival();
}

// Scratch of the sort: the children placed again (the sort calls no user code, so one buffer serves).
std::vector<Node*>& placeBuffer() {
    static std::vector<Node*>* buf = new std::vector<Node*>();   // never destroyed: used during static destruction
    return *buf;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Withdraws from actions, scheduler and input first, so that they do not call into a node that
    // is being destroyed.
    stopAllActions();
    Scheduler::shared()->unscheduleUpdate(this);
    Scheduler::shared()->unscheduleAll(this);
    Scheduler::shared()->removeAdvance(this);
    m_widgetTouch = false;
    Input::shared()->removeAllFor(this);
    Input::shared()->forgetTouchReceiver(this);
    std::vector<Node*> children;
    // Moved out first, so code run by a child's release finds the list empty. A child that others
    // still hold lives on, with its parent pointer cleared.
    children.swap(m_children);
    if (!children.empty()) treeChanged();
    for (Node* c : children) {
        c->m_parent = nullptr;
        c->release();
    }
}

bool Node::init() { return true; }

uint64_t Node::treeGeneration() { return g_treeGeneration; }
void Node::treeChanged() { ++g_treeGeneration; }

// Input is told even if the flag stays the same; the tree generation grows on a real change alone.
void Node::noteWidgetTouch(bool on) {
    if (on != m_widgetTouch) treeChanged();
    m_widgetTouch = on;
    Input::shared()->touchRoleChanged(this);
}

// ---- children

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    // A child must leave its old parent before it can be added here. The refusals return before
    // anything has been changed.
    if (child->m_parent) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    child->retain();
    child->m_parent = this;
    child->m_arrival = ++g_arrivalCounter;
    treeChanged();
    // A new child lies beyond m_sortedEnd, which already marks it as unsorted, so it needs no mark
    // and is not part of m_movedCount.
    child->m_zMoved = false;
    if (m_children.capacity() == 0) m_children.reserve(4);   // one allocation for the usual few children
    m_children.push_back(child);
    m_childrenDirty = true;
    if (m_running) {
        child->enterTree();
        // Code run by enterTree may have taken the child out again, in which case the second
        // notice is skipped.
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder) {
    // Repeats addChild's conditions, so a child that will be refused keeps its old z. The
    // overloads with a tag or name do the same.
    if (child && !child->m_parent && child != this) child->m_localZ = localZOrder;
    addChild(child);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child && !child->m_parent && child != this) {
        child->m_localZ = localZOrder;
        child->m_tag = tag;
    }
    addChild(child);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->m_parent && child != this) {
        child->m_localZ = localZOrder;
        child->m_name = name;
    }
    addChild(child);
}

// (z, arrival) keys are unique, so a child in the ordered part is found by a binary search; one
// that arrived or moved since the last sort by a scan.
long Node::findChild(const Node* child) const {
    // A binary search needs keys that have not changed since the sort. One moved child can upset
    // the order for the others too, so the count must be zero, not just this child's mark.
    if (m_movedCount == 0 && m_sortedEnd > 0 && !child->m_zMoved) {
        const auto end = m_children.begin() + static_cast<long>(m_sortedEnd);
        const auto it = std::lower_bound(m_children.begin(), end, child, childLess);
        if (it != end && *it == child) return static_cast<long>(it - m_children.begin());
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] == child) return static_cast<long>(i);
    return -1;
}

// Keeps the sorted length and the moved count in step with the list: with m_sortedEnd at 5,
// erasing index 2 makes it 4, while erasing index 6 leaves it at 5. The rest keep their order, so
// no new sort is needed. The caller handles the parent pointer and the reference.
void Node::eraseChildAt(size_t index) {
    Node* c = m_children[index];
    if (index < m_sortedEnd) --m_sortedEnd;
    if (c->m_zMoved) {
        c->m_zMoved = false;
        if (m_movedCount > 0) --m_movedCount;
    }
    m_children.erase(m_children.begin() + static_cast<long>(index));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    long at = findChild(child);
    if (at < 0) return;
    child->retain();   // alive through onExit and cleanup even if they drop other references
    if (child->m_running) child->exitTree();
    if (cleanup) child->cleanup();
    // Callbacks may have changed the list: look again unless the child is still where it was.
    if (static_cast<size_t>(at) >= m_children.size() || m_children[static_cast<size_t>(at)] != child)
        at = findChild(child);
    // Not met when a callback has already removed the child; then there is just the temporary
    // reference to give back.
    if (at >= 0 && child->m_parent == this) {
        eraseChildAt(static_cast<size_t>(at));
        child->m_parent = nullptr;
        treeChanged();
        // Gives back the reference taken by addChild. The release after the block drops the
        // temporary one and may destroy the child.
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* c = getChildByTag(tag);
    if (c)
        removeChild(c, cleanup);
    else
        log("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent's reference may be the last one, so the node may be gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Empties the list before callbacks run, so children they add go into the fresh list and stay. The
// old children keep their parent pointer through exit and cleanup; a callback that calls
// removeChild for one of them finds no entry and changes nothing.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    old.swap(m_children);
    m_sortedEnd = 0;
    m_movedCount = 0;
    // The marks belong to the count just zeroed, so both are cleared together.
    for (Node* c : old) c->m_zMoved = false;
    if (!old.empty()) treeChanged();
    for (Node* c : old) {
        if (c->m_running) c->exitTree();
        if (cleanup) c->cleanup();
        c->m_parent = nullptr;
        c->release();
    }
}

// With duplicate tags the first in the current list is returned, and a later sort can change which
// one that is. The same holds for names.
Node* Node::getChildByTag(int tag) {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() { return m_children; }
// The copy is unaffected by later changes to the list, but it does not retain the nodes in it.
std::vector<Node*> Node::childrenSnapshot() const { return m_children; }
ssize_t Node::getChildrenCount() { return static_cast<ssize_t>(m_children.size()); }

// Places again only the children that arrived or moved since the last sort: they are taken out
// (the others stay in order), ordered among themselves and merged back from the end. No other
// order is possible: (z, arrival) keys are unique, so this is the stable sort's result.
void Node::sortChildrenIfDirty() {
    if (!m_childrenDirty) return;
    m_childrenDirty = false;
    std::vector<Node*>& moved = placeBuffer();
    moved.clear();
    const size_t n = m_children.size();
    // m_sortedEnd splits the list: the part before it was in order at the last sort, the part
    // after it has arrived since.
    size_t kept = std::min<size_t>(m_sortedEnd, n);
    if (m_movedCount > 0) {
        size_t out = 0;
        // Closes the gaps in place. out does not overtake i, so no pointer is overwritten before
        // it has been read.
        for (size_t i = 0; i < kept; ++i) {
            Node* c = m_children[i];
            if (c->m_zMoved)
                moved.push_back(c);
            else
                m_children[out++] = c;
        }
        kept = out;
    }
    // Starts at the old m_sortedEnd, not at kept: the slots between the two hold leftover pointers
    // that have already been moved down or taken out.
    moved.insert(moved.end(), m_children.begin() + static_cast<long>(std::min<size_t>(m_sortedEnd, n)), m_children.end());
    for (Node* c : moved) c->m_zMoved = false;
    m_movedCount = 0;
    m_sortedEnd = static_cast<uint32_t>(n);
    if (moved.empty()) return;
    Node** v = m_children.data();
    if (moved.size() == 1) {
        Node* x = moved[0];
        // Finds the first kept child that sorts after x. With z values 0, 2, 5 and a new child at
        // 2, x goes to index 2, behind the older 2, and the 5 shifts up by one.
        Node** at = std::upper_bound(v, v + kept, x, childLess);
        std::move_backward(at, v + kept, v + kept + 1);
        *at = x;
        return;
    }
    std::sort(moved.begin(), moved.end(), childLess);
    // Fills the list from the back. w - i equals j throughout, so there is room for what is left
    // in moved and no kept pointer is lost. With z 1, 4 kept and 2, 3 moved, it writes 4, 3, 2 and
    // stops, as the 1 is already in place.
    size_t i = kept, j = moved.size(), w = n;
    while (j > 0) {
        if (i > 0 && childLess(moved[j - 1], v[i - 1]))
            v[--w] = v[--i];
        else
            v[--w] = moved[--j];
    }
}

void Node::sortAllChildren() { sortChildrenIfDirty(); }

// The new arrival number puts the node after siblings already at that z. Setting the current z
// again changes nothing, its place among equals included.
void Node::setLocalZOrder(int z) {
    if (z == m_localZ) return;
    m_localZ = z;
    m_arrival = ++g_arrivalCounter;
    treeChanged();
    if (m_parent) {
        m_parent->m_childrenDirty = true;
        // Counted once however often z changes between sorts, because eraseChildAt takes off just
        // one for a marked child.
        if (!m_zMoved) {
            m_zMoved = true;
            ++m_parent->m_movedCount;
        }
    }
}

// ---- geometry

void Node::setPosition(const Vec2& pos) {
    m_position = pos;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const { return Vec2{m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }

void Node::setContentSize(const Size& size) {
    m_size = size;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    m_scaleX = sx;
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

Affine Node::getNodeToParentTransform() const {
    // The matrix is cached until a geometry setter marks it dirty; this const method fills the
    // cache.
    if (!m_transformDirty) return m_toParent;
    // Moves and scales keep the angle: no trigonometry for them. Compared bit for bit, so -0 and
    // NaN angles are taken as they come.
    if (std::memcmp(&m_rotation, &m_trigRotation, sizeof m_rotation) != 0) {
        const double rad = static_cast<double>(m_rotation) * M_PI / 180.0;
        m_cos = static_cast<float>(std::cos(rad));
        m_sin = static_cast<float>(std::sin(rad));
        m_trigRotation = m_rotation;
    }
    const float cs = m_cos;
    const float sn = m_sin;
    const Vec2 a = getAnchorPointInPoints();
    Vec2 p = m_position;
    // Without rotation or scale, the position then says where the node's origin lands instead of
    // its anchor. The anchor remains the pivot in both cases.
    if (m_ignoreAnchor) p += a;
    Affine t;
    // R clockwise: (x, y) -> (x cos + y sin, -x sin + y cos), after S and T(-a), before T(p).
    t.a = cs * m_scaleX;
    t.b = -sn * m_scaleX;
    t.c = sn * m_scaleY;
    t.d = cs * m_scaleY;
    // Places the anchor on p. With size 100 by 50, anchor (0.5, 0.5), scale 2, no rotation and
    // position (200, 100), tx = 200 - 2 * 50 = 100 and ty = 100 - 2 * 25 = 50.
    t.tx = p.x - (t.a * a.x + t.c * a.y);
    t.ty = p.y - (t.b * a.x + t.d * a.y);
    m_toParent = t;
    m_transformDirty = false;
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Ancestors multiply from the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& p) const { return getNodeToWorldTransform().apply(p); }
Vec2 Node::convertToNodeSpace(const Vec2& p) const { return getWorldToNodeTransform().apply(p); }
// The AR forms measure points from the anchor instead of the origin: in a node of 100 by 50 with
// anchor (0.5, 0.5), (0, 0) here means the local point (50, 25).
Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const { return convertToWorldSpace(p + getAnchorPointInPoints()); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& p) const { return convertToNodeSpace(p) - getAnchorPointInPoints(); }

// Given in the parent's coordinates. All four corners are transformed because rotation or a
// negative scale can make a different one the extreme; children do not count.
Rect Node::getBoundingBox() const {
    const Affine t = getNodeToParentTransform();
    const Vec2 c[4] = {t.apply({0, 0}), t.apply({m_size.width, 0}), t.apply({0, m_size.height}),
                       t.apply({m_size.width, m_size.height})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& v : c) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// ---- appearance

void Node::setVisible(bool visible) {
    if (visible != m_visible) treeChanged();
    m_visible = visible;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) { m_opacity = opacity; }

uint8_t Node::getDisplayedOpacity() const {
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    // The product is computed as int, so it does not overflow, and the division rounds down: 128
    // under a parent displayed at 128 gives 16384 / 255 = 64.
    return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

void Node::setColor(const Color3B& color) { m_color = color; }

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    const Color3B p = m_parent->getDisplayedColor();
    return Color3B{static_cast<uint8_t>(m_color.r * p.r / 255), static_cast<uint8_t>(m_color.g * p.g / 255),
                   static_cast<uint8_t>(m_color.b * p.b / 255)};
}

// ---- life cycle

// Runs fn(child) over the children as they are now, each retained until its turn is done, from a
// copy kept on one shared stack (calls nest, each level pops its own part), so walking a subtree
// allocates nothing once the stack has grown.
template <class Fn>
void Node::forChildrenSnapshot(Fn fn) {
    if (m_children.empty()) return;
    static std::vector<Node*>* stack = new std::vector<Node*>();   // never destroyed: used during static destruction
    const size_t base = stack->size();
    stack->insert(stack->end(), m_children.begin(), m_children.end());
    const size_t end = stack->size();
    // All are retained before the first call, because handling one child may release a sibling
    // whose turn is still to come.
    for (size_t i = base; i < end; ++i) (*stack)[i]->retain();
    for (size_t i = base; i < end; ++i) {
        // Read by index on each turn: a nested call may grow the vector and move its storage,
        // which would break a pointer or iterator kept across fn.
        Node* c = (*stack)[i];
        fn(c);
        c->release();
    }
    stack->resize(base);
}

void Node::onEnter() {
    // Set before the children are walked, so a child added by one of their callbacks enters
    // through addChild. The m_running test below keeps a child from entering twice.
    m_running = true;
    if (m_advanceEnabled) Scheduler::shared()->addAdvance(this);
    forChildrenSnapshot([this](Node* c) {
        if (c->m_parent == this && !c->m_running) c->enterTree();
    });
}

void Node::onEnterTransitionDidFinish() {
    forChildrenSnapshot([this](Node* c) {
        if (c->m_parent == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    m_running = false;
    // m_advanceEnabled stays as it is, so the next onEnter registers the node again.
    Scheduler::shared()->removeAdvance(this);
    forChildrenSnapshot([this](Node* c) {
        if (c->m_parent == this && c->m_running) c->exitTree();
    });
}

void Node::enterTree() {
    // Holds a reference during the callbacks, which may drop the last other one; exitTree does the
    // same.
    retain();
    onEnter();
    release();
}

void Node::exitTree() {
    retain();
    onExit();
    release();
}

// Ends actions, updates and timers in the whole subtree, running or not. Removal with cleanup
// false skips this, and they stay attached to the node.
void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    forChildrenSnapshot([](Node* c) { c->cleanup(); });
}

// ---- scheduling

void Node::scheduleUpdate() { Scheduler::shared()->scheduleUpdate(this); }
void Node::unscheduleUpdate() { Scheduler::shared()->unscheduleUpdate(this); }
void Node::update(float) {}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Scheduler::shared()->scheduleOnce(this, std::move(fn), IntervalAction::seconds(delay), key);
}
void Node::unschedule(const std::string& key) { Scheduler::shared()->unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::shared()->isScheduled(this, key); }
std::vector<std::string> Node::scheduledKeys() const { return Scheduler::shared()->keys(this); }
void Node::unscheduleAllCallbacks() { Scheduler::shared()->unscheduleAll(this); }

void Node::advance(float) {}

// A node that is not running just keeps the flag, and onEnter registers it later.
void Node::setAdvanceEnabled(bool enabled) {
    m_advanceEnabled = enabled;
    if (enabled && m_running)
        Scheduler::shared()->addAdvance(this);
    else if (!enabled)
        Scheduler::shared()->removeAdvance(this);
}

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // An action serves one target at a time. The refused action is still returned, so a non-null
    // result does not prove that it was started here.
    if (action->target()) {
        log("Node::runAction: the action already runs on a target; ignored (clone it)");
        return action;
    }
    action->startWithTarget(this);
    m_actions.push_back(action);
    ActionManager::shared()->add(this, action);
    return action;
}

// Relies on ActionManager's remove taking the action out of m_actions, without which the loop
// would not end. The front is read afresh each time, as a removal may change the list.
void Node::stopAllActions() {
    while (!m_actions.empty()) ActionManager::shared()->remove(m_actions.front());
}

void Node::stopAction(Action* action) {
    // Compares pointers without following them, so an action that has left this node's list is
    // ignored.
    if (!action || std::find(m_actions.begin(), m_actions.end(), action) == m_actions.end()) return;
    ActionManager::shared()->remove(action);
}

// Stops one action, the first with this tag; others with the same tag go on.
void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) ActionManager::shared()->remove(a);
}

Action* Node::getActionByTag(int tag) const {
    for (Action* a : m_actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

int Node::runningActionCount() const {
    int n = 0;
    for (Action* a : m_actions)
        if (!a->isDone()) ++n;
    return n;
}

// ---- drawing

void Node::visit() {
    // Starts a walk at this node by gathering from its ancestors what visitAt otherwise receives
    // from its caller. A root starts with a default transform and full opacity. Whether the
    // ancestors are visible is not looked at.
    Affine parentWorld;
    uint8_t parentOpacity = 255;
    bool parentCascades = false;
    if (m_parent) {
        parentWorld = m_parent->getNodeToWorldTransform();
        parentOpacity = m_parent->getDisplayedOpacity();
        parentCascades = m_parent->m_cascadeOpacity;
    }
    visitAt(parentWorld, parentOpacity, parentCascades);
}

// Takes the parent's world transform and opacity as arguments, so the walk does not climb to the
// root again for each node.
void Node::visitAt(const Affine& parentWorld, uint8_t parentOpacity, bool parentCascades) {
    // A hidden node hides its whole subtree, whose sorting also waits until it is shown.
    if (!m_visible) return;
    sortChildrenIfDirty();
    const Affine world = parentWorld * getNodeToParentTransform();
    const uint8_t opacity =
        parentCascades ? static_cast<uint8_t>(m_opacity * parentOpacity / 255) : m_opacity;
    std::vector<DrawRecord>* out = Director::instance()->drawTarget();
    size_t i = 0;
    const size_t n = m_children.size();
    // The sort above makes the negative z values come first: children at -1, 0 and 2 give the
    // order -1, this node, 0, 2.
    for (; i < n && m_children[i]->m_localZ < 0; ++i) m_children[i]->visitAt(world, opacity, m_cascadeOpacity);
    // Without a draw target nothing is recorded, but the walk still sorts children and refreshes
    // transforms.
    if (out) draw(*out, world, opacity);
    for (; i < n; ++i) m_children[i]->visitAt(world, opacity, m_cascadeOpacity);
}

void Node::draw(std::vector<DrawRecord>& out, const Affine& world, uint8_t opacity) {
    out.push_back(DrawRecord{this, drawKind(), world, opacity});
}

}  // namespace eng
