/*
 * Hit testing, touch state and deep copying for UI nodes. acceptsTouch joins the widget's flags
 * with hitTest, while handleTouch takes the phases of a touch and carries m_highlighted from one
 * to the next, so that the release can be told as a click or a cancel. Copying runs through
 * clone() and cloneNode(), which call each other down the tree: widgets copy themselves, other
 * nodes go through NodeCloner.
 */
#include "eng/ui/Widget.h"


#include "eng/Input.h"
#include "eng/Log.h"
#include "ui/NodeCloner.h"

namespace eng::ui {

Widget::~Widget() { Input::shared()->removeAllFor(this); }

void Widget::setTouchEnabled(bool on) {
    m_touchEnabled = on;
    noteWidgetTouch(on);
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2{0.5f, 0.5f});
    return true;
}

bool Widget::hitTest(Vec2 design) {
    const Vec2 p = convertToNodeSpace(design);
    const Size& s = getContentSize();
    // NaN (a singular transform) fails every comparison, so it misses.
    if (!(p.x >= 0 && p.x <= s.width && p.y >= 0 && p.y <= s.height)) return false;
    // Each clipping ancestor must contain the point as well, tested in that ancestor's own space.
    // Plain nodes and widgets that don't clip are passed over, and the walk goes on up to the
    // root.
    for (Node* a = getParent(); a; a = a->getParent()) {
        auto* w = a->isWidgetNode() ? static_cast<Widget*>(a) : nullptr;
        if (!w || !w->clipsChildren()) continue;
        const Vec2 q = a->convertToNodeSpace(design);
        const Size& as = a->getContentSize();
        if (!(q.x >= 0 && q.x <= as.width && q.y >= 0 && q.y <= as.height)) return false;
    }
    return true;
}

Vec2 Widget::getWorldPosition() const {
    return getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
}

bool Widget::acceptsTouch(Vec2 p) {
    return m_touchEnabled && m_enabled && isVisibleInTree() && hitTest(p);
}

void Widget::notifyTouch(TouchPhase phase) {
    if (!m_touchListener) return;
    auto fn = m_touchListener;   // the callback may replace or clear the listener
    fn(this, phase);
}

void Widget::handleTouch(TouchPhase phase, Touch* touch) {
    const Vec2 p = touch->location();
    switch (phase) {
    case TouchPhase::Began:
        m_beganPos = p;
        m_highlighted = true;
        notifyTouch(TouchPhase::Began);
        break;
    case TouchPhase::Moved:
        m_movePos = p;
        // Tested anew on each move, so dragging off the widget drops the highlight and dragging
        // back restores it.
        m_highlighted = hitTest(p);
        notifyTouch(TouchPhase::Moved);
        break;
    case TouchPhase::Ended: {
        m_endPos = p;
        // The release point isn't tested: the last Began or Moved decides. Began, Moved outside,
        // Ended gives Cancelled and no click. The result is kept in a local because the flag is
        // cleared before the click listener runs.
        const bool ended = m_highlighted;
        notifyTouch(ended ? TouchPhase::Ended : TouchPhase::Cancelled);
        m_highlighted = false;
        if (ended && m_clickListener) {
            auto fn = m_clickListener;
            fn(this);
        }
        onReleased(ended);
        break;
    }
    case TouchPhase::Cancelled:
        m_endPos = p;
        notifyTouch(TouchPhase::Cancelled);
        m_highlighted = false;
        onReleased(false);
        break;
    }
}

// ---------------------------------------------------------------- clone

Widget* Widget::createCloneInstance() { return Widget::create(); }

void Widget::copySpecialProperties(const Widget* from) {
    // Goes through the setter so that noteWidgetTouch also runs for the copy. The listeners aren't
    // copied here.
    setTouchEnabled(from->m_touchEnabled);
    m_enabled = from->m_enabled;
    m_bright = from->m_bright;
    m_swallow = from->m_swallow;
}

Widget* Widget::clone() {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copyNodeProperties(copy, this);
    copy->copySpecialProperties(this);
    Node* source = cloneChildrenSource();
    // The qualified call uses Node's own child list even where a subclass overrides getChildren().
    for (Node* child : source->Node::getChildren()) {
        if (Node* c = cloneNode(child)) copy->addChild(c);
    }
    return copy;
}

void Widget::copyNodeProperties(Node* to, const Node* from) {
    to->setTag(from->getTag());
    to->setName(from->getName());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setContentSize(from->getContentSize());
    to->setIgnoreAnchorForPosition(from->isIgnoreAnchorForPosition());
    to->setPosition(from->getPosition());
    to->setRotation(from->getRotation());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setVisible(from->isVisible());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
}

Node* Widget::cloneNode(Node* source) {
    if (!source) return nullptr;
    // Widgets go back through clone(), which picks their type and copies their own properties as
    // well as the node ones.
    if (auto* w = dynamic_cast<Widget*>(source)) return w->clone();
    Node* copy = NodeCloner::copyOf(source);
    // A node that can't be copied is left out together with its whole subtree.
    if (!copy) {
        log("Widget::clone: a child of kind '%s' cannot be copied; skipped", source->drawKind());
        return nullptr;
    }
    copyNodeProperties(copy, source);
    for (Node* child : source->Node::getChildren()) {
        if (Node* c = cloneNode(child)) copy->addChild(c);
    }
    return copy;
}

}  // namespace eng::ui
