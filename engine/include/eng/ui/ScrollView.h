// A scroll view: a clipping widget whose children live in an inner container.
//
// - addChild, removeChild, removeAllChildren, getChildByTag/ByName, getChildren and
//   getChildrenCount act on the inner container.
// - Inner size = max(requested, view size) per axis; requestedInnerSize() keeps the request. The
//   inner container starts at (0, view h - inner h); a resize of the view or the inner container
//   keeps the top edge; setInnerContainerPosition is taken as given.
// - Clipping is on by default.
// - A drag of a touch the view has claimed (one that began on it, or on a child that does not
//   swallow) moves the inner container along the direction by the finger's movement, clamped to
//   x in [view w - inner w, 0] and y in [view h - inner h, 0]; no inertia, no bounce.
#pragma once
#include "eng/ui/Widget.h"

namespace eng::ui {

class Panel;

enum class ScrollDir { Vertical, Horizontal, Both };

class ScrollView : public Widget {
public:
    ENG_CREATE(ScrollView)
    bool init() override;
    const char* drawKind() const override { return "scrollView"; }

    void setDirection(ScrollDir d) { m_direction = d; }
    ScrollDir getDirection() const { return m_direction; }
    void setScrollBarEnabled(bool on) { m_scrollBar = on; }
    bool isScrollBarEnabled() const { return m_scrollBar; }
    void setBounceEnabled(bool on) { m_bounce = on; }
    bool isBounceEnabled() const { return m_bounce; }
    void setClipping(bool on) { m_clipping = on; }
    bool isClipping() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }

    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    Size requestedInnerSize() const { return m_requested; }
    void setInnerContainerPosition(Vec2 p);
    Vec2 innerContainerPosition() const;
    Node* innerContainer() const;

    void setContentSize(const Size& size) override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) override;
    Node* getChildByName(const std::string& name) override;
    const std::vector<Node*>& getChildren() override;
    ssize_t getChildrenCount() override;

    void handleTouch(TouchPhase phase, Touch* touch) override;

protected:
    ScrollView() = default;
    ~ScrollView() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;
    Node* cloneChildrenSource() override;

private:
    void layoutInner(float oldTop);
    Panel* m_inner = nullptr;   // also a real child; retained here too
    Size m_requested;
    ScrollDir m_direction = ScrollDir::Vertical;
    bool m_scrollBar = true;
    bool m_bounce = false;
    bool m_clipping = true;
};

}  // namespace eng::ui
