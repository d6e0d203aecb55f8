// Widget kinds: listener order, check boxes, hit tests through transforms, states, sizes, loading
// bars, image views, scroll views and clone().
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "engine/ui/UiTestScene.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace eng;
using uitest::Events;

namespace {

// Builds widgets in a running scene, sends them touches in design coordinates or sets them
// directly, and checks their state and the order of the events they report. place() from the base
// fixture puts a widget's lower-left corner at a given point and records its touches and clicks in
// the shared events list. Touches are followed by a frame before their effects are checked. Cases
// that only read sizes or properties leave the widget outside the scene.
class WidgetTest : public uitest::UiScene {};

TEST_F(WidgetTest, CheckBoxTogglesAfterTouchAndClickThenTellsItsSelectListener) {
    auto* box = place(ui::CheckBox::create(), "box", 0, 0, 50, 50);
    scene->addChild(box);
    box->setSelectListener([&](Ref* sender, bool on) {
        EXPECT_EQ(sender, box);
        // Written to the same list as touches and clicks, so the comparison below also fixes the
        // order: ended, click, then selected.
        events.push_back(on ? "box:selected" : "box:unselected");
    });
    frame();
    host::tap(1, 25, 25);
    frame();
    EXPECT_TRUE(box->isSelected());
    host::tap(1, 25, 25);
    frame();
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (Events{"box:began", "box:ended", "box:click", "box:selected", "box:began", "box:ended",
                              "box:click", "box:unselected"}));

    // A cancelled release does not toggle; setSelected from code calls nobody.
    events.clear();
    // The press starts on the box but moves far outside and is released there, so the widget
    // reports cancelled in place of ended and no click follows.
    down(1, 25, 25);
    move(1, 400, 400);
    up(1, 400, 400);
    // Two taps left the box unselected, so this is a real change and still must not reach the
    // listener.
    box->setSelected(true);
    frame();
    EXPECT_EQ(events, (Events{"box:began", "box:moved", "box:cancelled"}));
}

TEST_F(WidgetTest, HitTestGoesThroughTheInverseWorldTransform) {
    // A 100 x 50 widget, anchor (0.5, 0.5), in a parent at (500, 300) rotated 90 degrees clockwise
    // and scaled 2: it covers design x 450-550, y 200-400 (unrotated it would span x 400-600).
    Node* parent = Node::create();
    parent->setPosition(Vec2{500, 300});
    parent->setRotation(90);
    parent->setScale(2);
    scene->addChild(parent);
    auto* w = ui::Widget::create();
    w->setContentSize(Size{100, 50});
    parent->addChild(w);
    struct Case {
        Vec2 p;
        bool hit;
    } cases[] = {
        {{500, 300}, true}, {{455, 210}, true}, {{545, 390}, true}, {{440, 300}, false},
        {{500, 410}, false}, {{590, 300}, false}, {{500, 190}, false},
    };
    // (455, 210) and (545, 390) hit only if the rotation is applied. (440, 300) and (590, 300) lie
    // in the unrotated span and must miss. The other two misses are just past the ends in y, 10
    // beyond 400 and 10 below 200.
    for (const auto& c : cases) EXPECT_EQ(w->hitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
    // The widget's position is the default and its anchor is the centre, so it sits exactly at the
    // parent's position.
    EXPECT_EQ(w->getWorldPosition(), (Vec2{500, 300}));

    // A zero scale has no inverse, so the point cannot be brought into local coordinates and the
    // test must answer false.
    parent->setScaleX(0);   // singular: nothing hits, not even the old centre
    EXPECT_FALSE(w->hitTest(Vec2{500, 300}));
}

TEST_F(WidgetTest, ClippingAncestorsBoundTheHitArea) {
    auto* outer = ui::ScrollView::create();   // clips by default
    outer->setAnchorPoint(Vec2{0, 0});
    outer->setContentSize(Size{200, 200});
    scene->addChild(outer);
    // Larger than the scroll view on purpose, so that the two clipping areas differ: 200 wide
    // outside, 400 inside.
    auto* inner = place(ui::Panel::create(), "inner", 0, 0, 400, 400);
    outer->addChild(inner);
    auto* w = place(ui::Widget::create(), "w", 0, 0, 400, 400);
    inner->addChild(w);
    // The inner container has the view's size and sits at the origin: local = design.
    EXPECT_TRUE(w->hitTest(Vec2{150, 150}));
    // x 250 is inside w and inner, both 400 wide, but beyond the 200 of the outer view.
    EXPECT_FALSE(w->hitTest(Vec2{250, 150}));   // outside the scroll view
    // With both ancestors clipping, a hit has to lie inside both areas; 150 does.
    inner->setClipping(true);
    EXPECT_TRUE(w->hitTest(Vec2{150, 150}));
    // Only the inner panel clips now, and 250 is within its 400.
    outer->setClipping(false);
    EXPECT_TRUE(w->hitTest(Vec2{250, 150}));
}

TEST_F(WidgetTest, DefaultsOfEveryKind) {
    struct Case {
        const char* kind;
        ui::Widget* w;
        bool touchEnabled;
    } cases[] = {
        {"widget", ui::Widget::create(), false},     {"panel", ui::Panel::create(), false},
        {"button", ui::Button::create(), true},      {"checkbox", ui::CheckBox::create(), true},
        {"text", ui::Text::create(), false},         {"textAtlas", ui::TextAtlas::create(), false},
        {"imageView", ui::ImageView::create(), false}, {"loadingBar", ui::LoadingBar::create(), false},
        {"scrollView", ui::ScrollView::create(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.w, nullptr);
        EXPECT_STREQ(c.w->drawKind(), c.kind);
        EXPECT_EQ(c.w->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(c.w->isTouchEnabled(), c.touchEnabled);
        EXPECT_TRUE(c.w->isEnabled());
        EXPECT_TRUE(c.w->isBright());
        // Swallowing is on even for kinds that take no touches yet, so once enabled they keep
        // touches from what lies behind them unless told otherwise.
        EXPECT_TRUE(c.w->isSwallowTouches());
        EXPECT_FALSE(c.w->isHighlighted());
    }
}

TEST_F(WidgetTest, ImagesDecideCreationAndSizesButLoadTextureKeepsTheSize) {
    eng::testing::TempDir dir;
    ASSERT_TRUE(eng::testing::writePng(dir.file("img/b.png"), 120, 40));
    // This fixture sets no resource root, so the temporary folder is made the search path for the
    // relative names below.
    Files::shared()->setSearchPaths({dir.path()});

    // The normal image decides whether a button is made at all. The next line shows that a missing
    // second image does not prevent it.
    EXPECT_EQ(ui::Button::create("img/missing.png"), nullptr);
    ui::Button* b = ui::Button::create("img/b.png", "img/missing.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), (Size{120, 40}));
    EXPECT_EQ(b->normalFile(), "img/b.png");

    ui::ImageView* iv = ui::ImageView::create("img/b.png");
    EXPECT_EQ(iv->getContentSize(), (Size{120, 40}));
    // A failed load still changes the view: the new name is kept and the texture is gone, but the
    // size stays.
    EXPECT_FALSE(iv->loadTexture("img/gone.png"));
    EXPECT_EQ(iv->textureFile(), "img/gone.png");
    EXPECT_FALSE(iv->hasTexture());
    EXPECT_EQ(iv->getContentSize(), (Size{120, 40}));
    // A size set by hand must survive a load that succeeds, although the image is 120 x 40.
    iv->setContentSize(Size{10, 10});
    EXPECT_TRUE(iv->loadTexture("img/b.png"));
    EXPECT_EQ(iv->getContentSize(), (Size{10, 10}));

    // A missing image gives a bar of size zero instead of null. Loading an image later does not
    // resize it, so the size has to be set separately.
    ui::LoadingBar* bar = ui::LoadingBar::create("img/gone.png", 30);
    EXPECT_FALSE(bar->hasTexture());
    EXPECT_EQ(bar->getContentSize(), (Size{0, 0}));
    EXPECT_TRUE(bar->loadTexture("img/b.png"));
    EXPECT_EQ(bar->getContentSize(), (Size{0, 0}));
}

TEST_F(WidgetTest, LoadingBarPercentIsClamped) {
    struct Case {
        float in, out;
    } cases[] = {{-5, 0}, {0, 0}, {37.25f, 37.25f}, {100, 100}, {150, 100},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 100}};
    auto* bar = ui::LoadingBar::create();
    for (const auto& c : cases) {
        bar->setPercent(c.in);
        EXPECT_EQ(bar->getPercent(), c.out) << c.in;
    }
    // The percentage passed to create obeys the same limit as setPercent.
    EXPECT_EQ(ui::LoadingBar::create("", 250)->getPercent(), 100);
}

TEST_F(WidgetTest, TextSizesFollowTheString) {
    struct Case {
        const char* s;
        float fontSize;
        Size size;
    } cases[] = {
        {"", 20, {0, 20}}, {"1", 40, {20, 40}}, {"abc", 25, {38, 25}}, {"\xE9\x87\x91\xE5\xB8\x81", 30, {30, 30}},
    };
    for (const auto& c : cases) {
        auto* t = ui::Text::create(c.s, "", c.fontSize);
        EXPECT_EQ(t->getContentSize(), c.size) << c.s;
    }
    auto* t = ui::Text::create("x");
    // The text looks like a format string and must not be treated as one. Nine characters at the
    // default font size of 20 give 90 x 20.
    t->setString("%02d:%02d");   // any string is kept as given
    EXPECT_EQ(t->getString(), "%02d:%02d");
    EXPECT_EQ(t->getContentSize(), (Size{90, 20}));

    auto* atlas = ui::TextAtlas::create("1234", "img/none.png", 16, 22, "0");
    // The size comes from the cell size alone, so it is right without an image: 4 x 16 = 64.
    EXPECT_FALSE(atlas->hasCharMap());
    EXPECT_EQ(atlas->getContentSize(), (Size{64, 22}));
    // Neither character is a digit, yet both take a cell: 2 x 16 = 32.
    atlas->setString("x/");
    EXPECT_EQ(atlas->getContentSize(), (Size{32, 22}));
}

TEST_F(WidgetTest, ScrollViewChildOperationsActOnTheInnerContainer) {
    auto* sv = ui::ScrollView::create();
    Node* inner = sv->innerContainer();
    ASSERT_NE(inner, nullptr);
    Node* a = Node::create();
    a->setTag(1);
    sv->addChild(a);
    // The arguments after the node are z-order 0 and tag 2.
    sv->addChild(Node::create(), 0, 2);
    EXPECT_EQ(a->getParent(), inner);
    // The scroll view reports its container's children as its own, so the container itself is not
    // counted.
    EXPECT_EQ(sv->getChildrenCount(), 2);
    EXPECT_EQ(sv->getChildren().size(), 2u);
    EXPECT_EQ(sv->getChildByTag(2), inner->getChildren()[1]);
    sv->removeChildByTag(1);
    EXPECT_EQ(inner->getChildrenCount(), 1);
    sv->removeAllChildren();
    EXPECT_EQ(inner->getChildrenCount(), 0);
    // Removing all children empties the container but must leave it in place, or later additions
    // would have nowhere to go.
    EXPECT_EQ(inner->getParent(), sv);
}

TEST_F(WidgetTest, ScrollViewSizesKeepTheTopEdge) {
    auto* sv = ui::ScrollView::create();
    sv->setContentSize(Size{300, 200});
    EXPECT_EQ(sv->innerContainerSize(), (Size{300, 200}));
    EXPECT_EQ(sv->innerContainerPosition(), (Vec2{0, 0}));

    // Each side of the inner size is the larger of the request and the view. The y position is
    // view height minus inner height, which keeps the tops together: 200 - 500 = -300.
    struct Step {
        Size request;
        Size inner;
        Vec2 pos;
    } steps[] = {
        {{100, 500}, {300, 500}, {0, -300}},    // taller: inner top stays at the view top
        {{100, 800}, {300, 800}, {0, -600}},
        {{400, 100}, {400, 200}, {0, 0}},       // smaller than the view: the view's size
    };
    for (const auto& s : steps) {
        sv->setInnerContainerSize(s.request);
        // The request is kept as given, apart from the size actually used.
        EXPECT_EQ(sv->requestedInnerSize(), s.request);
        EXPECT_EQ(sv->innerContainerSize(), s.inner);
        EXPECT_EQ(sv->innerContainerPosition(), s.pos);
    }
    sv->setInnerContainerSize(Size{300, 600});
    // The inner height stays 600, so y goes from 200 - 600 = -400 to 400 - 600 = -200.
    sv->setContentSize(Size{300, 400});   // the view grows: the inner top follows the view top
    EXPECT_EQ(sv->innerContainerPosition(), (Vec2{0, -200}));
    // Setting the position from code is not limited to the scroll range; only drags are, as the
    // next test shows.
    sv->setInnerContainerPosition(Vec2{-5, 7});   // taken as given
    EXPECT_EQ(sv->innerContainerPosition(), (Vec2{-5, 7}));
}

TEST_F(WidgetTest, ScrollViewDragMovesTheInnerContainerWithinItsBounds) {
    auto* sv = ui::ScrollView::create();
    sv->setAnchorPoint(Vec2{0, 0});
    sv->setContentSize(Size{300, 200});
    sv->setInnerContainerSize(Size{300, 500});   // starts at y -300; may go up to 0
    sv->setTouchEnabled(true);
    scene->addChild(sv);
    auto* item = place(ui::Button::create(), "item", 0, 400, 100, 100);   // visible at design y 100-200
    // A button swallows touches by default. Turning that off lets the scroll view receive a drag
    // that starts on the item.
    item->setSwallowTouches(false);
    sv->addChild(item);
    frame();

    // Each drag continues from the position the last one left: -300 + 100 = -200, then -200 - 30 =
    // -230. The third would reach 150 and stops at 0; the fourth would reach -650 and stops at
    // -300.
    struct Drag {
        Vec2 from, to;
        float y;
    } drags[] = {
        {{50, 150}, {60, 250}, -200},   // up by 100 (x ignored: vertical)
        {{50, 50}, {50, 20}, -230},
        {{50, 20}, {50, 400}, 0},       // clamped at the top
        {{50, 150}, {50, -500}, -300},  // clamped at the bottom
    };
    for (const auto& d : drags) {
        down(1, d.from.x, d.from.y);
        move(1, d.to.x, d.to.y);
        up(1, d.to.x, d.to.y);
        frame();
        EXPECT_EQ(sv->innerContainerPosition(), (Vec2{0, d.y}));
    }
    // The first drag began on the see-through item: the item was told, then cancelled (moved off).
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "item:began");
}

TEST_F(WidgetTest, CloneCopiesPropertiesAndKindStateButNoListenersOrHighlight) {
    // The tree mixes containers, widgets, plain nodes and nesting, and each part has its own tag
    // so that its copy can be found. Values differ from the defaults, since a property that was
    // not copied would otherwise go unnoticed.
    auto* root = ui::Panel::create();
    root->setClipping(true);
    root->setTag(101);
    root->setName("panel");
    root->setPosition(Vec2{5, 6});
    root->setContentSize(Size{300, 200});
    root->setOpacity(128);
    root->setRotation(30);
    auto* b = place(ui::Button::create(), "btn", 1, 2, 30, 40);
    b->setTag(300);
    b->setZoomScale(-0.1f);
    b->setEnabled(false);
    // Highlight is momentary touch state. It is set here so that the false read from the copy
    // means something.
    b->setHighlighted(true);
    b->setLocalZOrder(4);
    root->addChild(b);
    auto* t = ui::Text::create("gold", "word/arial.ttf", 24);
    t->setTag(200);
    t->setTextColor(Color4B{1, 2, 3, 4});
    b->addChild(t);
    auto* bar = ui::LoadingBar::create("", 42);
    bar->setTag(30);
    root->addChild(bar);
    auto* box = ui::CheckBox::create();
    box->setSelected(true);
    box->setTag(400);
    root->addChild(box);
    // Not a widget, but it must be copied together with the sprite inside it.
    Node* plain = Node::create();
    plain->setTag(7);
    plain->addChild(Sprite::create());
    root->addChild(plain);
    auto* sv = ui::ScrollView::create();
    sv->setTag(500);
    sv->setContentSize(Size{100, 100});
    sv->setInnerContainerSize(Size{100, 300});
    sv->setDirection(ui::ScrollDir::Horizontal);
    sv->addChild(ui::ImageView::create());
    root->addChild(sv);
    root->addChild(Scene::create());   // a kind that is not copied

    // Emptied just before the clone, so that a line found afterwards comes from skipping the
    // scene.
    clearLog();
    ui::Widget* copy = root->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    // clone returns the base type. The casts here and below check that each copy has the class of
    // its original, not just its properties.
    auto* cp = dynamic_cast<ui::Panel*>(copy);
    ASSERT_NE(cp, nullptr);
    EXPECT_TRUE(cp->isClipping());
    EXPECT_EQ(cp->getTag(), 101);
    EXPECT_EQ(cp->getName(), "panel");
    EXPECT_EQ(cp->getPosition(), (Vec2{5, 6}));
    EXPECT_EQ(cp->getOpacity(), 128);
    EXPECT_EQ(cp->getRotation(), 30);
    // Six children were added to root; the button, bar, check box, plain node and scroll view make
    // five.
    EXPECT_EQ(cp->getChildrenCount(), 5);   // the scene was skipped
    ASSERT_FALSE(logLines().empty());

    auto* cb = dynamic_cast<ui::Button*>(cp->getChildByTag(300));
    ASSERT_NE(cb, nullptr);
    EXPECT_NE(cb, b);
    EXPECT_FLOAT_EQ(cb->getZoomScale(), -0.1f);
    EXPECT_FALSE(cb->isEnabled());
    EXPECT_FALSE(cb->isHighlighted());
    EXPECT_EQ(cb->getLocalZOrder(), 4);
    EXPECT_EQ(cb->getContentSize(), (Size{30, 40}));
    auto* ct = dynamic_cast<ui::Text*>(cb->getChildByTag(200));
    ASSERT_NE(ct, nullptr);
    EXPECT_EQ(ct->getString(), "gold");
    EXPECT_EQ(ct->getFontName(), "word/arial.ttf");
    EXPECT_EQ(ct->getTextColor(), (Color4B{1, 2, 3, 4}));
    EXPECT_EQ(dynamic_cast<ui::LoadingBar*>(cp->getChildByTag(30))->getPercent(), 42);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(cp->getChildByTag(400))->isSelected());
    Node* cplain = cp->getChildByTag(7);
    ASSERT_NE(cplain, nullptr);
    ASSERT_EQ(cplain->getChildrenCount(), 1);
    EXPECT_NE(dynamic_cast<Sprite*>(cplain->getChildren()[0]), nullptr);
    auto* csv = dynamic_cast<ui::ScrollView*>(cp->getChildByTag(500));
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->getDirection(), ui::ScrollDir::Horizontal);
    EXPECT_EQ(csv->innerContainerSize(), (Size{100, 300}));
    // Both should be at y 100 - 300 = -200. Comparing with the original also catches a copy that
    // set its sizes but lost the scroll position.
    EXPECT_EQ(csv->innerContainerPosition(), sv->innerContainerPosition());
    // The original's one child must not be doubled, and the container must not have been copied
    // into itself as another child.
    EXPECT_EQ(csv->getChildrenCount(), 1);
    EXPECT_EQ(csv->innerContainer()->getChildrenCount(), 1);

    // Listeners are not copied: a tap on the copy reaches nobody's recorder.
    scene->addChild(cp);
    // The copy took over the 30 degree rotation; without it the button's design rectangle can be
    // worked out by adding.
    cp->setRotation(0);
    cp->setPosition(Vec2{512, 288});   // lower-left corner (362, 188): the button spans (363-393, 190-230)
    // The copy is disabled like its original and would not react to the tap.
    cb->setEnabled(true);
    frame();
    host::tap(1, 375, 200);
    frame();
    // Proves that the tap did reach the copied button, so the empty list below means it has no
    // listeners and not that the touch missed.
    EXPECT_EQ(cb->touchEndPos(), (Vec2{375, 200}));
    EXPECT_TRUE(events.empty());
}

}  // namespace
