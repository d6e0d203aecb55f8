// The loading cover page driven frame by frame over the runtime resource set: its schedule, the
// switch 3 and switch 8 branches, the start and link buttons, the privacy tip, and leaving to the
// head menu (after which the page is gone). The pages and the head menu are reached through a
// recording door, as a headless front end would fill it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "eng/Audio.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Jni.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/LoadingBar.h"
#include "framework/G_File.h"
#include "framework/data/G_GameRun.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/UI_Cover.h"
#include "framework/G_Doors.h"
#include "testing/SceneJson.h"

using namespace Y_Arcade;

namespace {

const char* const kSdk = "com/quillmor/velko/sdk/SdkManager";

// Design points of the cover's widgets in the shipped scene file.
constexpr float kStartX = 512, kStartY = 170;
constexpr float kLinkX = 572, kLinkY = 70;
constexpr float kBoxX = 432, kBoxY = 70;

class CoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        eng::host::configure(cfg);
        G_File::initSearchPath(0);
        G_Music::getShared()->setOpened_EF(true);
        setSwitch(SMS_Charge::SWITCH_LOADING_FADE, 0);   // no loading-panel fade unless a test asks
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(G_UIMgr::getShared());
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
        G_Doors& doors = G_Doors::get();
        doors.preloadPages = [this](int progress) { preloads.push_back({progress, frame()}); };
        doors.showHeadMenu = [this] { menuShown.push_back(frame()); };
    }
    void TearDown() override { eng::host::resetAll(); }

    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }
    static void stepTo(uint64_t f) {
        while (frame() < f) ASSERT_TRUE(eng::host::step(1));
    }
    static void setSwitch(int slot, int value) { SMS_Charge::s_switchesInfo[slot] = value; }
    static void setLanguage(int language) {
        eng::jni::addStandIn(kSdk, "getLanguage", "()I", [language](const std::vector<jint>&) { return language; });
    }

    // Shows the page between frames; returns N, the frame the schedule counts from.
    uint64_t show() {
        cover = UI_Cover::getShared();
        EXPECT_NE(cover, nullptr);
        n = frame();
        cover->setIn(0, true);
        return n;
    }
    int bootPhase() { return G_GameRun::getShared()->m_bootPhase; }
    // Taps at a design point before frame f and runs that frame.
    void tapAt(uint64_t f, float x, float y) {
        stepTo(f - 1);
        eng::host::tap(1, x, y);
        stepTo(f);
    }

    UI_Cover* cover = nullptr;
    uint64_t n = 0;
    std::vector<std::pair<int, uint64_t>> preloads;   // (progress, frame) of each preload through the door
    std::vector<uint64_t> menuShown;                  // frames in which the door showed the head menu
};

TEST_F(CoverTest, LoadsOneStepPerFrameAndReachesPhase3AtProgress9) {
    show();
    ASSERT_NE(cover->getLoadingBar(), nullptr);
    stepTo(n + 1);
    EXPECT_TRUE(cover->isStarted());
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_BEGIN);
    stepTo(n + 2);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
    EXPECT_EQ(cover->getProgress(), 0);
    stepTo(n + 3);
    EXPECT_EQ(cover->getProgress(), 1);
    EXPECT_FLOAT_EQ(cover->getLoadingBar()->getPercent(), 1);

    stepTo(n + 10);
    EXPECT_EQ(cover->getProgress(), 8);
    EXPECT_NE(bootPhase(), 3);
    stepTo(n + 11);
    EXPECT_EQ(cover->getProgress(), 9);
    EXPECT_EQ(bootPhase(), 3);

    // The menu music starts at 12; the pages are built early at 40 and the head menu at 90,
    // before the page leaves.
    stepTo(n + 14);
    EXPECT_EQ(eng::Audio::shared()->record().musicPath, "music/bg_main.mp3");
    stepTo(n + 91);
    EXPECT_EQ(cover->getProgress(), 89);
    EXPECT_EQ(preloads, (std::vector<std::pair<int, uint64_t>>{{40, n + 42}}));
    stepTo(n + 92);
    EXPECT_EQ(preloads, (std::vector<std::pair<int, uint64_t>>{{40, n + 42}, {90, n + 92}}));
    EXPECT_TRUE(menuShown.empty());

    stepTo(n + 102);
    EXPECT_EQ(cover->getProgress(), 100);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
    stepTo(n + 103);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOADED);
    EXPECT_EQ(cover->getProgress(), 100);
}

TEST_F(CoverTest, LeavesToTheHeadMenuAndFreesItself) {
    show();
    stepTo(n + 104);   // 90 -> 91 -> 100 at once (switch 3 off)
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_READY);
    EXPECT_TRUE(cover->isReady());
    stepTo(n + 105);   // 100 -> 101, and leaves (switch 8 off)
    EXPECT_EQ(cover->getProgress(), 200);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_EXITING);
    EXPECT_TRUE(menuShown.empty());

    // The exit clip (0.25 s) ends 13 frames later: the head menu is shown through the door and the
    // page is unregistered and freed with that frame's pool.
    stepTo(n + 117);
    EXPECT_TRUE(menuShown.empty());
    EXPECT_EQ(UI_Cover::peekShared(), cover);
    stepTo(n + 118);
    EXPECT_EQ(menuShown, std::vector<uint64_t>{n + 118});
    EXPECT_EQ(UI_Cover::peekShared(), nullptr);
    for (G_UINode* node : G_UIMgr::getShared()->getShareds()) EXPECT_NE(node, static_cast<G_UINode*>(cover));
}

TEST_F(CoverTest, WithTheNullDoorTheCoverStillLoadsAndLeaves) {
    G_Doors::clear();
    show();
    stepTo(n + 105);
    EXPECT_EQ(cover->getProgress(), 200);
    EXPECT_EQ(bootPhase(), 3);
    stepTo(n + 118);
    EXPECT_EQ(UI_Cover::peekShared(), nullptr);
    EXPECT_TRUE(G_UIMgr::getShared()->getPageLayer()->getChildren().empty());
    EXPECT_TRUE(preloads.empty());
}

struct BranchCase {
    const char* name;
    int switch3, switch8, language;
    int readyFrame;          // relative to N: the frame in which state 100 is handled
    bool leaves;             // leaves in readyFrame, or waits for the start button
    int waitFrame;           // relative to N: state 102 (waiting cases)
    int loadingOpacity;      // the loading panel's opacity once ready
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class CoverBranchTest : public CoverTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(CoverBranchTest, FollowsSwitches3And8) {
    const BranchCase& c = GetParam();
    setSwitch(3, c.switch3);
    setSwitch(8, c.switch8);
    setLanguage(c.language);
    show();
    ASSERT_NE(cover->getLinkButton(), nullptr);
    ASSERT_NE(cover->getAgreeBox(), nullptr);
    ASSERT_NE(cover->getStartButton(), nullptr);
    EXPECT_EQ(cover->getLinkButton()->isVisible(), c.switch8 == 1);
    EXPECT_EQ(cover->getAgreeBox()->isVisible(), c.switch8 == 1);
    EXPECT_FALSE(cover->getAgreeBox()->isSelected());
    EXPECT_FALSE(cover->getStartButton()->isVisible());

    const bool fades = c.readyFrame != 105;
    stepTo(n + 104);
    EXPECT_EQ(cover->getCoverState(), fades ? UI_Cover::COVER_FADE_LOADING : UI_Cover::COVER_READY);
    stepTo(n + c.readyFrame - 1);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
    stepTo(n + c.readyFrame);
    EXPECT_EQ(cover->getLoadingPanel()->getOpacity(), c.loadingOpacity);
    if (c.leaves) {
        EXPECT_EQ(cover->getUIState(), G_UINode::UI_EXITING);
        EXPECT_FALSE(cover->getStartButton()->isVisible());
        return;
    }
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_FADE_START);
    EXPECT_TRUE(cover->getStartButton()->isVisible());
    EXPECT_EQ(cover->getStartButton()->getOpacity(), 0);
    stepTo(n + c.waitFrame - 1);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_FADE_START);
    stepTo(n + c.waitFrame);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_WAIT_START);
    EXPECT_EQ(cover->getStartButton()->getOpacity(), 255);
    stepTo(n + c.waitFrame + 50);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);   // waits for the player
}

INSTANTIATE_TEST_SUITE_P(Cover, CoverBranchTest,
                         ::testing::Values(BranchCase{"AllOff", 0, 0, 0, 105, true, 0, 255},
                                           BranchCase{"FadeLanguage0", 1, 0, 0, 129, true, 0, 0},
                                           BranchCase{"NoFadeLanguage2", 1, 0, 2, 105, true, 0, 255},
                                           BranchCase{"Switch3Is2CountsOff", 2, 0, 0, 105, true, 0, 255},
                                           BranchCase{"StartButton", 0, 1, 0, 105, false, 130, 255},
                                           BranchCase{"FadeThenStartButton", 1, 1, 0, 129, false, 154, 0}),
                         [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

TEST_F(CoverTest, StartButtonWorksOnlyWhileWaiting) {
    setSwitch(8, 1);
    show();
    ASSERT_NE(cover->getStartButton(), nullptr);
    cover->getAgreeBox()->setSelected(true);

    // Hidden during loading: the tap reaches nothing.
    tapAt(n + 50, kStartX, kStartY);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
    // Visible and fading in (state 101): pressed and released, but nothing happens.
    const size_t clicksBefore = size_t(eng::Audio::shared()->record().countLines("playEffect music/ef_ui_button.mp3"));
    tapAt(n + 110, kStartX, kStartY);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_FADE_START);
    EXPECT_EQ(size_t(eng::Audio::shared()->record().countLines("playEffect music/ef_ui_button.mp3")), clicksBefore + 1);
    stepTo(n + 140);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
    EXPECT_EQ(cover->getProgress(), 100);

    // While an SDK request is outstanding the page takes no button action.
    SMS_Charge::sms_isDoing = 1;
    tapAt(n + 141, kStartX, kStartY);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
    SMS_Charge::sms_isDoing = 0;

    tapAt(n + 150, kStartX, kStartY);
    EXPECT_EQ(cover->getProgress(), 200);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_EXITING);
    stepTo(n + 163);
    EXPECT_EQ(UI_Cover::peekShared(), nullptr);
    EXPECT_EQ(menuShown.size(), 1u);
}

TEST_F(CoverTest, UntickedAgreementShowsThePrivacyTipAndASecondPressRestartsIt) {
    setSwitch(8, 1);
    show();
    stepTo(n + 130);
    ASSERT_EQ(cover->getCoverState(), UI_Cover::COVER_WAIT_START);

    const uint64_t p = n + 131;
    tapAt(p, kStartX, kStartY);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
    auto* tip = dynamic_cast<eng::Sprite*>(cover->getChildByTag(UI_Cover::kTagTip));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), UI_Cover::kTipZ);
    EXPECT_FLOAT_EQ(tip->getPositionX(), 512);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 288);
    stepTo(p + 10);
    EXPECT_EQ(tip->getOpacity(), 255);   // faded in over 0.2 s

    // Second press during the stay: the same sprite, its sequence started again.
    tapAt(p + 80, kStartX, kStartY);
    EXPECT_EQ(cover->getChildByTag(UI_Cover::kTagTip), tip);
    EXPECT_EQ(tip->runningActionCount(), 1);
    stepTo(p + 130);   // the first sequence would have removed it by p + 110
    EXPECT_EQ(cover->getChildByTag(UI_Cover::kTagTip), tip);
    stepTo(p + 80 + 115);
    EXPECT_EQ(cover->getChildByTag(UI_Cover::kTagTip), nullptr);

    // Ticking the box lets the start button leave.
    tapAt(p + 200, kBoxX, kBoxY);
    EXPECT_TRUE(cover->getAgreeBox()->isSelected());
    tapAt(p + 201, kStartX, kStartY);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(cover->getChildByTag(UI_Cover::kTagTip), nullptr);
}

TEST_F(CoverTest, PrivacyTipIsSkippedWithoutItsImage) {
    setSwitch(8, 1);
    show();
    stepTo(n + 130);
    eng::Files::shared()->setSearchPaths({std::string(TAZZLE_RES_DIR) + "/ui/"});   // no img/tip_privacy.png
    cover->doTouchAction_btn(0);
    EXPECT_EQ(cover->getChildByTag(UI_Cover::kTagTip), nullptr);
    EXPECT_EQ(cover->getUIState(), G_UINode::UI_SHOWN);
}

TEST_F(CoverTest, LinkButtonOpensLink2AtAnyTime) {
    setSwitch(8, 1);
    eng::jni::addStandIn(kSdk, "openUrl", "(I)V", [](const std::vector<jint>&) { return 0; });
    show();
    tapAt(n + 20, kLinkX, kLinkY);   // during loading
    int opened = 0;
    for (const eng::jni::Call& call : eng::jni::calls()) {
        if (call.name == "openUrl") {
            ++opened;
            EXPECT_EQ(call.args, std::vector<jint>{2});
        }
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
}

// A scene file without the loading and start panels (and without clips): the page still loads
// everything, skips the fades, and with switch 8 ends waiting; nothing touches a missing widget.
TEST_F(CoverTest, SceneWithoutWidgetsStillLoads) {
    const std::string dir = eng::Files::shared()->getWritablePath() + "scene/";
    ASSERT_FALSE(eng::testing::SceneJson::screen(false).write(dir + UI_Cover::kSceneFile).empty());
    eng::Files::shared()->addSearchPath(dir, true);
    setSwitch(SMS_Charge::SWITCH_LOADING_FADE, 1);
    setSwitch(SMS_Charge::SWITCH_AGREEMENT, 1);
    show();
    EXPECT_EQ(cover->getLoadingPanel(), nullptr);
    EXPECT_EQ(cover->getLoadingBar(), nullptr);
    EXPECT_EQ(cover->getStartButton(), nullptr);
    EXPECT_EQ(cover->getAgreeBox(), nullptr);
    EXPECT_TRUE(cover->isReady());   // no enter clip
    stepTo(n + 11);
    EXPECT_EQ(bootPhase(), 3);
    stepTo(n + 104);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_READY);
    stepTo(n + 105);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_WAIT_START);
    cover->doTouchAction_btn(0);   // no agreement box to tick: leaves (without a clip, at once)
    EXPECT_EQ(UI_Cover::peekShared(), nullptr);
    eng::host::step(1);
    EXPECT_EQ(menuShown.size(), 1u);
}

}  // namespace
