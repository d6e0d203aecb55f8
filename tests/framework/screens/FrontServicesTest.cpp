// The front-end screens and plant-game services the framework calls: each builds from its own
// scene file, enters and leaves with its clips, refuses its buttons while an SDK request is
// outstanding; the head menu's entry sets boot phase 4; the level selection frees itself once it
// has left; the red-envelope grant; the reward display's groups; the plant game's preloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreenTestEnv.h"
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
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_SelectLv.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoGet.h"
#include "plant/data/GameData.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;
using screens_test::ScreenEnv;

namespace {

// A host step lasts 0.02 s, so the 0.25 s clip needs 12.5 steps, rounded up to 13. After 12 steps
// a clip is still running; the head menu entry test relies on that exact edge.
constexpr int kClipSteps = 13;   // "animation0" / "animation1": 15 frames at 60 fps

// Counts over the whole audio record, not since the last call, so a test compares against the
// running total of its clicks.
int clickEffects() { return eng::Audio::shared()->record().countLines("playEffect music/ef_ui_button.mp3"); }

// Plain substring search over all the lines logged so far. Callers put the scene file's name in
// the needle, so that lines from another screen do not match.
bool logged(const std::string& needle) {
    for (const std::string& line : eng::logLines()) {
        if (line.find(needle) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

class FrontServicesTest : public ScreenEnv {
protected:
    // The base set-up has to run first. Effects are then switched on because the button test
    // counts played clicks, and its zero counts would prove nothing with the sound off.
    void SetUp() override {
        ScreenEnv::SetUp();
        G_Music::getShared()->setOpened_EF(true);
    }
};

TEST_F(FrontServicesTest, EveryScreenBuildsFromItsSceneFileWithItsWidgets) {
    struct Case {
        const char* file;
        // Lambdas without captures convert to this plain function pointer. The casts give them one
        // return type, since each getShared() returns its own class.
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
        // Holds the object through the exit clip, so that reading its state afterwards is valid
        // even for a screen that drops itself. The release() at the end of the loop balances it,
        // and s must not be used after that.
        s->retain();               // the level selection frees itself once it has left
        EXPECT_EQ(s->isPop(), c.pop);
        EXPECT_NE(s->getPanel(), nullptr);
        EXPECT_NE(s->getTouchStop(), nullptr);
        EXPECT_EQ(s->getUIState(), G_UINode::UI_OUT);
        // Missing widgets are logged while a screen is being built, so this check is meaningful
        // only after build().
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
    for (const char* f : {"ui14headmenu01.csb", "ui24selectScene1.csb", "ui28hongbaoScene.csb", "ui09packScene01.csb"}) {
        ASSERT_TRUE(eng::testing::writeFile(dir.file(f), bare));
    }
    // Has to precede the first getShared() of each screen: the scene file is read when the
    // singleton is built, and later calls return that same object.
    eng::Files::shared()->setSearchPaths({dir.path()});

    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getButton(0), nullptr);
    EXPECT_TRUE(logged("ui14headmenu01.csb: widget /100 missing"));
    menu->setIn(0, true);
    eng::host::step(kClipSteps);
    // The phase is set by the end of the entry, and that end is reached although no button was
    // found.
    EXPECT_EQ(G_GameRun::getShared()->m_bootPhase, G_GameRun::BOOT_MENU);

    UI_SelectLv* page = UI_SelectLv::getShared();
    ASSERT_NE(page, nullptr);
    // LV_VIRUS is the type that shows button 3, so entering with it takes the path that would
    // touch that absent button. With false there is no clip, and the page is ready at once.
    page->setIn(UI_SelectLv::LV_VIRUS, false);
    EXPECT_TRUE(page->isReady());

    Pop_HongbaoGet* grant = Pop_HongbaoGet::getShared();
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->m_amountText, nullptr);
    int grants = G_GD::getShared()->getBase()->m_hbCount;
    // The grant must be booked even though there is no text to write the amount to.
    EXPECT_TRUE(grant->checkPopup());
    EXPECT_EQ(G_GD::getShared()->getBase()->m_hbCount, grants + 1);

    Pop_GotShow* show = Pop_GotShow::getShared();
    ASSERT_NE(show, nullptr);
    show->setIn(0x050001F4, false);
    EXPECT_TRUE(show->isReady());
    // 206 is the highest group number used in the reward display's table, so this line shows that
    // the lookup went on past the earlier missing groups.
    EXPECT_TRUE(logged("ui09packScene01.csb: widget /206 missing"));
}

TEST_F(FrontServicesTest, HeadMenuEntrySetsBootPhaseFourEveryTime) {
    G_GameRun* run = G_GameRun::getShared();
    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    // Two rounds on the same singleton: the phase is put back before each, so the second round
    // proves that every entry sets it and not just the first one after the build.
    for (int entry = 1; entry <= 2; ++entry) {
        run->m_bootPhase = G_GameRun::BOOT_LOADED;
        menu->setIn(0, true);
        eng::host::step(kClipSteps - 1);
        EXPECT_EQ(run->m_bootPhase, G_GameRun::BOOT_LOADED);   // not before the entry has ended
        eng::host::step();
        EXPECT_EQ(run->m_bootPhase, G_GameRun::BOOT_MENU);
        EXPECT_EQ(menu->getEnterCount(), entry);
        EXPECT_EQ(menu->getShowIndex(), 0);
        // Leaves without a clip, so the next round can enter straight away.
        menu->setOut(false);
    }
}

TEST_F(FrontServicesTest, ButtonsActOnlyWhileTouchable) {
    Pop_HongbaoGet* pop = Pop_HongbaoGet::getShared();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->m_closeBtn, nullptr);
    // One position serves all three taps, so only the popup's state and the request flag differ
    // between them.
    const eng::Vec2 at = pop->m_closeBtn->getWorldPosition();

    pop->setIn(0, true);   // entering: the touch stop swallows, nothing reacts
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(clickEffects(), 0);
    // Together with the step after the tap this makes 14 steps, enough for the 13-step entry clip
    // to end.
    eng::host::step(kClipSteps);
    ASSERT_EQ(pop->getUIState(), G_UINode::UI_SHOWN);

    // A static flag that outlives the popup, so it has to be cleared again. The two checks that
    // follow are EXPECTs, which carry on after a failure, so the reset below is always reached.
    SMS_Charge::sms_isDoing = 1;   // shown, but a request is outstanding
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(clickEffects(), 0);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_SHOWN);

    SMS_Charge::sms_isDoing = 0;
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(clickEffects(), 1);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    eng::host::step(kClipSteps);
    EXPECT_FALSE(mgr->hasPop());
}

TEST_F(FrontServicesTest, LevelSelectionFreesItselfAfterLeavingToTheMenu) {
    UI_SelectLv* page = UI_SelectLv::getShared();
    ASSERT_NE(page, nullptr);
    // The page is entered again for each type without leaving in between, so button 3 has to be
    // hidden again after LV_VIRUS as well as shown for it.
    for (int type : {UI_SelectLv::LV_FRUIT, UI_SelectLv::LV_VIRUS, UI_SelectLv::LV_DIFFERENCES}) {
        page->setIn(type, false);
        EXPECT_EQ(page->getButton(3)->isVisible(), type == UI_SelectLv::LV_VIRUS) << type;
    }
    eng::host::step();
    // Taken while the page is still registered, as the base for the count after the exit.
    size_t registered = mgr->getShareds().size();

    const eng::Vec2 back = page->getButton(2)->getWorldPosition();
    eng::host::tap(1, back.x, back.y);
    eng::host::step();
    EXPECT_EQ(page->getUIState(), G_UINode::UI_EXITING);
    eng::host::step(kClipSteps);   // the exit ends: the head menu enters, the page unregisters
    // If the exit had not brought up the menu, this call would build one in state UI_OUT. The
    // UI_ENTERING check below therefore proves that the page's exit opened it.
    UI_Menu* menu = UI_Menu::getShared();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getUIState(), G_UINode::UI_ENTERING);
    EXPECT_EQ(mgr->getPageLayer()->getChildrenCount(), 1);
    EXPECT_EQ(mgr->getShareds().size(), registered);   // -1 page, +1 menu
    eng::host::step();                                  // freed at the drain

    // From here on the old page pointer is dead. The new object is judged by its state and not by
    // its address, because an allocator may hand out the same address again.
    UI_SelectLv* fresh = UI_SelectLv::getShared();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getUIState(), G_UINode::UI_OUT);
}

TEST_F(FrontServicesTest, RedEnvelopeGrantAmounts) {
    // At cap 6 the expected values factor as 0.12 x k x d, with k = 2 x max(0, 3 - count) + r250 /
    // 100. Count 0 and r250 249 give 0.12 x (6 + 2.49) = 1.0188. d stays 1 up to a total of 2.4,
    // which is 0.4 x the cap. Above the cap it is 0.12 + 0.004 x r70, so r70 = 69 gives 0.396.
    // Both draws are arguments, which keeps the results repeatable.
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
    // Count and sums are zeroed together: the count selects the large first amount, and the zero
    // sums make balance, total and granted amount the same number.
    base->m_hbCount = 0;   // a first grant
    base->m_hbBalance = base->m_hbTotal = 0;
    EXPECT_TRUE(pop->checkPopup());
    EXPECT_EQ(base->m_hbCount, 1);
    // The draw is random, so only its range can be checked. The ends are the first two rows of the
    // amount table, r250 = 100 and 249, with a little room for float rounding.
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

TEST_F(FrontServicesTest, RewardDisplayShowsTheGroupOfTheKind) {
    struct Case {
        // The top byte is the kind and the lower bits the amount: 0x050001F4 is kind 5 with 0x1F4
        // = 500. Only the kind picks the group, and not by equal numbers: kinds 2 and 5 share
        // group 2, kind 6 takes group 5 and kind 8 none.
        int code;
        int group;   // index of the shown group 200 + i; -1 none
    } cases[] = {
        {0x050001F4, 2}, {0x0200001E, 2}, {0x01000012, 1}, {0x00000000, 0}, {0x00514131, 0},
        {0x03000001, 3}, {0x04000102, 4}, {0x06000003, 5}, {0x07000000, 6}, {0x08000000, -1},
    };
    Pop_GotShow* pop = Pop_GotShow::getShared();
    ASSERT_NE(pop, nullptr);
    for (const Case& c : cases) {
        pop->setIn(c.code, false);
        // Every group is checked, not just the expected one, because the popup is reused and the
        // group of the previous code has to be hidden again.
        for (int i = 0; i < Pop_GotShow::kGroupCnt; ++i) {
            ASSERT_NE(pop->getGroup(i), nullptr);
            EXPECT_EQ(pop->getGroup(i)->isVisible(), i == c.group) << std::hex << c.code << " group " << i;
        }
        pop->setOut(false);
    }
    // A code with the top bit set is negative: the previous code is shown again.
    pop->setIn(0x050001F4, false);
    pop->setOut(false);
    pop->setIn(static_cast<int>(0x80000001u), false);
    EXPECT_EQ(pop->getShowIndex(), 0x050001F4);
    EXPECT_TRUE(pop->getGroup(2)->isVisible());
    EXPECT_EQ(Pop_GotShow::makeCode(Pop_GotShow::KIND_GOLD, 500), 0x050001F4u);
    EXPECT_EQ(Pop_GotShow::makeCode(Pop_GotShow::KIND_DIAMOND, 30), 0x0200001Eu);
}

TEST_F(FrontServicesTest, PlantServicesPreloadAndLoad) {
    GameMusic* music = GameMusic::getInstance();
    EXPECT_EQ(music, GameMusic::getInstance());
    music->preloadAll_BGM();
    music->preloadAll_EFF();
    const eng::AudioRecord& rec = eng::Audio::shared()->record();
    // ASSERT, not EXPECT, because the element access below would be undefined on an empty list.
    ASSERT_EQ(rec.preloadedMusic.size(), 1u);
    EXPECT_EQ(rec.preloadedMusic[0], "music/bgmusic.mp3");
    // The count with the first and last names pins the list's length and ends without repeating
    // all 28 entries.
    ASSERT_EQ(rec.preloadedEffects.size(), 28u);
    EXPECT_EQ(rec.preloadedEffects.front(), "music/plant1_lizi1.mp3");
    EXPECT_EQ(rec.preloadedEffects.back(), "music/line_zomb_hit.mp3");

    GameData* data = GameData::getInstance();
    EXPECT_EQ(data, GameData::getInstance());
    data->loadData();   // no plant.sav in the fresh writable folder: the defaults stay
    // The load is called on GameData, but the value is read back through FileData.
    EXPECT_EQ(FileData::getInstance()->getSunShine(), 1000);
}
