// The popup frame, over every popup built so far: built once and registered, shown on the popup
// layer, entered with its clip, touchable only when fully shown and no SDK request is outstanding,
// closed with its clip (and its analytics where the popup reports closing), kept with its widgets
// until the screen manager goes, freed then.
#include "frontend/popups/PopupFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eng/Files.h"
#include "eng/ui/Button.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoGet.h"
#include "frontend/popups/Pop_ModeUnlock.h"
#include "frontend/popups/Pop_Shop.h"
#include "frontend/popups/PopupTestEnv.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

struct Popup {
    const char* name;
    G_UINode* (*build)();
    G_UINode* (*peek)();
    int code;                  // a show code it is shown with
    bool closeEvent;           // its close button sends (10002, 2)
    std::vector<int> close;    // the tags of its close button under the panel
};

template <class P>
Popup popup(const char* name, int code, bool closeEvent, std::vector<int> close = {300}) {
    return Popup{name, [] { return static_cast<G_UINode*>(P::getShared()); },
                 [] { return static_cast<G_UINode*>(P::peekShared()); }, code, closeEvent, std::move(close)};
}

const Popup kPopups[] = {
    popup<Pop_GotShow>("Pop_GotShow", 0x050001F4, true),
    popup<Pop_HongbaoGet>("Pop_HongbaoGet", 0, false),
    popup<Pop_Gift>("Pop_Gift", Pop_Gift::GIFT_GOLD, true, {101, 301}),
    popup<Pop_Shop>("Pop_Shop", 0, false, {100, 302}),
    popup<Pop_ModeUnlock>("Pop_ModeUnlock", 1, true, {100, 300}),
};

eng::Node* childAt(eng::Node* node, const std::vector<int>& path) {
    for (int tag : path) node = node ? node->getChildByTag(tag) : nullptr;
    return node;
}

int registrations(G_UIMgr* mgr, G_UINode* node) {
    int n = 0;
    for (G_UINode* s : mgr->getShareds()) n += s == node;
    return n;
}

int closeEvents() {
    int n = 0;
    for (const auto& c : eng::jni::calls())
        n += c.name == "firebaseEvents" && c.args == std::vector<jint>{FIREBASE_UI, 2, 0, 0, 0, 0};
    return n;
}

}  // namespace

class PopupFrameTest : public fronttest::FrontEnv {};

TEST_F(PopupFrameTest, EveryPopupFollowsTheFrame) {
    for (const Popup& p : kPopups) {
        SCOPED_TRACE(p.name);
        // Built once, registered once, out and off every layer.
        G_UINode* pop = p.build();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop, p.build());
        EXPECT_EQ(registrations(mgr, pop), 1);
        EXPECT_TRUE(pop->isPop());
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_OUT);
        EXPECT_EQ(pop->getParent(), nullptr);
        auto* close = dynamic_cast<eng::ui::Button*>(childAt(pop->getPanel(), p.close));
        ASSERT_NE(close, nullptr);
        EXPECT_FLOAT_EQ(close->getZoomScale(), -0.1f);
        const eng::Vec2 at = close->getWorldPosition();
        eng::Node* panel = pop->getPanel();

        // Shown: on the popup layer, entering behind its touch blocker, updated every frame.
        pop->setIn(p.code, true);
        EXPECT_EQ(pop->getParent(), mgr->getPopLayer());
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_ENTERING);
        EXPECT_TRUE(pop->getTouchStop()->isVisible());
        EXPECT_TRUE(mgr->hasPop());
        EXPECT_TRUE(pop->isUpdateScheduled());
        EXPECT_EQ(pop->getShowIndex(), p.code);
        eng::host::tap(1, at.x, at.y);   // neither sounds nor acts while entering
        eng::host::step();
        EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 0);
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_ENTERING);
        eng::host::step(kClipSteps - 1);
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_SHOWN);
        EXPECT_FALSE(pop->getTouchStop()->isVisible());
        EXPECT_TRUE(pop->isTouchEnable());

        // Shown again while up: entered in place, never inserted twice; -1 keeps the code.
        pop->setIn(-1, false);
        EXPECT_EQ(mgr->getPopLayer()->getChildrenCount(), 1);
        EXPECT_EQ(pop->getShowIndex(), p.code);

        // Not touchable while an SDK request is outstanding.
        SMS_Charge::sms_isDoing = 1;
        EXPECT_FALSE(pop->isTouchEnable());
        eng::host::tap(1, at.x, at.y);
        eng::host::step();
        EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 0);
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_SHOWN);
        SMS_Charge::sms_isDoing = 0;

        // Closed by its button: the click, the analytics where it reports closing, the exit clip;
        // it counts in hasPop until the clip has ended.
        eng::jni::clearCalls();
        eng::host::tap(1, at.x, at.y);
        eng::host::step();
        EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 1);
        EXPECT_EQ(closeEvents(), p.closeEvent ? 1 : 0);
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
        EXPECT_FALSE(pop->isUpdateScheduled());
        EXPECT_TRUE(mgr->hasPop());
        eng::host::step(kClipSteps - 1);
        EXPECT_TRUE(mgr->hasPop());
        eng::host::step();
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_OUT);
        EXPECT_EQ(pop->getParent(), nullptr);
        EXPECT_FALSE(mgr->hasPop());

        // Kept: still registered, the same node with the same widgets, held by the registry alone.
        eng::host::step();
        EXPECT_EQ(registrations(mgr, pop), 1);
        EXPECT_EQ(pop->refCount(), 1);
        EXPECT_EQ(p.build(), pop);
        EXPECT_EQ(pop->getPanel(), panel);
        G_Music::getShared()->update(1.0f);   // the click may sound again
        eng::Audio::shared()->clearRecord();
    }

    // A popup shown later draws above the earlier one.
    G_UINode* first = kPopups[1].build();
    G_UINode* second = kPopups[0].build();
    first->setIn(0, false);
    second->setIn(kPopups[0].code, false);
    const auto& layer = mgr->getPopLayer()->getChildren();
    ASSERT_EQ(layer.size(), 2u);
    EXPECT_EQ(layer.back(), second);

    // Freed with the screen manager, and only then.
    first->setOut(false);
    second->setOut(false);
    eng::host::step();
    for (const Popup& p : kPopups) EXPECT_NE(p.peek(), nullptr) << p.name;
    mgr->removeFromParent();
    eng::host::step();
    for (const Popup& p : kPopups) EXPECT_EQ(p.peek(), nullptr) << p.name;
}

TEST_F(PopupFrameTest, APopupWhoseSceneDoesNotLoadIsNotBuilt) {
    eng::testing::TempDir empty;
    eng::Files::shared()->setSearchPaths({empty.path()});
    for (const Popup& p : kPopups) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.build(), nullptr);
        EXPECT_EQ(p.peek(), nullptr);
    }
    EXPECT_TRUE(mgr->getShareds().empty());
}
