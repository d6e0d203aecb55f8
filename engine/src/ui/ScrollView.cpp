/*
 * A view that shows part of a larger inner panel and moves it by dragging. Child operations are
 * forwarded to that panel, so callers treat the view as the parent while the nodes live one level
 * deeper. The panel is at least as large as the view, and its distance from the view's top edge
 * survives a resize of either. init() must succeed before children are added, as it creates the
 * panel.
 */
#include "eng/ui/ScrollView.h"

#include <algorithm>

#include "eng/ui/Panel.h"

namespace eng::ui {

bool ScrollView::init() {
    if (!Widget::init()) return false;
    m_inner = Panel::create();
    if (!m_inner) return false;
    // This reference is the view's own, besides its place in the child list, and is given back in
    // the destructor. m_inner therefore stays valid even if the panel is removed as a child.
    m_inner->retain();
    // With the anchor at the lower left, the position is the panel's lower-left corner, which the
    // layout and drag sums rely on.
    m_inner->setAnchorPoint(Vec2{0, 0});
    // The qualified call is needed because the view's own addChild would add the panel to itself.
    Node::addChild(m_inner);
    layoutInner(0);
    return true;
}

ScrollView::~ScrollView() {
    if (m_inner) m_inner->release();
}

Node* ScrollView::innerContainer() const { return m_inner; }

Size ScrollView::innerContainerSize() const { return m_inner ? m_inner->getContentSize() : Size{}; }

Vec2 ScrollView::innerContainerPosition() const { return m_inner ? m_inner->getPosition() : Vec2{}; }

void ScrollView::setInnerContainerPosition(Vec2 p) {
    if (m_inner) m_inner->setPosition(p);
}

// Distance from the view's top edge down to the inner container's top edge; kept across resizes.
void ScrollView::layoutInner(float topOffset) {
    if (!m_inner) return;
    const Size view = getContentSize();
    // Each side is stretched on its own: a request of 300 by 150 in a view of 100 by 200 gives 300
    // by 200.
    const Size inner{std::max(m_requested.width, view.width), std::max(m_requested.height, view.height)};
    m_inner->setContentSize(inner);
    // Heights count upward, so the top edge has to be turned into a lower one. With a view height
    // of 200, an inner height of 500 and offset 0, y is -300 and the top edges meet. The
    // horizontal position is kept.
    m_inner->setPosition(Vec2{m_inner->getPosition().x, view.height - topOffset - inner.height});
}

void ScrollView::setInnerContainerSize(Size s) {
    m_requested = s;
    if (!m_inner) return;
    // Measured before the layout changes the panel. View height 200, y -250 and inner height 500
    // give -50, so the panel's top is 50 above the view's. Growing it to 600 then sets y to -350,
    // which keeps those 50.
    const float top = getContentSize().height - (m_inner->getPosition().y + m_inner->getContentSize().height);
    layoutInner(top);
}

void ScrollView::setContentSize(const Size& size) {
    float top = 0;
    // Must be read before the base call changes the view's height. Before init() has made the
    // panel, there is no offset to keep.
    if (m_inner) top = getContentSize().height - (m_inner->getPosition().y + m_inner->getContentSize().height);
    Widget::setContentSize(size);
    layoutInner(top);
}

// ---- child operations act on the inner container

void ScrollView::addChild(Node* child) { m_inner->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { m_inner->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_inner->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The panel is a child of the view itself, so the base class has to remove it; other nodes are
    // looked for inside the panel.
    if (child && child == m_inner)
        Widget::removeChild(child, cleanup);
    else
        m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_inner->removeAllChildrenWithCleanup(cleanup); }
Node* ScrollView::getChildByTag(int tag) { return m_inner->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) { return m_inner->getChildByName(name); }
const std::vector<Node*>& ScrollView::getChildren() { return m_inner->getChildren(); }
ssize_t ScrollView::getChildrenCount() { return m_inner->getChildrenCount(); }

// ---- dragging

void ScrollView::handleTouch(TouchPhase phase, Touch* touch) {
    Widget::handleTouch(phase, touch);
    if (phase != TouchPhase::Moved || !m_inner) return;
    // Both points are converted to the view's own space, so the drag follows the finger when the
    // view is scaled or rotated.
    const Vec2 cur = convertToNodeSpace(touch->location());
    const Vec2 prev = convertToNodeSpace(touch->previousLocation());
    Vec2 delta = cur - prev;
    if (!(delta.x == delta.x) || !(delta.y == delta.y)) return;   // singular transform
    if (m_direction == ScrollDir::Vertical) delta.x = 0;
    if (m_direction == ScrollDir::Horizontal) delta.y = 0;
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    Vec2 p = m_inner->getPosition() + delta;
    // The panel may move only as far as it still covers the view: with a view width of 200 and an
    // inner width of 500, x stays from -300 to 0. The inner min keeps the lower bound from
    // exceeding 0, as clamp requires.
    p.x = std::clamp(p.x, std::min(0.0f, view.width - inner.width), 0.0f);
    p.y = std::clamp(p.y, std::min(0.0f, view.height - inner.height), 0.0f);
    m_inner->setPosition(p);
}

// ---- clone

Widget* ScrollView::createCloneInstance() { return ScrollView::create(); }

// Children added to the view live in the panel, so that is where a clone has to take them from.
Node* ScrollView::cloneChildrenSource() { return m_inner; }

void ScrollView::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    auto* s = dynamic_cast<const ScrollView*>(from);
    if (!s) return;
    m_direction = s->m_direction;
    m_scrollBar = s->m_scrollBar;
    m_bounce = s->m_bounce;
    m_clipping = s->m_clipping;
    // The size asked for is copied besides the actual one, so that a later resize starts from the
    // request and not from a stretched size.
    m_requested = s->m_requested;
    if (m_inner && s->m_inner) {
        m_inner->setContentSize(s->m_inner->getContentSize());
        m_inner->setPosition(s->m_inner->getPosition());
    }
}

}  // namespace eng::ui
