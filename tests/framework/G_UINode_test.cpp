// The screen node and the screen manager: show index, the four states with and without clips,
// stacked popups, the page switch, touches while an SDK request is outstanding, and the
// manager's ownership of every screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenTestEnv.h"
#include "eng/Timeline.h"
#include "framework/SMS_Charge.h"

using screens_test::fixture;
using screens_test::ProbeScreen;
using screens_test::ScreenEnv;
using Y_Arcade::G_UINode;

namespace {

bool inLayer(eng::Node* layer, eng::Node* node) {
    const auto& kids = layer->getChildren();
    return std::find(kids.begin(), kids.end(), node) != kids.end();
}

// "animation0" and "animation1" of the fixtures: 15 frames at 60 fps, which end on the 13th step.
constexpr int kClipSteps = 13;

}  // namespace

using UINodeTest = ScreenEnv;

TEST_F(UINodeTest, ShowIndexIsNeverNegativeAndKeptOnNegativeIndex) {
    struct Case {
        int first, second, expected;
    } cases[] = {
        {-5, -5, 0},   // a fresh screen stores 0
        {3, -1, 3},    // -1 keeps the previous index
        {3, 7, 7},
        {0x05000001, -2, 0x05000001},
    };
    for (const Case& c : cases) {
        ProbeScreen* s = ProbeScreen::build(fixture("screen_noanim.csb"), false);
        ASSERT_NE(s, nullptr);
        s->setIn(c.first, false);
        s->setOut(false);
        s->setIn(c.second, true);
        EXPECT_EQ(s->getShowIndex(), c.expected) << c.first << " then " << c.second;
        EXPECT_GE(s->getShowIndex(), 0);
    }
}

TEST_F(UINodeTest, WithoutClipsEnterAndExitAreImmediate) {
    struct Case {
        const char* file;
        bool animated;
    } cases[] = {
        {"screen_noanim.csb", true},   // no "animation0" / "animation1"
        {"screen_full.csb", false},    // clips present but not asked for
        {"screen_bare.csb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProbeScreen* s = ProbeScreen::build(fixture(c.file), false);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
        EXPECT_FALSE(s->isShowing());

        s->setIn(0, c.animated);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_SHOWN);   // before setIn returned
        EXPECT_EQ(s->enterStarts, 1);
        EXPECT_EQ(s->enterEnds, 1);
        EXPECT_TRUE(inLayer(mgr->getPageLayer(), s));
        EXPECT_TRUE(s->isReady());
        EXPECT_TRUE(s->isShowing());
        if (s->getTouchStop()) {
            EXPECT_FALSE(s->getTouchStop()->isVisible());
        }

        // An empty callback is skipped; the screen leaves at once and stays alive.
        s->setOut(std::function<void()>(), c.animated);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
        EXPECT_EQ(s->exitEnds, 1);
        EXPECT_EQ(s->getParent(), nullptr);
        eng::host::step();             // the build's autorelease drains
        EXPECT_EQ(s->refCount(), 1);   // the manager's registry holds it
    }
}

TEST_F(UINodeTest, ScreenWithoutPanelOrTouchStopStillCycles) {
    ProbeScreen* s = ProbeScreen::build(fixture("screen_bare.csb"), false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPanel(), nullptr);
    EXPECT_EQ(s->getTouchStop(), nullptr);
    s->setTouchStop(true);   // nothing to show: no effect, no crash
    s->setIn(0, true);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_ENTERING);
    eng::host::step(kClipSteps);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_SHOWN);
}

TEST_F(UINodeTest, AnimatedEnterAndExitFollowTheClips) {
    ProbeScreen* s = ProbeScreen::build(fixture("screen_full.csb"), false);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getPanel(), nullptr);
    ASSERT_NE(s->getTouchStop(), nullptr);
    EXPECT_FALSE(s->getTimeline()->isPlaying());
    EXPECT_EQ(s->getTimeline()->currentFrame(), 0);

    s->setIn(2, true);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_ENTERING);
    EXPECT_TRUE(s->getTouchStop()->isVisible());
    EXPECT_TRUE(s->isShowing());
    EXPECT_FALSE(s->isTouchEnable());
    eng::host::step(kClipSteps - 1);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_ENTERING);
    EXPECT_GT(s->updates, 0);   // the update runs while entering
    eng::host::step();
    EXPECT_EQ(s->getUIState(), G_UINode::UI_SHOWN);
    EXPECT_EQ(s->enterEnds, 1);
    EXPECT_FALSE(s->getTouchStop()->isVisible());
    EXPECT_TRUE(s->isTouchEnable());

    int calls = 0;
    s->setOut([&] {
        ++calls;
        EXPECT_EQ(s->exitEnds, 0);   // the callback runs before doExitEnd
        EXPECT_TRUE(inLayer(mgr->getPageLayer(), s));
    }, true);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_EXITING);
    EXPECT_TRUE(s->getTouchStop()->isVisible());
    eng::host::step(kClipSteps - 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->isShowing());
    eng::host::step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
    EXPECT_FALSE(inLayer(mgr->getPageLayer(), s));

    // Shown again later: the same node, index and timeline are reused.
    s->setIn(-1, true);
    EXPECT_EQ(s->getShowIndex(), 2);
    eng::host::step(kClipSteps);
    EXPECT_EQ(s->getUIState(), G_UINode::UI_SHOWN);
    EXPECT_EQ(s->enterEnds, 2);
}

TEST_F(UINodeTest, StackedPopupsKeepHasPopUntilBothHaveLeft) {
    ProbeScreen* a = ProbeScreen::build(fixture("popup_full.csb"), true);
    ProbeScreen* b = ProbeScreen::build(fixture("popup_full.csb"), true);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(mgr->hasPop());

    a->setIn(0, true);
    EXPECT_TRUE(mgr->hasPop());   // counts from the moment setIn starts
    eng::host::step(kClipSteps);
    b->setIn(0, true);
    // The later popup is drawn above the earlier one at once.
    const auto& pops = mgr->getPopLayer()->getChildren();
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_EQ(pops[0], a);
    EXPECT_EQ(pops[1], b);
    eng::host::step(kClipSteps);
    EXPECT_EQ(b->getUIState(), G_UINode::UI_SHOWN);
    EXPECT_TRUE(inLayer(mgr->getPopLayer(), a));

    a->setOut(true);
    eng::host::step(3);
    b->setOut(true);
    eng::host::step(kClipSteps - 3);
    EXPECT_EQ(a->getUIState(), G_UINode::UI_OUT);
    EXPECT_TRUE(mgr->hasPop());   // b is still leaving
    eng::host::step(2);
    EXPECT_TRUE(mgr->hasPop());
    eng::host::step();
    EXPECT_EQ(b->getUIState(), G_UINode::UI_OUT);
    EXPECT_FALSE(mgr->hasPop());
    EXPECT_EQ(mgr->getPopLayer()->getChildrenCount(), 0);
}

TEST_F(UINodeTest, ShowingAScreenThatIsInItsLayerDoesNotAddItTwice) {
    ProbeScreen* a = ProbeScreen::build(fixture("popup_full.csb"), true);
    ASSERT_NE(a, nullptr);
    a->setIn(0, true);
    a->setIn(0, true);
    EXPECT_EQ(mgr->getPopLayer()->getChildrenCount(), 1);
    eng::host::step(kClipSteps);
    EXPECT_EQ(a->getUIState(), G_UINode::UI_SHOWN);
}

TEST_F(UINodeTest, PageSwitchHasBothPagesInTheLayerDuringTheCallback) {
    ProbeScreen* oldPage = ProbeScreen::build(fixture("screen_full.csb"), false);
    ProbeScreen* newPage = ProbeScreen::build(fixture("screen_full.csb"), false);
    ASSERT_TRUE(oldPage && newPage);
    oldPage->setIn(0, false);

    bool checked = false;
    oldPage->setOut([&] {
        newPage->setIn(1, true);
        EXPECT_TRUE(inLayer(mgr->getPageLayer(), oldPage));
        EXPECT_TRUE(inLayer(mgr->getPageLayer(), newPage));
        EXPECT_EQ(newPage->getUIState(), G_UINode::UI_ENTERING);
        checked = true;
    }, true);
    eng::host::step(kClipSteps);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(inLayer(mgr->getPageLayer(), oldPage));
    EXPECT_TRUE(inLayer(mgr->getPageLayer(), newPage));
    EXPECT_EQ(mgr->getPageLayer()->getChildrenCount(), 1);
    // The new page's clip started inside the callback and ends on its own schedule.
    eng::host::step(kClipSteps);
    EXPECT_EQ(newPage->getUIState(), G_UINode::UI_SHOWN);
}

TEST_F(UINodeTest, OutstandingRequestBlocksTouchButNotUpdate) {
    ProbeScreen* s = ProbeScreen::build(fixture("screen_noanim.csb"), false);
    ASSERT_NE(s, nullptr);
    s->setIn(0, true);
    ASSERT_TRUE(s->isTouchEnable());

    Y_Arcade::SMS_Charge::sms_isDoing = 1;
    EXPECT_TRUE(s->isReady());
    EXPECT_FALSE(s->isTouchEnable());
    int before = s->updates;
    eng::host::step(3);
    EXPECT_EQ(s->updates, before + 3);
    Y_Arcade::SMS_Charge::sms_isDoing = 0;
    EXPECT_TRUE(s->isTouchEnable());
}

TEST_F(UINodeTest, ScreenThatFailsToLoadIsNotBuilt) {
    for (const char* file : {"missing.csb", "broken.csb"}) {
        size_t registered = mgr->getShareds().size();
        EXPECT_EQ(ProbeScreen::build(fixture(file), false), nullptr) << file;
        EXPECT_EQ(mgr->getShareds().size(), registered);
    }
}

TEST_F(UINodeTest, ManagerRegistryRetainsAndReleases) {
    ProbeScreen* s = ProbeScreen::build(fixture("screen_noanim.csb"), false);
    ASSERT_NE(s, nullptr);
    eng::host::step();   // the autorelease of the build has drained
    EXPECT_EQ(s->refCount(), 1);
    s->retain();
    mgr->addShared(s);   // no duplicate check: a second entry, a second reference
    EXPECT_EQ(s->refCount(), 3);
    mgr->delShared(s);   // every occurrence, one release each
    EXPECT_EQ(s->refCount(), 1);
    EXPECT_TRUE(std::find(mgr->getShareds().begin(), mgr->getShareds().end(), s) == mgr->getShareds().end());
    mgr->delShared(nullptr);
    s->release();
}

TEST_F(UINodeTest, DestroyingTheManagerReleasesEveryScreenAndForgetsItself) {
    struct Gone : ProbeScreen {
        ~Gone() override { ++*counter; }
        int* counter = nullptr;
    };
    int gone = 0;
    ProbeScreen::s_file = fixture("screen_noanim.csb");
    Gone* slotA = nullptr;
    Gone* slotB = nullptr;
    Gone* a = G_UINode::buildShared(slotA);
    Gone* b = G_UINode::buildShared(slotB);
    ASSERT_TRUE(a && b);
    a->counter = b->counter = &gone;
    a->setIn(0, false);   // one screen in its layer, one out
    eng::host::step();

    mgr->removeFromParent();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(Y_Arcade::G_UIMgr::peekShared(), nullptr);
}
