// The level selection: its icon pages for the three level kinds from the mode record, the strip's
// swipes and flicks and its ends, the head buttons, the level start through the round start, and
// the level rewards paid one per idle frame, each once.
#include "frontend/pages/UI_SelectLv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/G_Doors.h"
#include "framework/G_RoundStart.h"
#include "framework/SdkNatives.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"
#include "frontend/pages/LvIconNode.h"
#include "frontend/pages/LvIconPage.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/Pop_LvNext.h"
#include "frontend/popups/Pop_LvRwd.h"
#include "frontend/popups/Pop_LvRwd_Box.h"

using namespace Y_Arcade;
using eng::ui::TouchPhase;
using fronttest::kClipSteps;

namespace {

G_GDMode* modes() { return G_GD::getShared()->getMode(); }
G_GDBase* base() { return G_GD::getShared()->getBase(); }

// The design point of the icon of slot i on the screen page in view.
eng::Vec2 iconAt(int i) { return {140.0f + 186.0f * (i % 5), 388.0f - 200.0f * (i / 5)}; }

}  // namespace

class SelectLvTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        G_GC::getShared()->unload();   // the tables as shipped, 30 level rows each
        G_GC::getShared()->load();
        run->m_eventPopTime = 0;
    }
    void TearDown() override {
        G_Doors::clear();
        PageEnv::TearDown();
    }
    // The page of type t entered and fully shown, with the mode's best stage and claimed count;
    // `settle` steps past the entry's first reward checks.
    UI_SelectLv* enter(int type, int best, int claimed) {
        const int mode = UI_SelectLv::modeOf(type);
        if (mode >= 0) {
            modes()->m_values[mode][G_GDMode::VALUE_STAGE_BEST] = best;
            modes()->m_values[mode][G_GDMode::VALUE_LVRWD_GOT] = claimed;
        }
        UI_SelectLv* page = UI_SelectLv::getShared();
        EXPECT_NE(page, nullptr);
        page->setIn(type, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(page->isReady());
        return page;
    }
    // Finds the icon of level lv among the three icon pages.
    static LvIconNode* icon(UI_SelectLv* page, int lv) {
        for (int k = 0; k < UI_SelectLv::kPageCnt; ++k)
            for (int i = 0; i < LvIconPage::kIconCnt; ++i)
                if (LvIconNode* n = page->getPage(k)->getIcon(i); n && n->getLv() == lv) return n;
        return nullptr;
    }
    static std::vector<int> pageIndexes(UI_SelectLv* page) {
        std::vector<int> out;
        for (int k = 0; k < UI_SelectLv::kPageCnt; ++k) out.push_back(page->getPage(k)->getIndex());
        return out;
    }
    // One touch phase at a design point, taken in the next frame.
    static void put(TouchPhase phase, float x, float y) {
        eng::host::touch(phase, 1, x, y, true);
        eng::host::step();
    }
    void drag(float x0, float x1, int steps) {
        put(TouchPhase::Began, x0, 300);
        for (int s = 1; s <= steps; ++s) {
            put(TouchPhase::Moved, x0 + (x1 - x0) * s / steps, 300);
        }
    }
    void release(float x) {
        put(TouchPhase::Ended, x, 300);
        eng::host::step(60);   // the glide of at most 1024 points ends within 35 frames
    }
    // Closes every popup that shows (the level reward popups included) without their clips.
    void closePopups() {
        for (G_UINode* pop : {static_cast<G_UINode*>(Pop_LvRwd::peekShared()),
                              static_cast<G_UINode*>(Pop_LvNext::peekShared()),
                              static_cast<G_UINode*>(Pop_LvRwd_Box::peekShared())})
            if (pop && pop->isShowing()) pop->setOut(false);
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(SelectLvTest, EachLevelKindShowsItsPagesAndStatesFromTheModeRecord) {
    struct Case {
        int type, mode, best, claimed;
        float ox;
        std::vector<int> pages;
        bool prepareButton;
    };
    const Case cases[] = {
        {UI_SelectLv::LV_FRUIT, 5, 0, 0, 0, {0, 1, 2}, false},
        {UI_SelectLv::LV_VIRUS, 1, 3, 3, 0, {0, 1, 2}, true},
        {UI_SelectLv::LV_DIFFERENCES, 13, 14, 12, 1024, {0, 1, 2}, false},
        {UI_SelectLv::LV_VIRUS, 1, 27, 25, 2048, {0, 1, 2}, true},
        // every level paid: the last screen page, never past it
        {UI_SelectLv::LV_FRUIT, 5, 30, 30, 2048, {0, 1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " best " + std::to_string(c.best));
        UI_SelectLv* page = enter(c.type, c.best, c.claimed);
        EXPECT_EQ(run->m_modeIdx, c.mode);
        EXPECT_EQ(page->getPageCnt(), 3);
        EXPECT_FLOAT_EQ(page->getPageOx(), c.ox);
        EXPECT_EQ(pageIndexes(page), c.pages);
        EXPECT_EQ(page->getButton(UI_SelectLv::BTN_PREPARE)->isVisible(), c.prepareButton);
        // passed, next and locked
        for (int lv : {c.best - 1, c.best, c.best + 1}) {
            LvIconNode* n = icon(page, lv);
            if (lv < 0 || lv >= 30) {
                EXPECT_EQ(n, nullptr);
                continue;
            }
            ASSERT_NE(n, nullptr) << lv;
            const int want = lv < c.best ? LvIconNode::ANI_PASSED : lv == c.best ? LvIconNode::ANI_NEXT : LvIconNode::ANI_LOCKED;
            EXPECT_EQ(n->getStateAni()->animation()->currentIndex(), want) << lv;
            EXPECT_EQ(n->getButton()->isEnabled(), lv <= c.best) << lv;
            EXPECT_EQ(n->getNumberText()->getString(), std::to_string(lv + 1));
        }
        EXPECT_TRUE(icon(page, c.best < 30 ? c.best : 29)->getStateAni()->animation()->isLooping() || c.best >= 30);
        closePopups();
        page->setOut(false);   // dropped: the next getShared() builds a fresh page
        EXPECT_EQ(UI_SelectLv::peekShared(), nullptr);
        eng::host::step();
    }
}

TEST_F(SelectLvTest, IconsShowTheRewardOfTheirLevelAndWhetherItIsPaid) {
    // Virus rows 0 gold 100 (kind 0), 1 diamonds 5 (kind 2); fruit row 1 a chest.
    UI_SelectLv* page = enter(UI_SelectLv::LV_VIRUS, 2, 2);
    LvIconNode* gold = icon(page, 0);
    EXPECT_TRUE(gold->getMoneyPanel()->isVisible());
    EXPECT_FALSE(gold->getUnlockPanel()->isVisible());
    EXPECT_TRUE(gold->getMoneyPaid()->isVisible());
    EXPECT_FALSE(gold->getMoneyText(0)->isVisible());
    page->setOut(false);
    eng::host::step();

    // A kind-1 gold row shows its amount in text B; kind 4 its mode mark; kind 7 no panel.
    auto* rows = G_GC::getShared();
    auto* r2 = static_cast<VirusData*>(rows->get(G_GC::CFG_VIRUS_SNAKE, 2));
    auto* r3 = static_cast<VirusData*>(rows->get(G_GC::CFG_VIRUS_SNAKE, 3));
    auto* r4 = static_cast<VirusData*>(rows->get(G_GC::CFG_VIRUS_SNAKE, 4));
    r2->rewardType = 1, r2->reward = 70;
    r3->rewardType = 4, r3->reward = 1;
    r4->rewardType = 7, r4->reward = 9;
    page = enter(UI_SelectLv::LV_VIRUS, 0, 0);
    LvIconNode* b = icon(page, 2);
    EXPECT_EQ(b->getMoneyAni()->animation()->currentIndex(), 1);
    EXPECT_FALSE(b->getMoneyText(0)->isVisible());
    EXPECT_TRUE(b->getMoneyText(1)->isVisible());
    EXPECT_EQ(b->getMoneyText(1)->getString(), "70");
    EXPECT_FALSE(b->getMoneyPaid()->isVisible());
    LvIconNode* unlock = icon(page, 3);
    EXPECT_TRUE(unlock->getUnlockPanel()->isVisible());
    EXPECT_FALSE(unlock->getUnlockMark(0)->isVisible());
    EXPECT_TRUE(unlock->getUnlockMark(1)->isVisible());
    EXPECT_TRUE(unlock->getUnlockUnpaid()->isVisible());
    LvIconNode* none = icon(page, 4);
    EXPECT_FALSE(none->getMoneyPanel()->isVisible());
    EXPECT_FALSE(none->getUnlockPanel()->isVisible());
    EXPECT_FALSE(none->getChestPanel()->isVisible());
    // The same screen page index twice does not refill the icons.
    none->getNumberText()->setString("mark");
    page->getPage(0)->setIndex(0);
    EXPECT_EQ(none->getNumberText()->getString(), "mark");
}

TEST_F(SelectLvTest, SwipesFlicksAndBothEndsOfTheStrip) {
    struct Case {
        const char* what;
        float startOx;   // claimed count / 10 pages in
        float x0, x1;
        int steps, idle;   // frames held still before the release
        float ox;          // where the glide ends
    };
    const Case cases[] = {
        {"slow drag past half a page turns it", 0, 800, 200, 6, 20, 1024},
        {"slow drag short of half a page springs back", 0, 800, 500, 6, 20, 0},
        {"a short flick turns one page", 0, 600, 560, 2, 0, 1024},
        {"a flick back turns one page back", 1024, 400, 440, 2, 0, 0},
        {"a drag before the first page stops there", 0, 200, 900, 7, 20, 0},
        {"a drag past the last page stops there", 2048, 900, 100, 8, 0, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every level paid up to the page the strip starts on.
        const int lv = int(c.startOx / 1024) * 10;
        UI_SelectLv* page = enter(UI_SelectLv::LV_FRUIT, lv, lv);
        eng::host::step();
        ASSERT_FLOAT_EQ(page->getPageOx(), c.startOx);
        drag(c.x0, c.x1, c.steps);
        EXPECT_EQ(page->getScrollState(), UI_SelectLv::SCROLL_DRAG);
        EXPECT_GE(page->getPageOx(), 0.0f);
        EXPECT_LE(page->getPageOx(), 2048.0f);
        eng::host::step(c.idle);
        release(c.x1);
        EXPECT_EQ(page->getScrollState(), UI_SelectLv::SCROLL_IDLE);
        EXPECT_FLOAT_EQ(page->getPageOx(), c.ox);
        // The icon pages cover the page in view and its neighbours.
        const int inView = int(c.ox / 1024);
        const std::vector<int> idx = pageIndexes(page);
        EXPECT_LE(idx.front(), inView);
        EXPECT_GE(idx.back(), inView);
        page->setOut(false);
        eng::host::step();
    }
}

TEST_F(SelectLvTest, ATapStartsItsLevelAndADragCancelsIt) {
    G_UINode* game = probe(FrontScreens::PAGE_SHOP);   // a probe page stands in for the in-game page
    int asked = -1;
    G_Doors::get().gamePage = [&](int mode) {
        asked = mode;
        return mode == 5 ? game : nullptr;
    };
    // A move of 1 point or less still taps level 0 (the next one).
    UI_SelectLv* page = enter(UI_SelectLv::LV_FRUIT, 0, 0);
    const eng::Vec2 at = iconAt(0);
    run->m_runState = 8;
    const int plays = base()->m_playTimes[0];
    put(TouchPhase::Began, at.x, at.y);
    put(TouchPhase::Moved, at.x + 1, at.y);
    EXPECT_EQ(page->getTouchedIcon(), icon(page, 0));
    put(TouchPhase::Ended, at.x + 1, at.y);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(run->m_modeIdx, 5);
    EXPECT_EQ(run->m_stageIdx, 0);
    EXPECT_EQ(run->m_runState, 0);   // the run is reset
    EXPECT_EQ(base()->m_playTimes[0], plays + 1);
    eng::host::step(kClipSteps + 1);
    EXPECT_EQ(UI_SelectLv::peekShared(), nullptr);   // left and dropped
    EXPECT_EQ(game->getShowIndex(), 0);
    EXPECT_TRUE(game->isShowing());
    game->setOut(false);

    // A move of 2 points cancels the tap (two moves: the second has no icon to un-highlight).
    asked = -1;
    page = enter(UI_SelectLv::LV_FRUIT, 0, 0);
    put(TouchPhase::Began, at.x, at.y);
    put(TouchPhase::Moved, at.x + 2, at.y);
    put(TouchPhase::Moved, at.x + 3, at.y);
    EXPECT_EQ(page->getTouchedIcon(), nullptr);
    EXPECT_FALSE(icon(page, 0)->getButton()->isHighlighted());
    put(TouchPhase::Ended, at.x + 3, at.y);
    EXPECT_EQ(asked, -1);
    eng::host::step(60);
    EXPECT_FLOAT_EQ(page->getPageOx(), 0);
    EXPECT_TRUE(page->isReady());

    // A locked level cannot be tapped.
    eng::host::tap(1, iconAt(1).x, iconAt(1).y);
    eng::host::step();
    EXPECT_EQ(asked, -1);
}

TEST_F(SelectLvTest, ALevelWhoseGameIsNotBuiltIsRefusedWithALogLine) {
    G_Doors::get().gamePage = [](int) -> G_UINode* { return nullptr; };
    UI_SelectLv* page = enter(UI_SelectLv::LV_VIRUS, 2, 2);
    const int plays = base()->m_playTimes[0];
    eng::host::tap(1, iconAt(1).x, iconAt(1).y);
    eng::host::step();
    EXPECT_TRUE(fronttest::logged("round start: mode 1 has no in-game page in this build"));
    EXPECT_EQ(run->m_stageIdx, 1);
    EXPECT_EQ(base()->m_playTimes[0], plays);   // nothing counted
    eng::host::step(kClipSteps + 1);
    EXPECT_TRUE(page->isReady());            // the page stays
}

TEST_F(SelectLvTest, HeadButtons) {
    struct Case {
        int button;
        bool adOffer;
        FrontScreens::SCREEN_ID opens;   // SCREEN_CNT: none of the probes
        int code;
        bool menu;
    };
    const Case cases[] = {
        {UI_SelectLv::BTN_GOLD_PACK, true, FrontScreens::POP_GIFT, 200, false},
        {UI_SelectLv::BTN_DIAMOND_PACK, true, FrontScreens::POP_GIFT, 300, false},
        {UI_SelectLv::BTN_GOLD_PACK, false, FrontScreens::SCREEN_CNT, 0, false},
        {UI_SelectLv::BTN_DIAMOND_PACK, false, FrontScreens::SCREEN_CNT, 0, false},
        {UI_SelectLv::BTN_BACK, true, FrontScreens::PAGE_ACHI, 0, true},   // the menu opens its tab 0
        {UI_SelectLv::BTN_PREPARE, true, FrontScreens::PAGE_PREPARE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + (c.adOffer ? " offers on" : " offers off"));
        UI_SelectLv* page = enter(UI_SelectLv::LV_VIRUS, 1, 1);
        resetProbes();
        run->m_adOffer = c.adOffer;
        const eng::Vec2 at = page->getButton(c.button)->getWorldPosition();
        eng::host::tap(1, at.x, at.y);
        eng::host::step(kClipSteps + 2);
        if (c.menu) {
            ASSERT_NE(UI_Menu::peekShared(), nullptr);
            EXPECT_TRUE(UI_Menu::peekShared()->isShowing());
            UI_Menu::peekShared()->setOut(false);
            EXPECT_EQ(UI_SelectLv::peekShared(), nullptr);
        } else if (c.opens == FrontScreens::PAGE_PREPARE) {
            EXPECT_EQ(enteredProbes(), 1 << FrontScreens::PAGE_PREPARE);
            EXPECT_EQ(run->m_modeIdx, 1);
            EXPECT_EQ(UI_SelectLv::peekShared(), nullptr);
            probe(FrontScreens::PAGE_PREPARE)->setOut(false);
        } else {
            EXPECT_EQ(enteredProbes(), c.opens == FrontScreens::SCREEN_CNT ? 0 : 1 << c.opens);
            if (c.opens != FrontScreens::SCREEN_CNT) { EXPECT_EQ(probe(c.opens)->getShowIndex(), c.code); }
            EXPECT_TRUE(page->isReady());
            page->setOut(false);
        }
        eng::host::step();
    }
}

TEST_F(SelectLvTest, EachRewardKindIsGrantedAndShownOnce) {
    struct Case {
        const char* what;
        int kind, reward, level;
        int gold, diamonds;   // gained
        int unlocked;         // mode unlocked, -1 none, -2 all three (the chest of code 1)
        int rwdCode;          // Pop_LvRwd code, -1 none
        int boxCode;          // Pop_LvRwd_Box code, -1 none
    };
    const Case cases[] = {
        {"gold", 0, 150, 0, 150, 0, -1, 150, -1},
        {"gold shown in text B", 1, 40, 3, 40, 0, -1, 40, -1},
        {"diamonds", 2, 20, 0, 0, 20, -1, 0x10000 + 20, -1},
        {"diamonds shown in text B", 3, 7, 4, 0, 7, -1, 0x10000 + 7, -1},
        {"mode 0", 4, 0, 0, 0, 0, 0, 0x20000, -1},
        {"mode 3", 4, 1, 0, 0, 0, 3, 0x20001, -1},
        {"mode 2", 4, 2, 0, 0, 0, 2, 0x20002, -1},
        {"mode index past the list unlocks nothing", 4, 3, 0, 0, 0, -1, 0x20003, -1},
        {"chest at level 1", 5, 0, 1, 0, 0, -1, -1, 0},
        {"chest at level 2", 5, 0, 2, 0, 0, -2, -1, 1},
        {"chest at another level", 5, 0, 7, 0, 0, -1, -1, 2},
        {"kind 6 counts as paid", 6, 99, 0, 0, 0, -1, -1, -1},
        {"a negative kind counts as paid", -1, 99, 0, 0, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modes()->reset();
        base()->m_money[G_GDBase::MONEY_GOLD] = 300;
        base()->m_money[G_GDBase::MONEY_DIAMOND] = 0;
        auto* row = static_cast<VirusData*>(G_GC::getShared()->get(G_GC::CFG_VIRUS_SNAKE, c.level));
        const VirusData kept = *row;
        row->rewardType = c.kind;
        row->reward = c.reward;
        const bool locked[3] = {modes()->isLocked(0), modes()->isLocked(3), modes()->isLocked(2)};
        ASSERT_TRUE(locked[0] && locked[1] && locked[2]);
        const int itemsBefore = base()->getItem(0) + base()->getItem(1) + base()->getItem(2);
        eng::jni::clearCalls();

        UI_SelectLv* page = enter(UI_SelectLv::LV_VIRUS, c.level + 1, c.level);
        // Paid on the first idle frame, counted and saved before anything shows.
        EXPECT_EQ(modes()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), c.level + 1);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 300 + c.gold);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_DIAMOND), c.diamonds);
        for (int m : {0, 3, 2}) EXPECT_EQ(modes()->isLocked(m), m != c.unlocked && c.unlocked != -2) << m;
        bool reported = false;   // analytics event (4, level) of a virus level reward
        for (const auto& call : eng::jni::calls())
            reported |= call.name == "firebaseEvents" && call.args.size() >= 2 && call.args[0] == 4 && call.args[1] == c.level;
        EXPECT_TRUE(reported);
        Pop_LvRwd* rwd = Pop_LvRwd::peekShared();
        EXPECT_EQ(rwd && rwd->isShowing(), c.rwdCode >= 0);
        if (c.rwdCode >= 0) { EXPECT_EQ(rwd->getShowIndex(), c.rwdCode); }
        Pop_LvRwd_Box* box = Pop_LvRwd_Box::peekShared();
        EXPECT_EQ(box && box->isShowing(), c.boxCode >= 0);
        if (c.boxCode >= 0) { EXPECT_EQ(box->getShowIndex(), c.boxCode); }
        // The icon shows its paid mark without a scroll.
        LvIconNode* n = icon(page, c.level);
        if (c.kind >= 0 && c.kind <= 3) { EXPECT_TRUE(n->getMoneyPaid()->isVisible()); }
        if (c.kind == 5) { EXPECT_TRUE(n->getChestPaid()->isVisible()); }

        // Nothing more: further frames, the popup closed, a stray ad answer, a second entry.
        const int gold = base()->getMoney(G_GDBase::MONEY_GOLD);
        const int diamonds = base()->getMoney(G_GDBase::MONEY_DIAMOND);
        const int items = base()->getItem(0) + base()->getItem(1) + base()->getItem(2);
        closePopups();
        eng::host::step(5);
        sms_playAdsResult(3);
        sms_playAdsResult(3);
        eng::host::step();
        page->setOut(false);
        page = enter(UI_SelectLv::LV_VIRUS, c.level + 1, c.level + 1);
        eng::host::step(3);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold);
        EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_DIAMOND), diamonds);
        EXPECT_EQ(base()->getItem(0) + base()->getItem(1) + base()->getItem(2), items);
        EXPECT_EQ(modes()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), c.level + 1);
        EXPECT_TRUE(!Pop_LvRwd::peekShared() || !Pop_LvRwd::peekShared()->isShowing());
        EXPECT_TRUE(!Pop_LvRwd_Box::peekShared() || !Pop_LvRwd_Box::peekShared()->isShowing());
        if (c.boxCode == 0) { EXPECT_EQ(items, itemsBefore + 3); }
        page->setOut(false);
        eng::host::step();
        *row = kept;
    }
}

TEST_F(SelectLvTest, PendingRewardsArePaidOneAfterAnotherAsEachPopupCloses) {
    // A save from before the claimed count: three levels passed, none paid. Virus rows 0-2 pay
    // gold 100, diamonds 5 and a further row; only money rows are used here.
    auto* rows = G_GC::getShared();
    std::vector<VirusData> kept;
    for (int lv = 0; lv < 3; ++lv) {
        auto* r = static_cast<VirusData*>(rows->get(G_GC::CFG_VIRUS_SNAKE, lv));
        kept.push_back(*r);
        r->rewardType = 0;
        r->reward = 10 * (lv + 1);
    }
    UI_SelectLv* page = enter(UI_SelectLv::LV_VIRUS, 3, 0);
    Pop_LvRwd* pop = Pop_LvRwd::peekShared();
    for (int lv = 0; lv < 3; ++lv) {
        SCOPED_TRACE(lv);
        ASSERT_TRUE(pop && pop->isShowing());
        EXPECT_EQ(pop->getShowIndex(), 10 * (lv + 1));
        EXPECT_EQ(modes()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), lv + 1);
        eng::host::step(10);   // nothing more while the popup shows
        EXPECT_EQ(modes()->getValue(1, G_GDMode::VALUE_LVRWD_GOT), lv + 1);
        pop->setOut(false);
        eng::host::step();
    }
    EXPECT_FALSE(pop->isShowing());
    EXPECT_TRUE(page->isRwdDone());
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 300 + 10 + 20 + 30);
    for (int lv = 0; lv < 3; ++lv) *static_cast<VirusData*>(rows->get(G_GC::CFG_VIRUS_SNAKE, lv)) = kept[lv];
}

TEST_F(SelectLvTest, AnUnpaidLevelOnAnotherPageIsPaidOnceTheStripRestsThere) {
    auto* r = static_cast<FruitLvData*>(G_GC::getShared()->get(G_GC::CFG_FRUIT_LV, 12));
    const FruitLvData kept = *r;
    r->rewardType = 2;
    r->reward = 9;
    modes()->m_values[5][G_GDMode::VALUE_STAGE_BEST] = 13;
    modes()->m_values[5][G_GDMode::VALUE_LVRWD_GOT] = 12;
    UI_SelectLv* page = UI_SelectLv::getShared();
    page->setIn(UI_SelectLv::LV_FRUIT, true);
    EXPECT_FLOAT_EQ(page->getPageOx(), 1024);   // the page of the first unpaid level
    page->setPageOx(0);                          // the player looks at the first page meanwhile
    eng::host::step(kClipSteps + 2);
    EXPECT_EQ(page->getScrollState(), UI_SelectLv::SCROLL_GLIDE);
    EXPECT_EQ(modes()->getValue(5, G_GDMode::VALUE_LVRWD_GOT), 12);
    eng::host::step(40);
    EXPECT_FLOAT_EQ(page->getPageOx(), 1024);
    EXPECT_EQ(modes()->getValue(5, G_GDMode::VALUE_LVRWD_GOT), 13);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_DIAMOND), 9);
    *r = kept;
}

TEST_F(SelectLvTest, LevelsPastTheTableAreCountedButNeverRead) {
    // A best stage beyond the 30 rows (a save from a longer table): no row past the table is read,
    // the claimed count still moves on, and the strip rests on its last page.
    UI_SelectLv* page = enter(UI_SelectLv::LV_DIFFERENCES, 33, 30);
    eng::host::step(10);
    EXPECT_EQ(modes()->getValue(13, G_GDMode::VALUE_LVRWD_GOT), 33);
    EXPECT_TRUE(page->isRwdDone());
    EXPECT_FALSE(fronttest::logged("out of range"));
    EXPECT_TRUE(!Pop_LvRwd::peekShared() || !Pop_LvRwd::peekShared()->isShowing());
    EXPECT_FLOAT_EQ(page->getPageOx(), 2048);
    EXPECT_EQ(page->getScrollState(), UI_SelectLv::SCROLL_IDLE);
    // A type without a table shows 100 levels and pays nothing.
    page->setOut(false);
    eng::host::step();
    page = enter(7, 0, 0);
    EXPECT_EQ(page->getPageCnt(), 10);
    EXPECT_TRUE(page->isRwdDone());
}
