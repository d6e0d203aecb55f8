// Touch and key dispatch: top-most first, swallowing, claims and their follow-up phases, refusals,
// several fingers, listeners next to widgets, keys, fades and scene changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "eng/FadeTransition.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "engine/ui/UiTestScene.h"

using namespace eng;
using uitest::Events;

namespace {

// Sends touches and keys through the host and compares the exact order of the callbacks that
// widgets and listeners push into events. Input is queued first and delivered by a later frame, so
// tests call frame() before they look at events, and also after building a tree. A began walks the
// receivers from the top down and settles who claims the finger; the later phases follow those
// claims by touch id. Table-driven tests reuse one scene and empty it between cases.
class InputTest : public uitest::UiScene {};

TEST_F(InputTest, TopMostReceiverFirstAndSwallowStopsTheWalk) {
    // The buttons cover 100-200 and 150-250 on both axes, so a tap at (175, 175) lies in both.
    // Without swallowing, a phase visits both buttons before the next phase starts, and top's
    // click comes straight after its own ended, before low hears of the release.
    struct Case {
        const char* name;
        bool topSwallows;
        Events expected;
    } cases[] = {
        {"swallowing top", true, {"top:began", "top:ended", "top:click"}},
        {"see-through top", false, {"top:began", "low:began", "top:ended", "top:click", "low:ended", "low:click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is shared by the cases: widgets left over from the last one would still take
        // part in the walk.
        scene->removeAllChildren();
        events.clear();
        button("low", 100, 100, 100, 100);
        auto* top = button("top", 150, 150, 100, 100);   // added later: drawn above
        top->setSwallowTouches(c.topSwallows);
        frame();
        host::tap(1, 175, 175);
        frame();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(InputTest, DrawOrderDecidesWhoIsOnTop) {
    // Higher z lies above whatever the insertion order; children with z < 0 lie below their parent.
    auto* a = button("a", 0, 0, 200, 200);
    auto* b = button("b", 0, 0, 200, 200);
    a->setLocalZOrder(5);   // a now above b
    auto* under = place(ui::Button::create(), "under", 0, 0, 50, 50);
    b->addChild(under, -1);
    frame();
    // (10, 10) lies inside all three widgets, so the draw order alone decides who gets the tap.
    host::tap(1, 10, 10);
    frame();
    EXPECT_EQ(events, (Events{"a:began", "a:ended", "a:click"}));

    events.clear();
    a->setVisible(false);
    frame();
    host::tap(1, 10, 10);
    frame();
    EXPECT_EQ(events, (Events{"b:began", "b:ended", "b:click"}));   // b swallows before its z<0 child
}

TEST_F(InputTest, ReceiversThatRefuseABegan) {
    // Each setup changes one thing after the button is in place, and the plain case shows that the
    // tap works without it. A scale of 0 leaves the transform without an inverse, so the touch
    // point cannot be brought into the button's own space.
    struct Case {
        const char* name;
        std::function<void(ui::Panel* holder, ui::Button* b)> setup;
        bool clicks;
    } cases[] = {
        {"plain", [](ui::Panel*, ui::Button*) {}, true},
        {"hidden ancestor", [](ui::Panel* p, ui::Button*) { p->setVisible(false); }, false},
        {"hidden itself", [](ui::Panel*, ui::Button* b) { b->setVisible(false); }, false},
        {"disabled", [](ui::Panel*, ui::Button* b) { b->setEnabled(false); }, false},
        {"not touch-enabled", [](ui::Panel*, ui::Button* b) { b->setTouchEnabled(false); }, false},
        {"outside a clipping ancestor", [](ui::Panel* p, ui::Button*) { p->setClipping(true); }, false},
        {"inside a non-clipping ancestor", [](ui::Panel* p, ui::Button*) { p->setClipping(false); }, true},
        {"singular transform", [](ui::Panel*, ui::Button* b) { b->setScale(0); }, false},
        {"removed from the scene", [](ui::Panel*, ui::Button* b) { b->removeFromParent(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        events.clear();
        // The holder covers x 0-100; the button reaches beyond it to x 300.
        auto* holder = panel("holder", 0, 0, 100, 100);
        auto* b = button("b", 0, 0, 300, 100, holder);
        c.setup(holder, b);
        frame();
        // x = 200 is inside the button (0-300) but outside the holder (0-100). The clipping holder
        // therefore refuses the touch, and the same holder without clipping lets it through.
        host::tap(1, 200, 50);
        frame();
        const bool clicked = std::find(events.begin(), events.end(), "b:click") != events.end();
        EXPECT_EQ(clicked, c.clicks);
        // A refused touch must leave no trace at all; a began without a click would also be wrong.
        if (!c.clicks) {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(InputTest, ReleaseIsEndedWhenHighlightedElseCancelled) {
    // The highlight follows the finger. A move to (300, 300) leaves the 100 by 100 button and
    // drops it, so the release arrives as cancelled and without a click; a move back to (60, 60)
    // restores it, giving ended and click. The moved events come in either case, because the claim
    // holds wherever the finger goes.
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 release;
        Events expected;
    } cases[] = {
        {"released inside", {}, {50, 50}, {"b:began", "b:ended", "b:click"}},
        {"released outside", {{300, 300}}, {300, 300}, {"b:began", "b:moved", "b:cancelled"}},
        {"out and back in", {{300, 300}, {60, 60}}, {60, 60}, {"b:began", "b:moved", "b:moved", "b:ended", "b:click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        events.clear();
        auto* b = button("b", 0, 0, 100, 100);
        frame();
        down(1, 50, 50);
        frame();
        EXPECT_TRUE(b->isPressed());
        // Moves and release are queued together and handled in order within one frame, so the
        // release is judged by the highlight the last move left behind.
        for (Vec2 m : c.moves) move(1, m.x, m.y);
        up(1, c.release.x, c.release.y);
        frame();
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(b->isHighlighted());
        EXPECT_FALSE(Input::shared()->isLive(1));
    }
}

TEST_F(InputTest, ClaimedTouchSurvivesDisablingAndHiding) {
    // Being enabled, visible and touch-enabled matters for the began only. Once the button has
    // claimed the finger, the claim alone decides, so the full sequence up to the click still
    // arrives.
    struct Case {
        const char* name;
        std::function<void(ui::Button*)> change;
    } cases[] = {
        {"disabled mid-touch", [](ui::Button* b) { b->setEnabled(false); }},
        {"hidden mid-touch", [](ui::Button* b) { b->setVisible(false); }},
        {"touch switched off mid-touch", [](ui::Button* b) { b->setTouchEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        events.clear();
        auto* b = button("b", 0, 0, 100, 100);
        frame();
        down(1, 50, 50);
        // This frame delivers the began. Without it the change below would come first and the
        // touch would be refused from the start.
        frame();
        c.change(b);
        move(1, 55, 55);
        up(1, 55, 55);
        frame();
        EXPECT_EQ(events, (Events{"b:began", "b:moved", "b:ended", "b:click"}));
    }
}

TEST_F(InputTest, TwoFingersOnTwoWidgetsAtOnce) {
    auto* left = button("left", 0, 0, 100, 100);
    auto* right = button("right", 500, 0, 100, 100);
    frame();
    // The touch id keeps the two claims apart: finger 2 can move and lift while the button under
    // finger 1 stays pressed.
    down(1, 50, 50);
    down(2, 550, 50);
    frame();
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    move(2, 560, 60);
    up(2, 560, 60);
    frame();
    EXPECT_TRUE(left->isPressed());
    EXPECT_FALSE(right->isPressed());
    // Still the point where finger 1 went down; the phases of finger 2 must not write into the
    // left button.
    EXPECT_EQ(left->touchBeganPos(), (Vec2{50, 50}));
    EXPECT_EQ(right->touchEndPos(), (Vec2{560, 60}));
    up(1, 50, 50);
    frame();
    EXPECT_EQ(events, (Events{"left:began", "right:began", "right:moved", "right:ended", "right:click", "left:ended",
                              "left:click"}));
}

TEST_F(InputTest, BeganOnALiveIdCancelsItFirst) {
    button("a", 0, 0, 100, 100);
    button("b", 500, 0, 100, 100);
    frame();
    down(7, 50, 50);
    // Id 7 is still claimed by a at this point. The second began first cancels that claim and then
    // walks the receivers afresh at (550, 50), so the release goes to b alone.
    down(7, 550, 50);   // the host lost the first release
    up(7, 550, 50);
    frame();
    EXPECT_EQ(events, (Events{"a:began", "a:cancelled", "b:began", "b:ended", "b:click"}));
}

TEST_F(InputTest, HostCancelReachesEveryClaimer) {
    auto* b = button("b", 0, 0, 100, 100);
    // With swallowing on, the touch would stop at the button and the listener below would never
    // become a second claimer.
    b->setSwallowTouches(false);
    Node* owner = Node::create();
    scene->addChild(owner, -1);   // below the button
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](Touch*, Event*) { return true; };
    l->onCancelled = [&](Touch*, Event*) { events.push_back("listener:cancelled"); };
    Input::shared()->addTouchListener(l, owner);
    frame();
    down(1, 50, 50);
    // The point lies inside the highlighted button, where a release would end in a click; a cancel
    // gives none.
    host::touch(ui::TouchPhase::Cancelled, 1, 50, 50, true);
    frame();
    EXPECT_EQ(events, (Events{"b:began", "b:cancelled", "listener:cancelled"}));
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(Input::shared()->isLive(1));
}

TEST_F(InputTest, UnclaimedTouchesAreDropped) {
    button("b", 0, 0, 100, 100);
    frame();
    down(1, 500, 500);   // misses
    // The move and the release do land on the button, but only a began can make a claim, and this
    // finger's began hit nothing.
    move(1, 50, 50);
    up(1, 50, 50);
    frame();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Input::shared()->isLive(1));
}

// Touches that are never lifted: ten are live at most; a further finger is dropped with one log
// line (its later phases reach nobody) until one of the ten is lifted or restarted.
TEST_F(InputTest, LiveTouchesAreCappedAtTen) {
    // The ids, the counts and the log text below are written out for ten, so the test stops here
    // if the limit changes.
    ASSERT_EQ(Input::kMaxLiveTouches, 10u);
    Node* owner = Node::create();
    scene->addChild(owner);
    TouchListener* l = TouchListener::create();
    // Returning true claims the touch. An unclaimed touch does not stay live, so without this the
    // limit would never be reached.
    l->onBegan = [&](Touch* t, Event*) {
        events.push_back("began " + std::to_string(t->id()));
        return true;
    };
    l->onMoved = [&](Touch* t, Event*) { events.push_back("moved " + std::to_string(t->id())); };
    l->onEnded = [&](Touch* t, Event*) { events.push_back("ended " + std::to_string(t->id())); };
    l->onCancelled = [&](Touch* t, Event*) { events.push_back("cancelled " + std::to_string(t->id())); };
    Input::shared()->addTouchListener(l, owner);
    frame();
    for (int id = 100; id < 110; ++id) down(id, 10, 10);
    frame();
    EXPECT_EQ(Input::shared()->liveCount(), 10u);
    // The ten began events and earlier log lines go, so what follows shows the effect of the
    // surplus fingers alone.
    events.clear();
    clearLog();

    down(500, 20, 20);   // the eleventh finger
    move(500, 30, 30);
    up(500, 30, 30);
    down(501, 20, 20);
    frame();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Input::shared()->isLive(500));
    EXPECT_EQ(Input::shared()->liveCount(), 10u);
    // Counts whole log lines for one id, so a dropped finger whose move or release logged again
    // would give more than 1.
    const auto dropped = [](int id) {
        return std::count(logLines().begin(), logLines().end(),
                          "Input: touch " + std::to_string(id) + " dropped: 10 touches are already down");
    };
    EXPECT_EQ(dropped(500), 1);
    EXPECT_EQ(dropped(501), 1);
    EXPECT_EQ(logLines().size(), 2u);

    // A Began on a live id restarts it; a lifted finger makes room for a new one.
    down(105, 40, 40);
    // Restarting 105 leaves the count at ten, as the id was already live. Lifting 100 makes nine,
    // 502 brings it back to ten, and 503 is one too many.
    up(100, 10, 10);
    down(502, 50, 50);
    down(503, 50, 50);
    frame();
    EXPECT_EQ(events, (Events{"cancelled 105", "began 105", "ended 100", "began 502"}));
    EXPECT_TRUE(Input::shared()->isLive(502));
    EXPECT_FALSE(Input::shared()->isLive(503));
    EXPECT_EQ(dropped(503), 1);
    EXPECT_EQ(Input::shared()->liveCount(), 10u);
}

// A see-through drag panel over an icon switches swallowing on mid-drag and un-highlights the
// icon: the icon misses the moves and its release comes as a cancel once the panel stops
// swallowing at the end.
TEST_F(InputTest, SwallowSwitchedOnMidDragHidesLaterPhases) {
    auto* icon = button("icon", 0, 0, 100, 100);
    // Added after the icon and as large as the screen, so the strip is asked first; with
    // swallowing off the began passes on and both widgets claim the finger.
    auto* strip = panel("strip", 0, 0, 1024, 576);
    strip->setTouchEnabled(true);
    strip->setSwallowTouches(false);
    strip->setTouchListener([&](Ref*, ui::TouchPhase p) {
        events.push_back(std::string("strip:") + uitest::phaseName(p));
        if (p == ui::TouchPhase::Moved) {
            icon->setHighlighted(false);
            // The flag is read after this callback returns, so the very move that sets it is
            // already kept from the icon.
            strip->setSwallowTouches(true);
        } else if (p == ui::TouchPhase::Ended || p == ui::TouchPhase::Cancelled) {
            // Switched off before the icon's turn comes, so the same release still reaches it. Its
            // highlight went with the first move, hence cancelled and no click.
            strip->setSwallowTouches(false);
        }
    });
    frame();
    down(1, 50, 50);
    move(1, 80, 50);
    move(1, 90, 50);
    up(1, 90, 50);
    frame();
    EXPECT_EQ(events, (Events{"strip:began", "icon:began", "strip:moved", "strip:moved", "strip:ended", "strip:click",
                              "icon:cancelled"}));
}

TEST_F(InputTest, ListenerOfALaterLayerSeesTouchesBeforeLowerButtons) {
    // A listener takes its place in the walk from its owner: the layer is added after the button
    // and so is asked first. Swallowing takes effect only together with a claim, as the declining
    // case shows: its swallow flag is on, yet the button gets the whole touch.
    struct Case {
        const char* name;
        bool swallow;
        bool claims;
        Events expected;
    } cases[] = {
        {"claims and swallows", true, true, {"layer:began", "layer:ended"}},
        {"claims, see-through", false, true, {"layer:began", "b:began", "layer:ended", "b:ended", "b:click"}},
        {"declines", true, false, {"layer:began", "b:began", "b:ended", "b:click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        events.clear();
        button("b", 0, 0, 100, 100);
        Layer* layer = Layer::create();
        scene->addChild(layer);
        TouchListener* l = TouchListener::create();
        l->setSwallow(c.swallow);
        l->onBegan = [&, claims = c.claims](Touch*, Event*) {
            events.push_back("layer:began");
            return claims;
        };
        l->onEnded = [&](Touch*, Event*) { events.push_back("layer:ended"); };
        Input::shared()->addTouchListener(l, layer);
        frame();
        host::tap(1, 50, 50);
        frame();
        EXPECT_EQ(events, c.expected);
        // Done while the layer is still in the scene and therefore alive; the next case's
        // removeAllChildren takes it out.
        Input::shared()->removeAllFor(layer);
    }
}

TEST_F(InputTest, ListenerOfferedOnlyWhenEnabledWithVisibleOwner) {
    // One condition is broken per case. The owner's own flag is not enough: a hidden parent also
    // rules the listener out.
    struct Case {
        const char* name;
        bool enabled;
        bool ownerVisible;
        bool parentVisible;
        bool offered;
    } cases[] = {
        {"eligible", true, true, true, true},
        {"disabled", false, true, true, false},
        {"hidden owner", true, false, true, false},
        {"hidden ancestor", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Node* parent = Node::create();
        Node* owner = Node::create();
        parent->addChild(owner);
        scene->addChild(parent);
        parent->setVisible(c.parentVisible);
        owner->setVisible(c.ownerVisible);
        int began = 0;
        TouchListener* l = TouchListener::create();
        l->setEnabled(c.enabled);
        l->onBegan = [&](Touch* t, Event*) {
            ++began;
            EXPECT_EQ(t->location(), (Vec2{10, 20}));
            return true;
        };
        Input::shared()->addTouchListener(l, owner);
        frame();
        down(3, 10, 20);
        frame();
        EXPECT_EQ(began, c.offered ? 1 : 0);
        // A touch that nobody was offered has no claimer, so it is not live either.
        EXPECT_EQ(Input::shared()->isLive(3), c.offered);
        // The callback refers to began, which ends with this pass of the loop, so the listener has
        // to go first. The release then lifts finger 3 for the next case.
        Input::shared()->remove(l);
        up(3, 10, 20);
        frame();
    }
}

TEST_F(InputTest, ListenerTouchKeepsItsLocations) {
    Node* owner = Node::create();
    scene->addChild(owner);
    std::vector<Vec2> prev;
    TouchListener* l = TouchListener::create();
    l->onBegan = [](Touch*, Event*) { return true; };
    l->onMoved = [&](Touch* t, Event*) {
        prev.push_back(t->previousLocation());
        EXPECT_EQ(t->startLocation(), (Vec2{1, 1}));
    };
    Input::shared()->addTouchListener(l, owner);
    frame();
    down(1, 1, 1);
    move(1, 5, 5);
    move(1, 9, 9);
    frame();
    // All three events are handled in one frame, yet each move sees the position of the event just
    // before it: (1, 1) for the first, (5, 5) for the second.
    EXPECT_EQ(prev, (std::vector<Vec2>{{1, 1}, {5, 5}}));
}

TEST_F(InputTest, CallbackMayRemoveAndFreeItsOwnWidget) {
    auto* b = button("b", 0, 0, 100, 100);
    // Takes the place of the recording click callback, so "click" appears where "b:click" would
    // otherwise stand.
    b->setClickListener([&](Ref* sender) {
        events.push_back("click");
        static_cast<Node*>(sender)->removeFromParent();   // the last reference goes
    });
    frame();
    host::tap(1, 50, 50);
    frame();
    // The second frame runs with the widget already gone, so a pointer to it left behind in the
    // dispatch would be used here.
    frame();
    EXPECT_EQ(events, (Events{"b:began", "b:ended", "click"}));
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(InputTest, ClaimerRemovedFromTheSceneGetsNoMorePhases) {
    auto* b = button("b", 0, 0, 100, 100);
    // The extra reference keeps the button alive after its removal, so the missing phases come
    // from leaving the scene and not from its destruction.
    b->retain();
    frame();
    down(1, 50, 50);
    frame();
    b->removeFromParentAndCleanup(false);
    up(1, 50, 50);
    frame();
    EXPECT_EQ(events, (Events{"b:began"}));
    b->release();
}

TEST_F(InputTest, InputQueuedDuringAFadeIsDropped) {
    Scene* next = Scene::create();
    // Placed by hand instead of through button(), because it belongs to the incoming scene and not
    // to the running one.
    auto* b = place(ui::Button::create(), "b", 0, 0, 100, 100);
    next->addChild(b);
    Director::instance()->replaceScene(FadeTransition::create(1.0, next));
    frame();   // the fade starts
    ASSERT_TRUE(Director::instance()->inTransition());
    host::tap(1, 50, 50);
    frame();
    EXPECT_TRUE(events.empty());
    host::step(60);
    ASSERT_FALSE(Director::instance()->inTransition());
    host::tap(1, 50, 50);
    frame();
    // One tap and not two: the touch from the fade was thrown away, not held back until the new
    // scene was ready.
    EXPECT_EQ(events, (Events{"b:began", "b:ended", "b:click"}));
}

TEST_F(InputTest, SceneChangeDropsClaims) {
    button("b", 0, 0, 100, 100);
    frame();
    down(1, 50, 50);
    frame();
    ASSERT_TRUE(Input::shared()->isLive(1));
    Director::instance()->replaceScene(Scene::create());
    frame();
    // The scene change itself ends the claim, before any release arrives, so the late up finds no
    // claimer.
    EXPECT_FALSE(Input::shared()->isLive(1));
    up(1, 50, 50);
    frame();
    EXPECT_EQ(events, (Events{"b:began"}));
}

// A layer that records its keys.
class KeyLayer : public Layer {
public:
    // The layer is autoreleased, so it has to be added to a parent before the frame's drain frees
    // it. The out list is borrowed and must outlive the layer.
    static KeyLayer* create(std::vector<std::string>* out, const std::string& name) {
        auto* l = new KeyLayer();
        l->init();
        l->m_out = out;
        l->m_name = name;
        l->autorelease();
        return l;
    }
    void onKeyPressed(KeyCode code, Event*) override {
        m_out->push_back(m_name + (code == KeyCode::Back ? ":back" : ":key"));
    }
    // The key code is not recorded: a release of whatever key reads ":up".
    void onKeyReleased(KeyCode, Event*) override { m_out->push_back(m_name + ":up"); }

private:
    std::vector<std::string>* m_out = nullptr;
    std::string m_name;
};

TEST_F(InputTest, BackKeyReachesListenersAndKeyboardLayersTopMostFirst) {
    KeyLayer* low = KeyLayer::create(&events, "low");
    low->setKeyboardEnabled(true);
    KeyLayer* off = KeyLayer::create(&events, "off");   // keyboard not enabled
    Node* top = Node::create();
    top->setVisible(false);   // keys ignore visibility
    scene->addChild(low);
    scene->addChild(off);
    scene->addChild(top);
    KeyListener* l = KeyListener::create();
    l->onPressed = [&](KeyCode code, Event*) { events.push_back(code == KeyCode::Back ? "top:back" : "top:key"); };
    Input::shared()->addKeyListener(l, top);
    frame();
    host::key(KeyCode::Back, true);
    host::key(KeyCode::Back, false);
    frame();
    // The press goes on to low after top's listener has had it. That listener sets no release
    // callback, so the release shows up for low only.
    EXPECT_EQ(events, (Events{"top:back", "low:back", "low:up"}));

    events.clear();
    top->removeFromParent();   // not running: its listener gets nothing
    host::key(KeyCode::Back, true);
    frame();
    EXPECT_EQ(events, (Events{"low:back"}));
}

TEST_F(InputTest, ResetClearsQueueClaimsAndListeners) {
    Node* owner = Node::create();
    scene->addChild(owner);
    TouchListener* l = TouchListener::create();
    l->onBegan = [](Touch*, Event*) { return true; };
    Input::shared()->addTouchListener(l, owner);
    Input::shared()->addTouchListener(l, owner);   // twice: ignored
    EXPECT_EQ(Input::shared()->listenerCount(), 1u);
    frame();
    down(1, 5, 5);
    frame();
    // Left in the queue without a frame(), so that reset finds a waiting event as well as a claim
    // and a listener.
    host::key(KeyCode::Back, true);
    Input::shared()->reset();
    EXPECT_EQ(Input::shared()->listenerCount(), 0u);
    EXPECT_EQ(Input::shared()->queuedCount(), 0u);
    EXPECT_FALSE(Input::shared()->isLive(1));
}

}  // namespace
