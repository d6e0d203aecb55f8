// The front-end screens the framework reaches through its doors: each builds from its own scene
// file and enters and leaves with its clips; missing widgets are logged and skipped; the level
// selection frees itself once it has left; the red-envelope grant; the doors the front end fills.
// (The head menu, the mode list, the popup frame and the reward display have their own tests.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/ScreenTestEnv.h"
#include "eng/Audio.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/FrontDoors.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Mode.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoGet.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;
using screens_test::ScreenEnv;

namespace {

constexpr int kClipSteps = 13;   // "animation0" / "animation1": 15 frames at 60 fps


bool logged(const std::string& needle) {
    for (const std::string& line : eng::logLines()) {
        if (line.find(needle) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

class FrontServicesTest : public ScreenEnv {
protected:
    void SetUp() override {
        ScreenEnv::SetUp();
        G_Music::getShared()->setOpened_EF(true);
    }
};

TEST_F(FrontServicesTest, EveryScreenBuildsFromItsSceneFileWithItsWidgets) {
    struct Case {
        const char* file;
        G_UINode* (*build)();
        bool pop;
    } cases[] = {
        {"ui14headmenu01.csb", [] { return static_cast<G_UINode*>(UI_Menu::getShared()); }, false},
        {"ui24selectScene1.csb", [] { return static_cast<G_UINode*>(UI_SelectLv::getShared()); }, false},
        {"ui28hongbaoScene.csb", [] { return static_cast<G_UINode*>(Pop_HongbaoGet::getShared()); }, true},
        {"ui09packScene01.csb", [] { return static_cast<G_UINode*>(Pop_GotShow::getShared()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        G_UINode* s = c.build();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s, c.build());   // one singleton
        s->retain();               // the level selection frees itself once it has left
        EXPECT_EQ(s->isPop(), c.pop);
        EXPECT_NE(s->getPanel(), nullptr);
        EXPECT_NE(s->getTouchStop(), nullptr);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
        EXPECT_FALSE(logged(std::string(c.file) + ": widget"));   // no widget missing

        // Enters and leaves with its clips.
        s->setIn(0, true);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_ENTERING);
        eng::host::step(kClipSteps);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_SHOWN);
        s->setOut(true);
        eng::host::step(kClipSteps);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
        s->release();
    }
    for (int i = 0; i < UI_Menu::kButtonCnt; ++i) EXPECT_NE(UI_Menu::getShared()->getButton(i), nullptr) << i;
}

TEST_F(FrontServicesTest, MissingWidgetsAreLoggedAndSkipped) {
    // Every scene file replaced by a bare one: no panel, no touch stop, no widgets.
    eng::testing::TempDir dir;
    std::string bare = eng::Files::shared()->readText(screens_test::fixture("screen_bare.csb"));
    ASSERT_FALSE(bare.empty());
    for (const char* f : {"ui14headmenu01.csb", "ui02mainScene.csb", "ui24selectScene1.csb", "ui28hongbaoScene.csb",
                          "ui09packScene01.csb"}) {
        ASSERT_TRUE(eng::testing::writeFile(dir.file(f), bare));
    }
    eng::Files::shared()->setSearchPaths({dir.path()});

    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getButton(0), nullptr);
    EXPECT_TRUE(logged("ui14headmenu01.csb: widget /100 missing"));
    menu->setIn(0, true);
    eng::host::step(kClipSteps);
    EXPECT_EQ(G_GameRun::getShared()->m_bootPhase, G_GameRun::BOOT_MENU);
    ASSERT_NE(UI_Mode::peekShared(), nullptr);   // the mode list without its list and tabs
    EXPECT_TRUE(UI_Mode::peekShared()->isReady());
    EXPECT_TRUE(logged("ui02mainScene.csb: widget /200 missing"));
    UI_Mode::peekShared()->doTouchAction_btn(1);
    UI_Mode::peekShared()->doTouchAction_mode(4);
    EXPECT_EQ(G_GameRun::getShared()->m_modeIdx, 4);

    UI_SelectLv* page = UI_SelectLv::getShared();
    ASSERT_NE(page, nullptr);
    page->setIn(UI_SelectLv::LV_VIRUS, false);
    EXPECT_TRUE(page->isReady());

    Pop_HongbaoGet* grant = Pop_HongbaoGet::getShared();
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->m_amountText, nullptr);
    int grants = G_GD::getShared()->getBase()->m_hbCount;
    EXPECT_TRUE(grant->checkPopup());
    EXPECT_EQ(G_GD::getShared()->getBase()->m_hbCount, grants + 1);

    Pop_GotShow* show = Pop_GotShow::getShared();
    ASSERT_NE(show, nullptr);
    show->setIn(0x050001F4, false);
    EXPECT_TRUE(show->isReady());
    EXPECT_TRUE(logged("ui09packScene01.csb: widget /206 missing"));
}

TEST_F(FrontServicesTest, LevelSelectionFreesItselfAfterLeavingToTheMenu) {
    UI_SelectLv* page = UI_SelectLv::getShared();
    ASSERT_NE(page, nullptr);
    for (int type : {UI_SelectLv::LV_FRUIT, UI_SelectLv::LV_VIRUS, UI_SelectLv::LV_DIFFERENCES}) {
        page->setIn(type, false);
        EXPECT_EQ(page->getButton(3)->isVisible(), type == UI_SelectLv::LV_VIRUS) << type;
    }
    eng::host::step();
    size_t registered = mgr->getShareds().size();

    const eng::Vec2 back = page->getButton(2)->getWorldPosition();
    eng::host::tap(1, back.x, back.y);
    eng::host::step();
    EXPECT_EQ(page->getUIState(), G_UINode::UI_EXITING);
    eng::host::step(kClipSteps);   // the exit ends: the head menu enters, the page unregisters
    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getUIState(), G_UINode::UI_ENTERING);
    EXPECT_EQ(mgr->getPageLayer()->getChildrenCount(), 2);   // the menu and its mode list
    EXPECT_EQ(mgr->getShareds().size(), registered + 1);     // -1 page, +1 menu, +1 mode list
    eng::host::step();                                  // freed at the drain

    UI_SelectLv* fresh = UI_SelectLv::getShared();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getUIState(), G_UINode::UI_OUT);
}

TEST_F(FrontServicesTest, RedEnvelopeGrantAmounts) {
    struct Case {
        float total;
        int count;
        float cap;
        int r70, r250;
        float amount;
    } cases[] = {
        {0.0f, 0, 6.0f, 0, 100, 0.84f},           // first grant: 0.12 x (6 + e)
        {0.0f, 0, 6.0f, 0, 249, 1.0188f},
        {2.0f, 3, 6.0f, 0, 100, 0.12f},           // 2.0 is not above 2.4: no damping
        {3.0f, 3, 6.0f, 0, 100, 0.108f},          // d = 0.9
        {6.5f, 4, 6.0f, 0, 100, 0.0144f},         // above the cap: d = 0.12 ... 0.396
        {6.5f, 4, 6.0f, 69, 100, 0.04752f},
        {6.5f, 4, 1.0f, 0, 100, 0.01f},           // never below 0.01
        {1.0f, 1, 6.0f, 0, 200, 0.12f * 6.0f},    // k = (3 - 1) x 2 + 2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Pop_HongbaoGet::calcAmount(c.total, c.count, c.cap, c.r70, c.r250), c.amount, 1e-5)
            << c.total << " " << c.count << " " << c.r250;
    }
}

TEST_F(FrontServicesTest, CheckPopupCreditsAndShows) {
    Pop_HongbaoGet* pop = Pop_HongbaoGet::getShared();
    ASSERT_NE(pop, nullptr);
    G_GDBase* base = G_GD::getShared()->getBase();
    EXPECT_EQ(pop->m_capText->getString(), "6");
    base->m_hbCount = 0;   // a first grant
    base->m_hbBalance = base->m_hbTotal = 0;
    EXPECT_TRUE(pop->checkPopup());
    EXPECT_EQ(base->m_hbCount, 1);
    EXPECT_GE(base->m_hbBalance, 0.84f - 1e-5f);
    EXPECT_LE(base->m_hbBalance, 1.0188f + 1e-5f);
    EXPECT_FLOAT_EQ(base->m_hbTotal, base->m_hbBalance);
    char text[16];
    std::snprintf(text, sizeof text, "%0.2f", base->m_hbBalance);
    EXPECT_EQ(pop->m_balanceText->getString(), text);
    EXPECT_EQ(pop->m_amountText->getString(), text);
    EXPECT_TRUE(pop->isShowing());
    EXPECT_TRUE(mgr->hasPop());
}

// The front end's calls that the wiring puts behind the framework's doors.
TEST_F(FrontServicesTest, TheFrontEndsCallsBehindTheScreenDoors) {

    // The back key's question builds the head menu and answers false until it is shown.
    EXPECT_TRUE(mgr->getShareds().empty());
    EXPECT_FALSE(FrontDoors::isHeadMenuTouchable());
    ASSERT_EQ(mgr->getShareds().size(), 1u);
    EXPECT_NE(dynamic_cast<UI_Menu*>(mgr->getShareds()[0]), nullptr);

    // The cover's steps: 40 builds the level selection and the red-envelope popup, 90 the menu.
    FrontDoors::preloadPages(40);
    EXPECT_EQ(mgr->getShareds().size(), 3u);
    FrontDoors::preloadPages(90);
    EXPECT_EQ(mgr->getShareds().size(), 3u);   // the menu was built already

    FrontDoors::showHeadMenu();
    EXPECT_TRUE(UI_Menu::getShared()->isShowing());
    eng::host::step(kClipSteps + 1);
    EXPECT_TRUE(FrontDoors::isHeadMenuTouchable());

    FrontDoors::showRewardCode(int(Pop_GotShow::makeCode(Pop_GotShow::KIND_GOLD, 500)));
    ASSERT_NE(Pop_GotShow::peekShared(), nullptr);
    EXPECT_TRUE(Pop_GotShow::peekShared()->isShowing());
    EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), 0x050001F4);

    const int granted = G_GD::getShared()->getBase()->m_hbCount;
    EXPECT_TRUE(FrontDoors::checkHongbao());
    EXPECT_EQ(G_GD::getShared()->getBase()->m_hbCount, granted + 1);
    EXPECT_TRUE(Pop_HongbaoGet::getShared()->isShowing());
}
