// The mode list: its cards from the mode table and the mode-open mask, their lock overlays from the
// mode records, the category tabs, the unlocks by gold and by rewarded ad, and where a card tap
// leads.
#include "frontend/pages/UI_Mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_SelectLv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

// Hands back a pointer into the shared config table, so a write through it changes the row the
// page itself reads; LockedModesWithoutAPurchase relies on that to alter an unlock kind.
ModeData* modeRow(int m) { return static_cast<ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, m)); }
G_GDMode* modes() { return G_GD::getShared()->getMode(); }
G_GDBase* base() { return G_GD::getShared()->getBase(); }

std::string textOf(eng::Node* card, int tag) {
    auto* t = dynamic_cast<eng::ui::Text*>(card->getChildByTag(tag));
    return t ? t->getString() : "<none>";
}

// Builds a mode-open mask from a list of modes.
int maskOf(std::initializer_list<int> open) {
    // Bit m stands for mode m, so {1, 5} gives 2 + 32 = 34. Repeated modes do no harm, as the bits
    // are or-ed. Modes must stay below 31 to keep clear of the sign bit.
    int mask = 0;
    for (int m : open) mask |= 1 << m;
    return mask;
}

}  // namespace

// Shared ground for the mode list tests: it shows the menu with its list, reads the visible cards
// back as mode numbers and plays the ad answer. Tests call the doTouchAction methods directly when
// only the decision matters; the last test goes through real touches.
class ModeListTest : public fronttest::PageEnv {
protected:
    // The base set-up runs first, so the two run values set here are the ones that hold when a
    // test starts. A test that needs the gold road turns m_adOffer off again.
    void SetUp() override {
        PageEnv::SetUp();
        run->m_eventPopTime = 0;   // no online-time popup over the list
        run->m_adOffer = true;     // switch 10's default, as the root tick copies it
    }
    // The head menu with its mode list, both fully shown.
    UI_Mode* enter() {
        // The menu enters with its clip, and the steps let that clip finish before the list must
        // report ready. EXPECT is used because the ASSERT macros return without a value and so
        // cannot stand in a function that returns a pointer.
        UI_Menu* menu = UI_Menu::getShared();
        EXPECT_NE(menu, nullptr);
        menu->setIn(0, true);
        eng::host::step(kClipSteps);
        UI_Mode* list = UI_Mode::peekShared();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(list && list->isReady());
        return list;
    }
    // The modes whose cards show, in list order.
    static std::vector<int> listed(UI_Mode* list) {
        // Closed cards stay children of the list and are merely hidden, so visibility decides what
        // is listed. The mode number comes from the tag, since a card's place among the children
        // follows its sort order.
        std::vector<int> out;
        for (eng::Node* card : list->getList()->getChildren())
            if (card->isVisible()) out.push_back(card->getTag() - UI_Mode::kCardTagBase);
        return out;
    }
    void answerAd(int result) {
        // The answer enters through the native callback; the frame stepped after it lets the page
        // react, so callers can check the result straight away.
        sms_playAdsResult(result);
        eng::host::step();
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(ModeListTest, BuildsOneCardPerRowFromTheTemplate) {
    // The list is fetched without entering the menu, so these checks cover what building the page
    // does before any layout for a category.
    UI_Mode* list = UI_Mode::getShared();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(fronttest::logged("ui02mainScene.csb: widget"));
    EXPECT_FALSE(list->getList()->isScrollBarEnabled());
    EXPECT_FLOAT_EQ(list->m_cardX, 20);
    const int rows = G_GC::getShared()->getCnt(G_GC::CFG_MODE);
    // This must hold before the loop, which uses each row number as a mode number for both the
    // card and its table row.
    ASSERT_EQ(rows, ModeData::MODE_CNT);
    EXPECT_EQ(list->getList()->getChildrenCount(), rows);
    for (int m = 0; m < rows; ++m) {
        SCOPED_TRACE(m);
        eng::Node* card = list->getCard(m);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getTag(), 100 + m);
        // The card order of the row becomes the z order, which is what sorts the children; the tag
        // keeps the mode number apart from it.
        EXPECT_EQ(card->getLocalZOrder(), modeRow(m)->order);
        EXPECT_EQ(textOf(card, 300), modeRow(m)->name);
        EXPECT_EQ(textOf(card, 301), modeRow(m)->prepText);
        EXPECT_EQ(textOf(card, 302), modeRow(m)->menuTitle);
        auto* picture = dynamic_cast<eng::ui::ImageView*>(card->getChildByTag(200));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->textureFile(), "img/mode/" + modeRow(m)->cardImage + ".png");
        auto* button = dynamic_cast<eng::ui::Button*>(card->getChildByTag(400));
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getZoomScale(), -0.1f);
    }
    // Sorted by card order once, ties in row order (modes 10 and 11 share 12).
    std::vector<int> order;
    for (eng::Node* card : list->getList()->getChildren()) order.push_back(card->getTag() - 100);
    // All 18 modes appear here, mode 15 included: building makes a card for each row, and the mask
    // and switches act later through visibility.
    EXPECT_EQ(order, (std::vector<int>{1, 17, 0, 3, 2, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}));
}

TEST_F(ModeListTest, ListsTheOpenModesOfTheCategoryWithoutGaps) {
    // Sets bits 0 to 30, which covers modes 0 to 17 and leaves the sign bit clear.
    const int all = 0x7FFFFFFF;
    struct Case {
        const char* name;
        // Mode 15 needs two things at once, its own mask bit and the more-games switch: the first
        // row lacks the switch, the third lacks the bit, and the second has both and lists it.
        int mask;
        int moreGames;   // switch 6
        int category;
        std::vector<int> cards;
    } cases[] = {
        {"defaults", all, 0, 0, {1, 17, 0, 3, 2, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16}},
        {"more games on", all, 1, 0, {1, 17, 0, 3, 2, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}},
        {"more games on, mode 15 closed", all & ~(1 << 15), 1, 0, {1, 17, 0, 3, 2, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16}},
        {"closed modes leave no gap", all & ~maskOf({17, 3, 9}), 0, 0, {1, 0, 2, 4, 12, 5, 6, 7, 8, 10, 11, 13, 14, 16}},
        {"two fit and are centred", maskOf({1, 5}), 0, 0, {1, 5}},
        {"four fit exactly", maskOf({1, 17, 0, 3}), 0, 0, {1, 17, 0, 3}},
        {"five do not fit", maskOf({1, 17, 0, 3, 2}), 0, 0, {1, 17, 0, 3, 2}},
        {"category 1: snake, sword, car", all, 0, 1, {1, 17, 0, 3, 2, 4, 12}},
        {"category 2: the casual games", all, 0, 2, {5, 6, 7, 8, 9, 10, 11, 13}},
        {"category 3", all, 1, 3, {14, 15, 16}},
    };
    UI_Mode* list = enter();
    eng::ui::ScrollView* sv = list->getList();
    const eng::Size view = sv->getContentSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches are written before the tab action, because that action is what lays the
        // list out again from them.
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = c.mask;
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MORE_GAMES] = c.moreGames;
        list->doTouchAction_btn(c.category);
        // Stops the test on a wrong list, since the position checks below pair the k-th expected
        // mode with the k-th place.
        ASSERT_EQ(listed(list), c.cards);
        // A card takes 220 and the margins 20 on each side: two cards need 480, four need 920,
        // five need 1140.
        const float total = 220.0f * static_cast<float>(c.cards.size()) + 40.0f;
        const bool scrolls = total > view.width;
        // A row shorter than the view is centred by adding half of the spare width to the left
        // margin. In a view 920 wide, two cards would start at 20 + (920 - 480) / 2 = 240. A row
        // of exactly the view's width starts at 20 by either branch.
        const float x0 = total < view.width ? 20 + (view.width - total) / 2 : 20;
        for (size_t k = 0; k < c.cards.size(); ++k) {
            const eng::Vec2 p = list->getCard(c.cards[k])->getPosition();
            // The place counts visible cards and not modes, so a closed mode shifts the later
            // cards left by 220.
            EXPECT_FLOAT_EQ(p.x, x0 + 220.0f * k) << "card " << k;
            EXPECT_FLOAT_EQ(p.y, view.height / 2);
        }
        EXPECT_EQ(sv->isBounceEnabled(), scrolls);
        // The inner container is not allowed to be narrower than the view, so a short row keeps
        // the view's width and has nothing to scroll.
        EXPECT_FLOAT_EQ(sv->innerContainerSize().width, scrolls ? total : view.width);
        EXPECT_FLOAT_EQ(sv->innerContainerPosition().x, 0);
        EXPECT_EQ(list->getIndicator(0)->isVisible(), scrolls);
        EXPECT_EQ(list->getIndicator(1)->isVisible(), scrolls);
        // The tab of the current category is disabled and the others stay enabled.
        for (int k = 0; k < UI_Mode::kTabCnt; ++k) EXPECT_EQ(list->getTab(k)->isEnabled(), k != c.category);
    }
    // Every entry starts again at category 0 with the list at its start.
    sv->setInnerContainerPosition(eng::Vec2{-300, 0});
    // The list was left scrolled and in category 3 by the last case, so leaving and entering again
    // has something to reset. Both moves are made without the clip, hence no steps in between.
    UI_Menu::getShared()->setOut(false);
    SMS_Charge::resetSwitches();
    UI_Menu::getShared()->setIn(0, false);
    EXPECT_EQ(list->getShowIndex(), 0);
    EXPECT_FLOAT_EQ(sv->innerContainerPosition().x, 0);
    // 18 cards less mode 15, whose switch is off again after the reset.
    EXPECT_EQ(listed(list).size(), 17u);
    EXPECT_FALSE(list->getPanel()->getChildByTag(20000)->isVisible());
    EXPECT_FALSE(list->getPanel()->getChildByTag(201)->isVisible());
}

TEST_F(ModeListTest, CardsShowTheModeRecord) {
    // Mode 4 stands for unlock kind 1, mode 0 for kind 2 and mode 11 for kind 3. The ad setting
    // changes the look of kind 1 alone: its overlay swaps the ad icon for the gold price.
    struct Case {
        const char* name;
        int mode;
        bool locked, adOffer;
        // picture, badge, overlay, ad icon, gold price, mark
        bool shown[6];
    } cases[] = {
        {"open", 4, false, true, {true, false, false, false, false, false}},
        {"kind 1 locked, ad offers on", 4, true, true, {false, false, true, true, false, false}},
        {"kind 1 locked, ad offers off", 4, true, false, {false, false, true, false, true, false}},
        {"kind 2 locked", 0, true, true, {false, false, true, false, false, true}},
        {"kind 2 locked, ad offers off", 0, true, false, {false, false, true, false, false, true}},
        {"kind 3 locked: picture and the other badge", 11, true, true, {true, true, false, false, false, false}},
        {"kind 3 open", 11, false, false, {true, false, false, false, false, false}},
    };
    UI_Mode* list = enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock flag is set straight in the record, past any unlock logic, so the cards show it
        // once refreshModeShow has run.
        modes()->m_locked[c.mode] = c.locked ? 1 : 0;
        run->m_adOffer = c.adOffer;
        list->refreshModeShow();
        eng::Node* card = list->getCard(c.mode);
        eng::Node* overlay = card->getChildByTag(100);
        // Tags 100 and 101 are used on two levels: on the card they are the overlay and the badge,
        // inside the overlay the ad icon and the gold price. The overlay's own visibility is
        // and-ed in because a child of a hidden overlay may still have its own flag set.
        const bool shown[6] = {card->getChildByTag(200)->isVisible(), card->getChildByTag(101)->isVisible(),
                               overlay->isVisible(),
                               overlay->isVisible() && overlay->getChildByTag(100)->isVisible(),
                               overlay->isVisible() && overlay->getChildByTag(101)->isVisible(),
                               overlay->isVisible() && overlay->getChildByTag(102)->isVisible()};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], c.shown[i]) << i;
    }
    // The menu value: the best stage for modes 1 and 11, the best score for the others, nothing
    // for the modes without a record.
    modes()->setStage(1, 6);
    modes()->setScore(4, 1234);
    list->refreshModeShow();
    // The expected text comes from the record's own menu value, so the test holds the card to that
    // method and not to a fixed number.
    EXPECT_EQ(textOf(list->getCard(1), 303), std::to_string(modes()->getMenuShowValue(1, 0)));
    EXPECT_EQ(textOf(list->getCard(4), 303), "1234");
    EXPECT_EQ(textOf(list->getCard(16), 303), "");
    EXPECT_EQ(textOf(list->getCard(17), 303), "");
    EXPECT_FALSE(list->getCard(17)->getChildByTag(100)->isVisible());   // no record: open
}

TEST_F(ModeListTest, GoldUnlockIsRefusedWhenShortAndChangesNothing) {
    UI_Mode* list = enter();
    // With ad offers off, a tap on a locked mode of kind 1 takes the gold road.
    run->m_adOffer = false;
    ASSERT_TRUE(modes()->isLocked(4));
    // One below the price of 500, the closest amount that must be refused.
    base()->m_money[G_GDBase::MONEY_GOLD] = 499;
    // Stores the 499 so that the reload below has a known state to return to; otherwise it would
    // bring back an older amount.
    base()->save();
    list->doTouchAction_mode(4);
    EXPECT_EQ(run->m_modeIdx, 4);
    EXPECT_TRUE(modes()->isLocked(4));
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 499);
    EXPECT_EQ(fronttest::countCalls("playAds_reward"), 0);
    // Reloading replaces the values in memory with the stored ones, so an unlock or a payment that
    // had been saved by mistake would show up here.
    G_GD::getShared()->load(G_GD::GD_CNT);   // nothing was saved either
    EXPECT_TRUE(modes()->isLocked(4));
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 499);

    // Exactly the price must be enough and leave 0. This amount is not saved, so the stored gold
    // is still 499 until the unlock saves its own result.
    base()->m_money[G_GDBase::MONEY_GOLD] = 500;
    list->doTouchAction_mode(4);
    EXPECT_FALSE(modes()->isLocked(4));
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 0);
    EXPECT_FALSE(list->getCard(4)->getChildByTag(100)->isVisible());   // refreshed at once
    EXPECT_TRUE(list->getCard(4)->getChildByTag(200)->isVisible());
    G_GD::getShared()->load(G_GD::GD_CNT);   // both saved
    EXPECT_FALSE(modes()->isLocked(4));
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), 0);
    EXPECT_TRUE(modes()->isLocked(6));   // no other mode changed
}

TEST_F(ModeListTest, AdUnlockGrantsOnlyOnItsOwnAnswerOnce) {
    UI_Mode* list = enter();
    // Kept for comparison, as the ad road must leave the gold alone at each stage.
    const int gold = base()->getMoney(G_GDBase::MONEY_GOLD);
    ASSERT_TRUE(modes()->isLocked(4));
    ASSERT_TRUE(modes()->isLocked(6));

    // No ad ready: refused, nothing changes.
    answer("isAdReady", "(I)I", 0);
    list->doTouchAction_mode(4);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(fronttest::countCalls("playAds_reward"), 0);
    answer("isAdReady", "(I)I", 1);

    // The request: kind 2, ad id 11, the mode as its value; the gold stays.
    list->doTouchAction_mode(4);
    // The request carries the ad kind and the ad id but no mode; the mode waits in m_buyValue
    // until the answer comes.
    const eng::jni::Call* ask = fronttest::lastCall("playAds_reward");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->args, (std::vector<jint>{ADS_KIND_REWARD, ADS_MODE_UNLOCK}));
    // State 1 means a request is waiting, and 0 means there is none.
    EXPECT_EQ(run->m_buyState, 1);
    EXPECT_EQ(run->m_buyValue, 4);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold);
    // The next call goes straight to the action and so bypasses this touch lock, which shows that
    // the action itself also refuses while a request waits.
    EXPECT_FALSE(list->isTouchEnable());   // every screen waits for the answer
    list->doTouchAction_mode(6);           // a second request is refused while one waits
    EXPECT_EQ(run->m_buyValue, 4);

    // An answer of another id is not earned: no unlock, the request ends.
    answerAd(ADS_GOLD);
    EXPECT_TRUE(modes()->isLocked(4));
    // Back at 0, so the same mode can be asked for again below.
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold);

    // Its own answer unlocks the mode; this page consumes the success in the same frame and
    // refreshes the cards.
    list->doTouchAction_mode(4);
    answerAd(ADS_MODE_UNLOCK);
    EXPECT_FALSE(modes()->isLocked(4));
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_FALSE(list->getCard(4)->getChildByTag(100)->isVisible());
    // Reads the mode data back from storage, so the open lock seen next is the saved one.
    G_GD::getShared()->load(G_GD::GD_MODE);
    EXPECT_FALSE(modes()->isLocked(4));   // saved

    // A repeated answer pays nothing more.
    answerAd(ADS_MODE_UNLOCK);
    // No request is waiting at this point, so the answer has no mode to unlock. Mode 6 was tapped
    // earlier while another request waited, and must not have been queued.
    EXPECT_TRUE(modes()->isLocked(6));
    EXPECT_EQ(run->m_buyState, 0);
    int lockedCount = 0;
    // isLocked adds 0 or 1 per mode; a sum above 0 shows that the answers did not open the whole
    // list.
    for (int m = 0; m < G_GDMode::kModeCnt; ++m) lockedCount += modes()->isLocked(m);
    EXPECT_GT(lockedCount, 0);
}

TEST_F(ModeListTest, LockedModesWithoutAPurchase) {
    UI_Mode* list = enter();
    // Modes 0, 3 and 2 open the unlock popup with codes 0, 1 and 2.
    const int popModes[3] = {0, 3, 2};
    // The loop index is the popup code itself: mode 0 gives 0, mode 3 gives 1 and mode 2 gives 2,
    // so the codes do not follow the mode numbers.
    for (int code = 0; code < 3; ++code) {
        // Clears the probe counters, so that one entry is expected on each pass and not a running
        // total.
        resetProbes();
        list->doTouchAction_mode(popModes[code]);
        EXPECT_EQ(run->m_modeIdx, popModes[code]);
        EXPECT_EQ(probe(FrontScreens::POP_MODE_UNLOCK)->enterStarts, 1);
        EXPECT_EQ(probe(FrontScreens::POP_MODE_UNLOCK)->getShowIndex(), code);
    }
    // Any other mode of unlock kind 2: nothing but the mode index.
    modeRow(6)->unlockKind = 2;
    resetProbes();
    list->doTouchAction_mode(6);
    EXPECT_EQ(run->m_modeIdx, 6);
    EXPECT_EQ(enteredProbes(), 0);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_TRUE(modes()->isLocked(6));
    EXPECT_TRUE(UI_Menu::getShared()->isReady());
}

TEST_F(ModeListTest, AnOpenCardLeadsOnToItsPage) {
    G_UINode* game = probe(FrontScreens::PAGE_PREPARE);   // stands in for the snake page too
    // Collects each call of the round door, so the test can prove both that it stays unused and,
    // later, what it was given.
    std::vector<std::pair<int, int>> rounds;
    // Only mode 1 gets an in-game page, and it is the same probe as the pre-game page, so GAME and
    // PREPARE are told apart below by the run state, the play count and the event.
    G_Doors::get().gamePage = [&](int mode) { return mode == 1 ? game : nullptr; };
    G_Doors::get().startRound = [&](int mode, int stage) {
        rounds.emplace_back(mode, stage);
        return int(G_Doors::START_OK);
    };
    enum Road { SELECT, GAME, PREPARE };
    struct Case {
        // bestStage is written to mode 1 on each pass and decides between its two roads: 0 goes to
        // the game, 1 to the level select. The code is compared for SELECT alone.
        const char* name;
        int mode, bestStage;
        Road road;
        int code;
    } cases[] = {
        {"virus levels before the first is cleared", 1, 0, GAME, 0},
        {"virus levels", 1, 1, SELECT, UI_SelectLv::LV_VIRUS},
        {"fruit levels", 5, 0, SELECT, UI_SelectLv::LV_FRUIT},
        {"differences levels", 13, 0, SELECT, UI_SelectLv::LV_DIFFERENCES},
        {"any other mode", 10, 0, PREPARE, 0},
        {"a mode without a record", 17, 0, PREPARE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tap of the pass before sent the menu away, so it has to enter again each time.
        UI_Mode* list = enter();
        resetProbes();
        modes()->m_values[1][G_GDMode::VALUE_STAGE_BEST] = c.bestStage;
        // Marker values: 9 must survive on the roads that start no round, while the first virus
        // level must replace it with 0.
        run->m_stageIdx = 9;
        run->m_runState = G_GameRun::RUN_EXIT_MENU;
        const int plays = base()->m_playTimes[0];
        // Drops the calls made while the menu entered, so the event read below belongs to this
        // tap.
        eng::jni::clearCalls();
        list->doTouchAction_mode(c.mode);
        EXPECT_EQ(run->m_modeIdx, c.mode);
        ASSERT_NE(fronttest::lastCall("firebaseEvents"), nullptr);
        // Copied by value at once, because the steps that follow may record further calls.
        const std::vector<jint> event = fronttest::lastCall("firebaseEvents")->args;
        UI_Menu* menu = UI_Menu::getShared();
        EXPECT_EQ(menu->getUIState(), G_UINode::UI_EXITING);   // the head menu leaves first
        // Two clip lengths, one for the menu to leave and one for the next page to come in.
        eng::host::step(2 * kClipSteps);
        EXPECT_FALSE(menu->isShowing());
        EXPECT_FALSE(list->isShowing());
        if (c.road == SELECT) {
            UI_SelectLv* page = UI_SelectLv::peekShared();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isShowing());
            EXPECT_EQ(page->getShowIndex(), c.code);
            // Taken out without a clip, so that no page is left showing when the next pass enters
            // the menu.
            page->setOut(false);
        } else {
            EXPECT_EQ(game->getUIState() != G_UINode::UI_OUT, true);
            EXPECT_EQ(game->getShowIndex(), 0);
            game->setOut(false);
        }
        if (c.road == GAME) {   // the first virus level: stage 0, a fresh round, one play counted
            EXPECT_EQ(run->m_stageIdx, 0);
            EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
            EXPECT_EQ(base()->m_playTimes[0], plays + 1);
            EXPECT_EQ(event, (std::vector<jint>{FIREBASE_ROUND_START, 1, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(run->m_stageIdx, 9);
            EXPECT_EQ(base()->m_playTimes[0], plays);
            EXPECT_EQ(event, (std::vector<jint>{FIREBASE_UI, 0, c.mode, 0, 0, 0}));
        }
        eng::host::step();
    }
    // As long as a page could be opened, none of the cases went through the round door.
    EXPECT_TRUE(rounds.empty());

    // Without the pre-game page in the build, the round starts through the round door.
    FrontScreens::set(FrontScreens::PAGE_PREPARE, nullptr);
    UI_Mode* list = enter();
    list->doTouchAction_mode(10);
    // Must hold before rounds[0] is read.
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0], std::make_pair(10, -1));
    EXPECT_TRUE(fronttest::logged("UI_Prepare is not in this build"));
    // The door functions hold references to the local variables game and rounds, so they have to
    // be removed before this test returns.
    G_Doors::clear();
}

TEST_F(ModeListTest, TheFirstVirusLevelNeedsItsGamePage) {
    // No stage of mode 1 is set here, so the tap takes the road to the first level, as in the
    // first case of the test before.
    UI_Mode* list = enter();
    const int plays = base()->m_playTimes[0];
    G_Doors::get().gamePage = [](int) -> G_UINode* { return nullptr; };
    list->doTouchAction_mode(1);
    // The mode index is set before the page is looked up, so it stays changed even though the tap
    // leads nowhere.
    EXPECT_EQ(run->m_modeIdx, 1);
    EXPECT_TRUE(fronttest::logged("mode 1 has no in-game page in this build"));
    // The play count must not move when there is no page to play on.
    EXPECT_EQ(base()->m_playTimes[0], plays);
    EXPECT_TRUE(UI_Menu::getShared()->isReady());   // the menu stays
    G_Doors::clear();
}

TEST_F(ModeListTest, ThePlantGameIsPushedOverTheRootScene) {
    UI_Mode* list = enter();
    modes()->setStage(14, 7);
    // The base count for both halves: one more after a successful push, the same again after a
    // failed one.
    const size_t scenes = eng::Director::instance()->sceneCount();
    int built = 0;
    FrontScreens::setPlantHome([&] {
        ++built;
        return eng::Scene::create();
    });
    run->m_runState = G_GameRun::RUN_EXIT_MENU;
    list->doTouchAction_mode(14);
    EXPECT_EQ(built, 1);
    // The stage comes from the last stage in the mode's record, which setStage filled above.
    EXPECT_EQ(run->m_stageIdx, modes()->getValue(14, G_GDMode::VALUE_STAGE_LAST));
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
    EXPECT_EQ(run->m_bannerShow, 0);
    EXPECT_EQ(eng::Audio::shared()->record().musicPath, "");   // the main track stopped
    // The scene is built during the tap, but the scene count is checked after a frame has passed.
    eng::host::step();
    EXPECT_EQ(eng::Director::instance()->sceneCount(), scenes + 1);
    EXPECT_TRUE(UI_Menu::getShared()->isShowing());   // the head menu stays underneath

    // A home scene that cannot be built: nothing is pushed, the steps before it stay.
    eng::Director::instance()->popScene();
    eng::host::step();
    FrontScreens::setPlantHome(nullptr);
    // The first tap stopped the track; it is started again so that the empty path below proves the
    // second tap stopped it too.
    G_Music::getShared()->play_BG(MUSIC_BG_MAIN, true);
    list->doTouchAction_mode(14);
    eng::host::step();
    EXPECT_EQ(eng::Director::instance()->sceneCount(), scenes);
    EXPECT_TRUE(fronttest::logged("HomeScene is not in this build"));
    EXPECT_EQ(eng::Audio::shared()->record().musicPath, "");

    // Mode 15: the more-games popup over the menu.
    list->doTouchAction_mode(15);
    // The probes were not reset in this test, so a count of 1 also means that the plant taps did
    // not open this popup.
    EXPECT_EQ(probe(FrontScreens::POP_MORE)->enterStarts, 1);
    EXPECT_TRUE(UI_Menu::getShared()->isShowing());
}

TEST_F(ModeListTest, CategoryTabsAndCardsActOnTouch) {
    // Here the taps travel through touch handling at world positions, so hit testing, clipping and
    // the button wiring are covered as well as the action.
    UI_Mode* list = enter();
    // Category tab 1201 lists the snake, sword and car modes.
    const eng::Vec2 tab = list->getTab(1)->getWorldPosition();
    eng::host::tap(1, tab.x, tab.y);
    eng::host::step();
    EXPECT_EQ(list->getShowIndex(), 1);
    EXPECT_EQ(listed(list), (std::vector<int>{1, 17, 0, 3, 2, 4, 12}));
    // One tap gives one button sound.
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 1);

    // The sword card lies beyond the view: drag the list by its pictures, then tap the card.
    eng::ui::ScrollView* sv = list->getList();
    eng::Node* card = list->getCard(4);
    auto* button = dynamic_cast<eng::ui::Button*>(card->getChildByTag(400));
    ASSERT_NE(button, nullptr);
    // Mode 4 is sixth in this category, so its card sits at 20 + 5 * 220 = 1120 until the list is
    // scrolled.
    EXPECT_FALSE(button->hitTest(button->getWorldPosition()));   // clipped by the list
    // The finger moves from 600 to 300, so the content should follow by -300 and bring the card
    // from 1120 to 820. Each phase gets its own frame.
    eng::host::touch(eng::ui::TouchPhase::Began, 1, 600, 300, true);
    eng::host::step();
    eng::host::touch(eng::ui::TouchPhase::Moved, 1, 300, 300, true);
    eng::host::step();
    // Released where the move ended, so the release adds no distance of its own.
    eng::host::touch(eng::ui::TouchPhase::Ended, 1, 300, 300, true);
    eng::host::step();
    EXPECT_FLOAT_EQ(sv->innerContainerPosition().x, -300);
    // Read after the drag, since the button's world position moved with the list.
    const eng::Vec2 at = button->getWorldPosition();
    ASSERT_TRUE(button->hitTest(at));
    // The lock is opened in the record without refreshing the cards; the tap still leads on, so
    // the decision is taken from the record and not from what the card shows.
    modes()->m_locked[4] = 0;
    eng::host::tap(1, at.x, at.y);
    eng::host::step();
    EXPECT_EQ(run->m_modeIdx, 4);
    EXPECT_EQ(UI_Menu::getShared()->getUIState(), G_UINode::UI_EXITING);
}
