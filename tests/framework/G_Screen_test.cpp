// The screen skeleton over the screen node: the singleton built once from the class's scene file
// and registered, nothing registered when the file or the class's own build fails, the default
// life-cycle steps (update from entering to leaving), a run of buttons bound by tag, the typed
// lookup, and a screen that drops itself after leaving so the next getShared() builds anew.
#include "framework/G_Screen.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreenTestEnv.h"
#include "eng/Log.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/SMS_Charge.h"

using namespace Y_Arcade;
using screens_test::ScreenEnv;

namespace {

// A page over the fixture "screen_buttons.csb": buttons 300-302 under the panel, no clips.
class TestPage : public G_Screen<TestPage> {
public:
    static inline std::string kSceneFile = screens_test::fixture("screen_buttons.csb");
    static constexpr bool kIsPop = false;
    static inline bool s_buildOk = true;

    bool initShow() {
        bindButtons(m_panel, 300, 3, m_buttons, [this](int i) { acted.push_back(i); });
        missing = findAs<eng::ui::Text>(m_panel, {300});   // a button, not a text
        return s_buildOk;
    }
    void update(float) override { ++updates; }
    void doExitEnd() override {
        G_Screen::doExitEnd();
        if (dropOnExit) dropAfterExit();
    }

    eng::ui::Button* m_buttons[3] = {};
    eng::ui::Text* missing = reinterpret_cast<eng::ui::Text*>(1);
    std::vector<int> acted;
    int updates = 0;
    bool dropOnExit = false;
};

class ScreenSkeletonTest : public ScreenEnv {};

TEST_F(ScreenSkeletonTest, BuildsOnceRegistersAndForgetsItselfWhenFreed) {
    TestPage* page = TestPage::getShared();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TestPage::getShared(), page);
    EXPECT_EQ(TestPage::peekShared(), page);
    ASSERT_EQ(mgr->getShareds().size(), 1u);
    EXPECT_EQ(mgr->getShareds()[0], page);
    EXPECT_FALSE(page->isPop());
    EXPECT_EQ(page->screenName(), "TestPage");
    EXPECT_EQ(page->missing, nullptr);   // the typed lookup refuses another kind
    for (auto* b : page->m_buttons) EXPECT_NE(b, nullptr);

    TestPage::delShared();
    EXPECT_EQ(TestPage::peekShared(), nullptr);
    EXPECT_TRUE(mgr->getShareds().empty());
}

TEST_F(ScreenSkeletonTest, AFailedBuildRegistersNothing) {
    TestPage::s_buildOk = false;
    EXPECT_EQ(TestPage::getShared(), nullptr);
    EXPECT_TRUE(mgr->getShareds().empty());
    TestPage::s_buildOk = true;
    TestPage::kSceneFile = screens_test::fixture("no_such_file.csb");
    EXPECT_EQ(TestPage::getShared(), nullptr);
    EXPECT_TRUE(mgr->getShareds().empty());
}

TEST_F(ScreenSkeletonTest, UpdatesFromEnteringToLeavingAndButtonsActOnlyWhileTouchable) {
    TestPage* page = TestPage::getShared();
    ASSERT_NE(page, nullptr);
    eng::host::step(2);
    EXPECT_EQ(page->updates, 0);
    page->setIn(0, false);
    eng::host::step(2);
    EXPECT_EQ(page->updates, 2);

    const eng::Vec2 at = page->m_buttons[1]->getWorldPosition();
    SMS_Charge::sms_isDoing = 1;
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_TRUE(page->acted.empty());
    SMS_Charge::sms_isDoing = 0;
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(page->acted, std::vector<int>{1});

    page->setOut(false);
    const int updates = page->updates;
    eng::host::step(2);
    EXPECT_EQ(page->updates, updates);
}

TEST_F(ScreenSkeletonTest, AScreenDroppedAfterLeavingIsBuiltAnew) {
    TestPage* page = TestPage::getShared();
    ASSERT_NE(page, nullptr);
    page->dropOnExit = true;
    page->setIn(0, false);
    page->setOut(false);
    EXPECT_EQ(TestPage::peekShared(), nullptr);
    EXPECT_TRUE(mgr->getShareds().empty());
    eng::host::step();   // freed with the frame's pool
    TestPage* fresh = TestPage::getShared();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->acted.empty());
}

}  // namespace
