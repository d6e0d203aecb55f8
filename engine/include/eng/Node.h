// The scene-graph node: children, transforms, visibility, opacity and colour cascade, running
// state, per-frame update, keyed one-shot timers, internal advances and actions.
//
// Rules of the layer (all main thread):
// - Children keep insertion order; each addChild and each change of local z gives the child a new
//   arrival number from one global counter. The stable sort by (z, arrival) happens only in the
//   visit pass (visible nodes with visible ancestors) or in sortAllChildren(); removal keeps the
//   others' order. getChildren() is the live vector: loops that remove use childrenSnapshot().
// - addChild(c) keeps c's own z and tag (the overloads set them first). A null child, the node
//   itself or a child that already has a parent is logged and ignored.
// - Running: from onEnter (the node or an ancestor joined the running scene) to onExit. Nodes that
//   are not running get no action steps, updates, timers or internal advances; what was started or
//   scheduled on them keeps its order position and acts once they run.
// - removeFromParent() = removeFromParentAndCleanup(true): onExit down the subtree, cleanup of the
//   subtree (actions stopped, update and timers unscheduled), release. With cleanup false, actions
//   and schedules are kept, paused while off the scene, and resume when the node runs again.
// - Whatever is started, scheduled or enabled during frame N (or between N and N+1) first acts in
//   frame N+1. The engine retains the node for each update, advance and timer call, and target and
//   action for each action step, so a callee may remove itself or drop its last reference.
// - Transform: node-to-parent = T(p) * R(rotation) * S(sx, sy) * T(-a), a = anchor x size,
//   p = position (+ a when ignoreAnchorForPosition is on). Rotation is in degrees, clockwise.
//   World = product up to the top-most ancestor (a detached chain counts its top as the world).
// - Displayed opacity = own * parent's displayed / 255 (integer division) when the parent cascades
//   opacity, else own; displayed colour likewise per channel. Computed on demand.
// - The destructor stops the node's actions, drops its schedules and listeners and releases its
//   children.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "eng/DrawRecord.h"
#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

class Action;

class Node : public Ref {
public:
    ENG_CREATE(Node)
    virtual bool init();

    // ---- children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual Node* getChildByTag(int tag);
    virtual Node* getChildByName(const std::string& name);
    virtual const std::vector<Node*>& getChildren();
    std::vector<Node*> childrenSnapshot() const;
    virtual ssize_t getChildrenCount();
    Node* getParent() const { return m_parent; }
    void sortAllChildren();
    uint64_t arrival() const { return m_arrival; }
    // True when the children list is in (z, arrival) order (nothing added or re-ordered since the
    // last sort).
    bool childrenInOrder() const { return !m_childrenDirty; }
    // Set by the widget and layer bases, so the input walk needs no casts.
    bool isWidgetNode() const { return m_isWidget; }
    // Counts every change of parents, z, visibility or touch roles anywhere: equal values mean the
    // touch receivers and their order are still the same.
    static uint64_t treeGeneration();
    bool isLayerNode() const { return m_isLayer; }

    // ---- identity and order
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    int getLocalZOrder() const { return m_localZ; }
    void setLocalZOrder(int z);   // same z: nothing; new z: new arrival number, parent re-sorts

    // ---- geometry
    virtual void setPosition(const Vec2& pos);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_size; }
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setScale(float s);
    void setScale(float sx, float sy);
    float getScale() const { return m_scaleX; }
    void setIgnoreAnchorForPosition(bool ignore);
    bool isIgnoreAnchorForPosition() const { return m_ignoreAnchor; }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& p) const;
    Vec2 convertToNodeSpace(const Vec2& p) const;
    Vec2 convertToWorldSpaceAR(const Vec2& p) const;
    Vec2 convertToNodeSpaceAR(const Vec2& p) const;
    Rect getBoundingBox() const;   // the content rectangle in parent space (axis-aligned hull)

    // ---- appearance
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // ---- life cycle
    virtual void onEnter();                      // overrides call the base
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();                      // actions stopped, update and timers unscheduled, subtree too
    bool isRunning() const { return m_running; }

    // ---- per-frame update (phase 4a, scheduling order)
    // scheduleUpdate is idempotent (an entry keeps its place); unscheduleUpdate is idempotent and
    // safe inside update; scheduling again after an unschedule puts the entry last.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return m_updateSlot >= 0; }
    virtual void update(float dt);

    // ---- keyed one-shot timers (phase 4c, scheduling order)
    // Each running frame adds dt; the timer fires and is dropped once the sum >= delay - 1e-9 and
    // receives the sum. A pending timer of the same key is replaced: the delay restarts and the
    // entry goes last. The delay counts as the decimal the float stands for (0.2f = 0.2 s: ten
    // frames).
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    std::vector<std::string> scheduledKeys() const;
    void unscheduleAllCallbacks();

    // ---- internal advance (phase 4b): armatures, DragonBones displays, particles, streaks
    // An enabled node is advanced while it runs, in the order the nodes entered the running scene
    // (enabling a running node counts as entering). It stops with onExit and resumes, last in the
    // order, on re-entry; cleanup does not disable it. Enabled in frame N: first advance in N+1.
    // The node is retained for the call; a node removed during the pass is skipped.
    virtual void advance(float dt);
    void setAdvanceEnabled(bool enabled);
    bool isAdvanceEnabled() const { return m_advanceEnabled; }

    // ---- actions (phase 3, start order over all nodes)
    // runAction registers at once (counted by runningActionCount in the same frame) and returns
    // the action; null, or an action that already runs on a target, is logged and ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);            // the first one started with that tag
    Action* getActionByTag(int tag) const;
    int runningActionCount() const;

    // ---- drawing
    // visit(): records this subtree into the director's current draw target (see Director). Each
    // visible node sorts its children if needed and records children with z < 0, itself, then
    // children with z >= 0; hidden subtrees are skipped entirely.
    void visit();
    virtual void visitAt(const Affine& parentWorld, uint8_t parentOpacity, bool parentCascades);
    // Adds this node's own records (default: one record of drawKind()).
    virtual void draw(std::vector<DrawRecord>& out, const Affine& world, uint8_t opacity);
    virtual const char* drawKind() const { return "node"; }

protected:
    Node();
    ~Node() override;

    // Children sort used by the visit pass; widgets and listeners may reuse it.
    void sortChildrenIfDirty();
    void markWidgetNode() { m_isWidget = true; }
    void noteWidgetTouch(bool on);   // a widget's touch handling went on or off
    void markLayerNode() { m_isLayer = true; }

private:
    friend class Scheduler;
    friend class ActionManager;
    friend class Input;

    void enterTree();
    void exitTree();
    void markTransformDirty() { m_transformDirty = true; }
    static void treeChanged();
    template <class Fn>
    void forChildrenSnapshot(Fn fn);
    long findChild(const Node* child) const;
    void eraseChildAt(size_t index);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_childrenDirty = false;
    bool m_zMoved = false;          // (this and the next three fill room the layout leaves anyway)
    bool m_isWidget = false;
    bool m_isLayer = false;
    bool m_widgetTouch = false;     // a widget with touch handling on
    uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    int32_t m_timerHead = -1;       // the scheduler's chain of this node's timers
    std::string m_name;
    int m_localZ = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    float m_rotation = 0;
    float m_scaleX = 1, m_scaleY = 1;
    bool m_ignoreAnchor = false;
    mutable bool m_transformDirty = true;
    mutable Affine m_toParent;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_advanceEnabled = false;
    int32_t m_updateSlot = -1;
    int32_t m_advanceSlot = -1;
    int m_timerCount = 0;
    uint32_t m_movedCount = 0;      // children flagged m_zMoved (see below)
    std::vector<Action*> m_actions;   // in start order; the action manager holds the references

    // Below: what only changes and events read, kept apart from what every frame's visit reads.
    // The sort keeps its work to what changed: children [0, m_sortedEnd) were in order at the last
    // sort, except those flagged m_zMoved (their z changed since; m_movedCount of them at most);
    // children from m_sortedEnd on arrived since. Only these are placed again.
    // Narrow types keep the node small (the visit of many nodes is bound by memory).
    uint32_t m_sortedEnd = 0;
    int32_t m_touchListenerCount = 0;    // kept by Input
    int32_t m_keyListenerCount = 0;
    int32_t m_touchSlot = -1;            // place in Input's list of touch receivers, -1 when not in it
    mutable float m_trigRotation = 0;    // the rotation m_cos and m_sin were taken for
    mutable float m_cos = 1, m_sin = 0;
};

}  // namespace eng
