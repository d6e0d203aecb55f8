// What a player can tap on a running screen: every button and check box shown and enabled in the
// running scene lies with its centre inside the design area and inside every clipping or scrolling
// parent, and a touch at its centre reaches that widget and no other (a touch that began there is
// cancelled again, so nothing is pressed). In a list the player can scroll (a touch-enabled scroll
// view), a button scrolled out of the view must lie where a scroll can bring it: inside the inner
// container along the scroll direction, inside the view across it. A screen that another screen
// covers whole (a page under a popup's backdrop, the head menu under a game's page) is not what
// the player sees: its buttons are left out. A layer that takes touches without swallowing them (a
// strip's drag panel) passes them on and is not counted, and so is a screen that takes no touches
// at the moment (G_UINode::isTouchEnable, or its touch stop shown), or a button scaled to nothing.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Input.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Widget.h"
#include "framework/G_UINode.h"

namespace hosttest {

// The tag path of a node from the scene, e.g. "S/100/101/200/104".
inline std::string tagPath(const eng::Node* n) {
    std::string path;
    for (; n && n->getParent(); n = n->getParent()) path = "/" + std::to_string(n->getTag()) + path;
    return "S" + path;
}

inline bool tapTarget(eng::Node* n) {
    auto* w = dynamic_cast<eng::ui::Widget*>(n);
    if (!w || !(dynamic_cast<eng::ui::Button*>(n) || dynamic_cast<eng::ui::CheckBox*>(n))) return false;
    if (!w->isTouchEnabled() || !n->isVisibleInTree()) return false;
    for (eng::Node* up = n; up; up = up->getParent())
        if (auto* u = dynamic_cast<eng::ui::Widget*>(up); u && !u->isEnabled()) return false;
    return true;
}

inline void collectNodes(eng::Node* n, std::vector<eng::Node*>& out) {
    out.push_back(n);
    for (eng::Node* c : n->getChildren()) collectNodes(c, out);
}

// The screen a node belongs to, or null.
inline const Y_Arcade::G_UINode* screenOf(const eng::Node* n) {
    for (; n; n = n->getParent())
        if (auto* screen = dynamic_cast<const Y_Arcade::G_UINode*>(n)) return screen;
    return nullptr;
}

// Whether a screen holds a shown full-screen layer that takes touches (a popup's backdrop, a game
// page's touch panel): what lies below it is covered.
inline bool hasFullScreenLayer(eng::Node* n) {
    if (auto* w = dynamic_cast<eng::ui::Widget*>(n); w && w->isTouchEnabled() && w->isSwallowTouches() &&
                                                     n->isVisibleInTree() && n->getContentSize().width >= 1024 &&
                                                     n->getContentSize().height >= 576)
        return true;
    for (eng::Node* c : n->getChildren())
        if (hasFullScreenLayer(c)) return true;
    return false;
}

// Whether the widget that took a touch meant for `target` belongs to another screen, one with a
// full-screen layer over the target's screen.
inline bool coveredByAnotherScreen(const eng::Node* target, const eng::Node* taker) {
    const Y_Arcade::G_UINode* over = screenOf(taker);
    return over && over != screenOf(target) && hasFullScreenLayer(const_cast<Y_Arcade::G_UINode*>(over));
}

// The scroll view the player can scroll that holds n, or null.
inline eng::ui::ScrollView* scrollingParent(eng::Node* n) {
    for (eng::Node* up = n->getParent(); up; up = up->getParent())
        if (auto* sv = dynamic_cast<eng::ui::ScrollView*>(up); sv && sv->isTouchEnabled()) return sv;
    return nullptr;
}

// Whether a scroll of sv can bring the design point p into its view (sv's touch area).
inline bool reachableByScroll(eng::ui::ScrollView* sv, eng::Vec2 p) {
    const eng::Vec2 inner = sv->innerContainer()->convertToNodeSpace(p);
    const eng::Vec2 view = sv->convertToNodeSpace(p);
    const eng::Size in = sv->innerContainerSize(), size = sv->getContentSize();
    const bool alongY = sv->getDirection() != eng::ui::ScrollDir::Horizontal;
    const bool alongX = sv->getDirection() != eng::ui::ScrollDir::Vertical;
    const bool x = alongX ? inner.x > 0 && inner.x < in.width : view.x > 0 && view.x < size.width;
    const bool y = alongY ? inner.y > 0 && inner.y < in.height : view.y > 0 && view.y < size.height;
    return x && y;
}

// Checks every tap target of the running scene whose tag path starts with `under` (all when
// empty); the number of targets checked.
inline int expectEveryTapReaches(const std::string& under = "") {
    eng::Scene* scene = eng::Director::instance()->runningScene();
    if (!scene) {
        ADD_FAILURE() << "no running scene";
        return 0;
    }
    std::vector<eng::Node*> nodes;
    collectNodes(scene, nodes);
    int checked = 0;
    for (eng::Node* n : nodes) {
        if (!tapTarget(n) || tagPath(n).compare(0, under.size(), under) != 0) continue;
        // A screen that takes no touches now (entering or leaving behind its touch stop, or waiting
        // for the SDK) shows nothing to tap.
        if (auto* screen = const_cast<Y_Arcade::G_UINode*>(screenOf(n));
            screen && (!screen->isTouchEnable() || (screen->getTouchStop() && screen->getTouchStop()->isVisible())))
            continue;
        auto* w = static_cast<eng::ui::Widget*>(n);
        const std::string where = tagPath(n);
        const eng::Size size = w->getContentSize();
        const eng::Vec2 c = w->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        // A button grown from nothing (scale 0) is not shown yet.
        const eng::Vec2 corner = w->convertToWorldSpace(eng::Vec2(size.width, size.height)) - w->convertToWorldSpace(eng::Vec2(0, 0));
        if (std::fabs(corner.x) < 1 || std::fabs(corner.y) < 1) continue;
        const std::string at = " at (" + std::to_string(int(c.x)) + ", " + std::to_string(int(c.y)) + ")";
        if (eng::ui::ScrollView* sv = scrollingParent(n); sv && !w->hitTest(c)) {
            EXPECT_TRUE(reachableByScroll(sv, c)) << where << at << " lies where no scroll of its list can bring it";
            ++checked;
            continue;
        }
        // Widgets a finger of the run already holds are highlighted before the tap: only what the tap
        // highlights counts.
        std::vector<eng::Node*> held;
        for (eng::Node* o : nodes)
            if (auto* other = dynamic_cast<eng::ui::Widget*>(o); other && other->isHighlighted()) held.push_back(o);
        auto wasHeld = [&held](eng::Node* o) { return std::find(held.begin(), held.end(), o) != held.end(); };
        if (wasHeld(n)) continue;   // a finger of the run holds it: pressed, not to be tried
        eng::Input::shared()->dispatchTouch(eng::ui::TouchPhase::Began, 77, c);
        const bool reached = w->isHighlighted();
        eng::Node* taker = nullptr;
        for (eng::Node* o : nodes)
            if (auto* other = dynamic_cast<eng::ui::Widget*>(o);
                other && other != w && other->isHighlighted() && other->isSwallowTouches() && !wasHeld(o))
                taker = o;
        eng::Input::shared()->dispatchTouch(eng::ui::TouchPhase::Cancelled, 77, c);
        if (!reached) {
            // Covered by another screen: its full-screen layer takes the tap (or holds an earlier one).
            bool covered = taker && coveredByAnotherScreen(n, taker);
            for (eng::Node* o : held)
                if (auto* other = dynamic_cast<eng::ui::Widget*>(o); other && other->isSwallowTouches())
                    covered = covered || coveredByAnotherScreen(n, o);
            if (covered) continue;
        }
        EXPECT_TRUE(c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 576) << where << at << " is off the screen";
        EXPECT_TRUE(w->hitTest(c)) << where << at << " lies outside a clipping or scrolling parent";
        EXPECT_TRUE(reached) << "a tap" << at << " does not reach " << where;
        if (taker)
            ADD_FAILURE() << "a tap at the centre of " << where << " reaches " << tagPath(taker) << " ("
                          << taker->drawKind() << " " << taker->getContentSize().width << "x"
                          << taker->getContentSize().height << ")";
        ++checked;
    }
    return checked;
}

}  // namespace hosttest
