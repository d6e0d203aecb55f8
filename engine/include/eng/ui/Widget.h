// The base of the UI widgets: a node with touch handling, a touch listener, a click listener and the
// enabled, bright and highlighted states.
//
// - Defaults: anchor (0.5, 0.5); enabled, bright, swallowing; touch handling off (Button and
//   CheckBox switch it on). Setting a listener does not enable touches.
// - Hit test: the design point through the inverse world transform (a singular transform misses)
//   must lie in [0, w] x [0, h], and inside every ancestor that clips (a ScrollView, or a Panel with
//   clipping on).
// - Phases: Began sets highlighted; Moved sets it to the hit test of the new point; the release
//   sends Ended when highlighted, else Cancelled, then clears it (so setHighlighted(false)
//   mid-drag turns the release into a Cancelled); a cancel from the host sends Cancelled. The
//   touch listener runs inside the dispatch, the click listener after it on Ended (then a CheckBox
//   toggles and calls its select listener). touch*Pos are the design points of the last such phase.
// - A disabled or hidden widget refuses a Began but keeps a touch it has claimed.
// - clone(): a deep copy of the properties, tags, names and kind state of this widget and of the
//   widgets, plain nodes, sprites, armatures and particle systems below; no listeners, actions,
//   schedules or highlight. Other node kinds below are skipped with a log line.
#pragma once
#include <functional>

#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng::ui {

class Widget : public Node {
public:
    ENG_CREATE(Widget)
    bool init() override;
    const char* drawKind() const override { return "widget"; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setBright(bool on) { m_bright = on; }
    bool isBright() const { return m_bright; }
    void setHighlighted(bool on) { m_highlighted = on; }
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool on) { m_swallow = on; }
    bool isSwallowTouches() const { return m_swallow; }

    void setTouchListener(std::function<void(Ref* sender, TouchPhase phase)> fn) { m_touchListener = std::move(fn); }
    void setClickListener(std::function<void(Ref* sender)> fn) { m_clickListener = std::move(fn); }

    Vec2 touchBeganPos() const { return m_beganPos; }
    Vec2 touchMovePos() const { return m_movePos; }
    Vec2 touchEndPos() const { return m_endPos; }

    virtual bool hitTest(Vec2 design);
    Vec2 getWorldPosition() const;   // the parent's world space image of the position

    Widget* clone();

    // Whether this widget clips the hit area of its descendants.
    virtual bool clipsChildren() const { return false; }

    // ---- called by the input dispatcher
    // True when a Began at design point p may be claimed (visible in tree, enabled, touch-enabled,
    // hit test).
    bool acceptsTouch(Vec2 p);
    // Handles one phase of a claimed touch; Ended is the release (becomes Cancelled when not
    // highlighted).
    virtual void handleTouch(TouchPhase phase, Touch* touch);

    // Deep copy of a node of any clonable kind (widgets through clone()); null and a log line for
    // a kind that cannot be copied.
    static Node* cloneNode(Node* source);
    // Copies the properties every node has (identity, geometry, appearance).
    static void copyNodeProperties(Node* to, const Node* from);

protected:
    Widget() { markWidgetNode(); }
    ~Widget() override;   // drops the input listeners bound to this widget

    // clone() support: a fresh, initialised, autoreleased widget of the same kind, and the copy of
    // the kind's own state. Overrides call the base copy.
    virtual Widget* createCloneInstance();
    virtual void copySpecialProperties(const Widget* from);
    // The node whose children clone() copies (a ScrollView's inner container).
    virtual Node* cloneChildrenSource() { return this; }

    // Subclass hooks after the common handling of a phase.
    virtual void onReleased(bool ended) {}

    void notifyTouch(TouchPhase phase);

private:
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallow = true;
    Vec2 m_beganPos, m_movePos, m_endPos;
    std::function<void(Ref*, TouchPhase)> m_touchListener;
    std::function<void(Ref*)> m_clickListener;
};

}  // namespace eng::ui
