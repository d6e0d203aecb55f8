// The pre-game page, entered for every mode as the mode list does: its carousel page, music,
// background, buttons, best values, text and achievement hint; the skin buttons of every price
// kind; buying skins for gold or diamonds (refused when short, owned across a reload), for a
// rewarded ad (credited only on the earned answer, once, also when a skin pack asked for it); the
// pack offer of every third entry; the head, item and upgrade buttons; and the start through the
// round start: the stage from the mode record, the play count, the analytics event, the skin kept,
// the hand-over to the in-game page, or the refusal when the mode has no in-game page yet.
#include "frontend/pages/UI_Prepare.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "framework/data/SkinData.h"
#include "frontend/pages/AchiPanel2.h"
#include "frontend/pages/PageTestEnv.h"
#include "frontend/pages/PreparePage_Base.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_Shop.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDBase* base() { return G_GD::getShared()->getBase(); }
G_GDMode* modes() { return G_GD::getShared()->getMode(); }
SkinData* skinRow(int table, int row) { return static_cast<SkinData*>(G_GC::getShared()->get(table, row)); }
const ModeData* modeRow(int m) { return static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, m)); }
std::string textOf(eng::ui::Text* t) { return t ? t->getString() : "<none>"; }
bool shown(G_UINode* screen) { return screen && screen->isShowing(); }

// Which skin buttons show, as a string of five digits (300-304).
std::string skinButtons(UI_Prepare* page) {
    std::string s;
    for (int i = 0; i < UI_Prepare::kSkinButtonCnt; ++i) s += page->getSkinButton(i)->isVisible() ? '1' : '0';
    return s;
}

// The price button shown (301-304), null when the start button shows.
eng::ui::Button* priceButton(UI_Prepare* page) {
    for (int i = 1; i < UI_Prepare::kSkinButtonCnt; ++i)
        if (page->getSkinButton(i)->isVisible()) return page->getSkinButton(i);
    return nullptr;
}

}  // namespace

class PrepareTest : public fronttest::PageEnv {
protected:
    void SetUp() override {
        PageEnv::SetUp();
        game = fronttest::ProbeScreen::build(screens_test::fixture("screen_full.csb"), false);
        ASSERT_NE(game, nullptr);
        G_Doors::get().gamePage = [this](int mode) -> G_UINode* { return withPage.count(mode) ? game : nullptr; };
        run->m_adOffer = false;
        run->m_eventPopTime = 0;
    }
    void TearDown() override {
        G_Doors::get().gamePage = nullptr;
        PageEnv::TearDown();
    }
    // Enters the page for mode m (leaving it first when it is up) and lets the enter clip end.
    UI_Prepare* enter(int m) {
        UI_Prepare* page = UI_Prepare::getShared();
        EXPECT_NE(page, nullptr);
        if (page->isShowing()) page->setOut(false);
        closePopups();
        run->m_modeIdx = m;
        page->setIn(0, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(page->isReady());
        return page;
    }
    static void closePopups() {
        for (G_UINode* pop : std::initializer_list<G_UINode*>{Pop_Gift::peekShared(), Pop_GotShow::peekShared(),
                                                              Pop_Shop::peekShared()})
            if (pop && pop->isShowing()) pop->setOut(false);
    }
    // Centres the current carousel on a skin row and runs a frame.
    void centre(UI_Prepare* page, int skin) {
        PreparePage_Base* carousel = page->getCurrentPage();
        carousel->setMoveIdx(carousel->getIndex_skinIdx(skin), false);
        eng::host::step();
    }
    void tap(eng::Node* button) { fronttest::tapNode(button); }
    void answer(int result) {
        sms_playAdsResult(result);
        eng::host::step();
    }
    int plays() const { return base()->m_playTimes[0]; }

    G_GameRun* run = G_GameRun::getShared();
    fronttest::ProbeScreen* game = nullptr;
    std::set<int> withPage;   // the modes whose in-game page the test door gives
};

TEST_F(PrepareTest, EveryModeShowsItsPageMusicBackgroundButtonsValuesTextAndHint) {
    struct Case {
        int mode, type, track;   // track -1: the one playing stays
        const char* bg;          // background prefix
        int bgCnt;
        bool tiled, item, upgrade;
        int hint;                // achievement row of the hint
    } cases[] = {
        {0, 0, 2, "img/bg_snake_", 4, true, true, true, 3},
        {1, 0, 3, "img/bg_snake_", 4, true, true, true, 0},
        {2, 0, 4, "img/bg_snake_", 4, true, true, true, 6},
        {3, 0, 5, "img/bg_snake_", 4, true, true, true, 6},
        {4, 1, 6, "img/bg_snake_", 4, true, false, false, 24},
        {5, 2, 7, "img/bg_fruit_", 4, false, true, false, 12},
        {6, 2, 7, "img/bg_fruit_", 4, false, true, false, 15},
        {7, 2, 7, "img/bg_fruit_", 4, false, true, false, 18},
        {8, 2, 7, "img/bg_fruit_", 4, false, true, false, 21},
        {9, 3, 8, "img/bg_fruit_", 4, false, false, false, 27},
        {10, 4, 9, "img/bg_pair_", 2, false, true, false, 30},
        {11, 4, 9, "img/bg_pair_", 2, false, true, false, 33},
        {12, 5, 10, "img/bg_snake_", 4, true, false, false, 36},
        {13, 0, -1, "img/bg_snake_", 4, true, true, true, 36},
        {14, 0, -1, "img/bg_snake_", 4, true, true, true, 36},
        {15, 0, -1, "img/bg_snake_", 4, true, true, true, 36},
        {16, 0, -1, "img/bg_snake_", 4, true, true, true, 36},
        {17, 0, 2, "img/bg_snake_", 4, true, true, true, 9},
    };
    for (int m = 0; m < 16; ++m) {
        modes()->setScore(m, 100 + m);
        modes()->setKills(m, 10 + m);
        modes()->setStage(m, m);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        G_Music::getShared()->play_BG(MUSIC_BG_MAIN, true);
        UI_Prepare* page = enter(c.mode);
        EXPECT_EQ(page->m_pageType, c.type);
        EXPECT_EQ(UI_Prepare::pageTypeOf(c.mode), c.type);
        for (int t = 0; t < UI_Prepare::PAGE_CNT; ++t) EXPECT_EQ(page->getPage(t)->isVisible(), t == c.type) << t;
        EXPECT_EQ(G_Music::getShared()->m_curBG, c.track < 0 ? MUSIC_BG_MAIN : c.track);

        // One background, the number kept for the in-game page.
        eng::Node* holder = page->getBackgroundHolder();
        ASSERT_EQ(holder->getChildrenCount(), 1);
        auto* bg = dynamic_cast<eng::Sprite*>(holder->getChildren()[0]);
        ASSERT_NE(bg, nullptr);
        ASSERT_NE(bg->getTexture(), nullptr);
        const int n = run->m_bgIdx;
        EXPECT_GE(n, 0);
        EXPECT_LT(n, c.bgCnt);
        EXPECT_NE(bg->getTexture()->path().find(c.bg + std::to_string(n) + ".png"), std::string::npos);
        EXPECT_EQ(bg->getPosition(), eng::Vec2(512, 288));
        EXPECT_EQ(bg->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        const eng::TexParams& params = bg->getTexture()->getParams();
        if (c.tiled) {
            EXPECT_EQ(bg->getTextureRect(), eng::Rect(0, 0, 1024, 1024));
            EXPECT_EQ(params.s, eng::Wrap::Repeat);
            EXPECT_EQ(params.t, eng::Wrap::Repeat);
            EXPECT_EQ(params.minF, eng::Filter::Linear);
            EXPECT_EQ(params.magF, eng::Filter::Linear);
        } else {
            EXPECT_EQ(bg->getTextureRect(), eng::Rect(0, 0, 1024, 576));
        }
        EXPECT_EQ(page->getItemButton()->isVisible(), c.item);
        EXPECT_EQ(page->getUpgradeButton()->isVisible(), c.upgrade);

        // Best values: two lines when the mode has a second caption, else one in the middle.
        const std::string cap0 = modes()->getPrepareShowTitle(c.mode, 0);
        const std::string cap1 = modes()->getPrepareShowTitle(c.mode, 1);
        const int v0 = modes()->getPrepareShowValue(c.mode, 0), v1 = modes()->getPrepareShowValue(c.mode, 1);
        EXPECT_EQ(textOf(page->getCaption(0)), cap0);
        EXPECT_EQ(textOf(page->getValue(0)), v0 >= 0 ? std::to_string(v0) : "");
        const bool two = !cap1.empty();
        EXPECT_EQ(page->getCaption(1)->isVisible(), two);
        EXPECT_EQ(page->getValue(1)->isVisible(), two);
        EXPECT_FLOAT_EQ(page->getCaption(0)->getPosition().x, two ? 365 : 497);
        EXPECT_FLOAT_EQ(page->getValue(0)->getPosition().x, two ? 395 : 527);
        EXPECT_FLOAT_EQ(page->getValue(0)->getPosition().y, page->getCaption(0)->getPosition().y);
        if (two) {
            EXPECT_EQ(textOf(page->getCaption(1)), cap1);
            EXPECT_EQ(textOf(page->getValue(1)), std::to_string(v1));
            EXPECT_FLOAT_EQ(page->getCaption(1)->getPosition().x, 625);
            EXPECT_FLOAT_EQ(page->getValue(1)->getPosition().x, 655);
        }
        EXPECT_EQ(textOf(page->getModeText()), modeRow(c.mode)->prepText);
        ASSERT_NE(page->getAchiHint(), nullptr);
        EXPECT_TRUE(page->getAchiHint()->isVisible());
        EXPECT_EQ(page->getAchiHint()->getIndex(), c.hint);
    }
    // A few values spelled out: mode 0 shows its best score and best kills, mode 9 its best
    // stage + 1, mode 6 one line.
    EXPECT_EQ(textOf(enter(0)->getValue(0)), "100");
    EXPECT_EQ(textOf(UI_Prepare::peekShared()->getValue(1)), "10");
    EXPECT_EQ(textOf(enter(9)->getValue(1)), "10");
    EXPECT_FALSE(enter(6)->getValue(1)->isVisible());
    // Every entry asks for the native ad.
    EXPECT_GE(fronttest::countCalls("playAds_native"), 18);
}

TEST_F(PrepareTest, TheAchievementHintSkipsDoneRowsAndHidesWhenAModeIsSwitchedOff) {
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    EXPECT_EQ(enter(12)->getAchiHint()->getIndex(), 36);   // no row of its own: the first "-" row
    achi->m_values[36] = 10;                                 // complete, not claimed: skipped
    EXPECT_EQ(enter(12)->getAchiHint()->getIndex(), 37);
    achi->m_claimed[37] = true;                              // claimed: skipped
    EXPECT_EQ(enter(12)->getAchiHint()->getIndex(), 38);
    EXPECT_EQ(enter(0)->getAchiHint()->getIndex(), 3);       // its own row first
    achi->m_values[3] = 10;
    EXPECT_EQ(enter(0)->getAchiHint()->getIndex(), 4);
    // With one mode of 0-13 switched off in the mode-open mask the hint is hidden on every page.
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = 0x7FFFFFFF & ~(1 << 8);
    for (int m : {0, 4, 9, 12}) EXPECT_FALSE(enter(m)->getAchiHint()->isVisible()) << m;
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = 0x7FFFFFFF & ~(1 << 15);   // 15 is not counted
    EXPECT_TRUE(enter(12)->getAchiHint()->isVisible());
}

TEST_F(PrepareTest, SkinButtonsShowThePriceOfTheCentredSkin) {
    struct Case {
        int mode, skin;
        bool adOffer;
        const char* buttons;   // 300 start, 301 gold, 302 diamonds, 303 ad, 304 not for sale
        const char* label;     // of the gold or diamond button
    } cases[] = {
        {0, 0, false, "10000", ""},     // owned
        {0, 2, false, "01000", "1000"},
        {0, 4, false, "00100", "50"},
        {0, 5, true, "00010", ""},      // an ad while ad offers are on
        {0, 5, false, "00100", "30"},   // else diamonds
        {0, 7, true, "00001", ""},      // not for sale
        {4, 0, false, "10000", ""},
        {4, 1, false, "01000", "1500"},
        {4, 3, true, "00100", "40"},
        {4, 5, false, "00001", ""},
        {10, 1, false, "01000", "800"},
        {12, 2, true, "00010", ""},
        {12, 3, false, "00100", "60"},
        {6, -1, true, "10000", ""},     // fruit and knife pages have no skins
        {9, -1, false, "10000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " skin " << c.skin);
        run->m_adOffer = c.adOffer;
        UI_Prepare* page = enter(c.mode);
        if (c.skin >= 0) centre(page, c.skin);
        EXPECT_EQ(page->getCurrentPage()->getSkinIdx(), c.skin);
        EXPECT_EQ(skinButtons(page), c.buttons);
        if (c.buttons[1] == '1') { EXPECT_EQ(textOf(dynamic_cast<eng::ui::Text*>(page->getSkinButton(1)->getChildByTag(100))), c.label); }
        if (c.buttons[2] == '1') { EXPECT_EQ(textOf(dynamic_cast<eng::ui::Text*>(page->getSkinButton(2)->getChildByTag(100))), c.label); }
    }
}

TEST_F(PrepareTest, SkinsBoughtForGoldOrDiamondsArePaidOnceAndStayOwned) {
    struct Case {
        int mode, skin;
        int gold, diamonds;
        bool adOffer;
        bool bought;
        int pack;            // pack offered instead (-1: none)
        int goldLeft, diamondsLeft;
        int show;            // reward display code
    } cases[] = {
        {0, 2, 1000, 0, false, true, -1, 0, 0, 0x1000002},        // exactly the price
        {0, 3, 1999, 0, true, false, 200, 1999, 0, 0},            // short, ad offers on: the gold pack
        {0, 3, 1999, 0, false, false, -1, 1999, 0, 0},            // short, off: nothing
        {0, 4, 0, 60, false, true, -1, 0, 10, 0x1000004},         // diamonds
        {0, 9, 0, 79, true, false, 300, 0, 79, 0},                // short of diamonds: the diamond pack
        {0, 5, 0, 30, false, true, -1, 0, 0, 0x1000005},          // an ad skin for diamonds, offers off
        {4, 1, 1500, 0, false, true, -1, 0, 0, 0x1010001},
        {10, 1, 900, 0, false, true, -1, 100, 0, 0x1020001},
        {12, 1, 1500, 0, false, true, -1, 0, 0, 0x1030001},
        {12, 3, 0, 60, false, true, -1, 0, 0, 0x1030003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " skin " << c.skin);
        run->m_adOffer = c.adOffer;
        base()->m_money[0] = c.gold;
        base()->m_money[1] = c.diamonds;
        UI_Prepare* page = enter(c.mode);
        G_GDSkin* record = UI_Prepare::skinRecordOf(page->m_pageType);
        centre(page, c.skin);
        G_Music::getShared()->update(1.0f);   // the root tick's part: effects may play again
        const int unlocks = fronttest::effectCount("ef_ui_unlock");
        tap(priceButton(page));
        EXPECT_EQ(record->isOwned(c.skin), c.bought);
        EXPECT_EQ(base()->getMoney(0), c.goldLeft);
        EXPECT_EQ(base()->getMoney(1), c.diamondsLeft);
        EXPECT_EQ(shown(Pop_Gift::peekShared()), c.pack >= 0);
        if (c.pack >= 0) { EXPECT_EQ(Pop_Gift::peekShared()->getShowIndex(), c.pack); }
        EXPECT_EQ(shown(Pop_GotShow::peekShared()), c.bought);
        if (c.bought) {
            EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), c.show);
            EXPECT_EQ(record->m_skin, c.skin);   // chosen when got
            EXPECT_EQ(page->getCurrentPage()->getSkinIdx(), c.skin);
            EXPECT_EQ(fronttest::effectCount("ef_ui_unlock"), unlocks + 1);
            eng::host::step();
            EXPECT_EQ(skinButtons(page), "10000");   // owned: the start button
            // Never paid twice: the skin is owned now.
            page->doBuySkin(c.skin);
            EXPECT_EQ(base()->getMoney(0), c.goldLeft);
            EXPECT_EQ(base()->getMoney(1), c.diamondsLeft);
        }
    }
    // Owned skins and the chosen ones stay so across a reload of the save files.
    G_GD::getShared()->load(G_GD::GD_CNT);
    G_GD* gd = G_GD::getShared();
    for (int s : {2, 4, 5}) EXPECT_TRUE(gd->getSnake()->isOwned(s)) << s;
    EXPECT_FALSE(gd->getSnake()->isOwned(3));
    EXPECT_EQ(gd->getSnake()->m_skin, 5);
    EXPECT_TRUE(gd->getSword()->isOwned(1));
    EXPECT_EQ(gd->getSword()->m_skin, 1);
    EXPECT_TRUE(gd->getPair()->isOwned(1));
    EXPECT_TRUE(gd->getCar()->isOwned(1));
    EXPECT_TRUE(gd->getCar()->isOwned(3));
    EXPECT_EQ(gd->getCar()->m_skin, 3);
}

TEST_F(PrepareTest, FreeNotForSaleAndAdSkinsThePageCreditsOnTheEarnedAnswer) {
    // A price of 0 in gold: the gold button shows "0" and credits the skin, the purse unchanged.
    skinRow(G_GC::CFG_SKIN_SNAKE, 3)->price = 0;
    UI_Prepare* page = enter(0);
    centre(page, 3);
    EXPECT_EQ(skinButtons(page), "01000");
    EXPECT_EQ(textOf(dynamic_cast<eng::ui::Text*>(page->getSkinButton(1)->getChildByTag(100))), "0");
    tap(page->getSkinButton(1));
    EXPECT_TRUE(G_GD::getShared()->getSnake()->isOwned(3));
    EXPECT_EQ(base()->getMoney(0), 300);
    closePopups();
    // Not for sale: its button does nothing.
    centre(page, 7);
    tap(page->getSkinButton(4));
    EXPECT_FALSE(G_GD::getShared()->getSnake()->isOwned(7));
    EXPECT_FALSE(shown(Pop_GotShow::peekShared()));

    // An ad skin with ad offers on: the request, nothing before the answer, the skin on the
    // earned answer (on the page's next frame), consumed, and a repeated answer pays nothing.
    run->m_adOffer = true;
    centre(page, 10);
    EXPECT_EQ(skinButtons(page), "00010");
    tap(page->getSkinButton(3));
    EXPECT_EQ(run->m_buyState, 1);
    EXPECT_EQ(run->m_buyType, ADS_SKIN);
    EXPECT_EQ(run->m_buyValue, 10);
    answer(ADS_GOLD);   // another id: nothing
    EXPECT_FALSE(G_GD::getShared()->getSnake()->isOwned(10));
    tap(page->getSkinButton(3));
    answer(ADS_SKIN);
    EXPECT_TRUE(G_GD::getShared()->getSnake()->isOwned(10));
    EXPECT_EQ(G_GD::getShared()->getSnake()->m_skin, 10);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), 0x100000A);
    closePopups();
    answer(ADS_SKIN);   // repeated: nothing is credited or shown again
    eng::host::step();
    EXPECT_FALSE(shown(Pop_GotShow::peekShared()));
    EXPECT_EQ(base()->getMoney(1), 0);

    // A skin pack over the page asks the ad and closes; the page credits the answer.
    G_GDCar* cars = G_GD::getShared()->getCar();
    page = enter(12);
    Pop_Gift* gift = Pop_Gift::getShared();
    gift->setIn(Pop_Gift::GIFT_CAR + 2, true);
    eng::host::step(kClipSteps);
    tap(gift->getButton(2, 0));
    EXPECT_EQ(gift->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(run->m_buyValue, 2);
    eng::host::step(kClipSteps);
    EXPECT_FALSE(cars->isOwned(2));
    answer(ADS_SKIN);
    EXPECT_TRUE(cars->isOwned(2));
    EXPECT_EQ(cars->m_skin, 2);
    EXPECT_EQ(page->getCurrentPage()->getSkinIdx(), 2);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), 0x1030002);
}

TEST_F(PrepareTest, EveryThirdEntryOffersAPackWhileAdOffersAreOn) {
    run->m_adOffer = true;
    // Entries 1 and 2 never offer; the third does.
    enter(0);
    EXPECT_FALSE(shown(Pop_Gift::peekShared()));
    enter(0);
    EXPECT_FALSE(shown(Pop_Gift::peekShared()));
    enter(0);
    ASSERT_TRUE(shown(Pop_Gift::peekShared()));
    const std::set<int> snakeOffers = {402, 403, 405, 409, 412, 416};   // unowned rows with an offer
    EXPECT_TRUE(snakeOffers.count(Pop_Gift::peekShared()->getShowIndex())) << Pop_Gift::peekShared()->getShowIndex();
    // An entry with ad offers off still counts.
    enter(0);
    run->m_adOffer = false;
    enter(0);
    enter(0);
    EXPECT_EQ(UI_Prepare::peekShared()->m_enterCount, 6);
    EXPECT_FALSE(shown(Pop_Gift::peekShared()));
    run->m_adOffer = true;

    struct Case {
        int mode;
        std::set<int> codes;
    } cases[] = {
        {4, {501, 503}},
        {12, {901, 903}},
        {6, {200, 300, 1}},    // fruit: gold, diamonds or the fruit items
        {10, {200, 300, 2}},
        {9, {200, 300}},       // knife: no item pack
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            enter(c.mode);
            enter(c.mode);
            enter(c.mode);
            ASSERT_TRUE(shown(Pop_Gift::peekShared())) << c.mode;
            seen.insert(Pop_Gift::peekShared()->getShowIndex());
        }
        EXPECT_EQ(seen, c.codes) << c.mode;
    }
    // Every offered snake skin owned (and an offer on the enemy row, which is never offered): the
    // gold, diamond or snake item pack.
    G_GDSnake* snake = G_GD::getShared()->getSnake();
    for (int s : snakeOffers) snake->doSkinGot(s - 400);
    skinRow(G_GC::CFG_SKIN_SNAKE, 21)->offer = 1;
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        enter(0);
        enter(0);
        enter(0);
        seen.insert(Pop_Gift::peekShared()->getShowIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{200, 300, 0}));
}

TEST_F(PrepareTest, HeadItemAndUpgradeButtons) {
    // Ad offers off: the packs do nothing, the item button opens the shop.
    UI_Prepare* page = enter(0);
    EXPECT_FALSE(page->getHeadButton(1)->isVisible());
    tap(page->getHeadButton(2));
    tap(page->getHeadButton(3));
    EXPECT_FALSE(shown(Pop_Gift::peekShared()));
    tap(page->getItemButton());
    ASSERT_TRUE(shown(Pop_Shop::peekShared()));
    EXPECT_EQ(Pop_Shop::peekShared()->getShowIndex(), 1);
    closePopups();
    // Ad offers on: the gold and diamond packs, the item pack of the page's game, the upgrade.
    run->m_adOffer = true;
    struct Case {
        int mode;
        eng::Node* (*button)(UI_Prepare*);
        int code;
    } cases[] = {
        {0, [](UI_Prepare* p) -> eng::Node* { return p->getHeadButton(2); }, 200},
        {0, [](UI_Prepare* p) -> eng::Node* { return p->getHeadButton(3); }, 300},
        {0, [](UI_Prepare* p) -> eng::Node* { return p->getItemButton(); }, 0},
        {6, [](UI_Prepare* p) -> eng::Node* { return p->getItemButton(); }, 1},
        {11, [](UI_Prepare* p) -> eng::Node* { return p->getItemButton(); }, 2},
        {0, [](UI_Prepare* p) -> eng::Node* { return p->getUpgradeButton(); }, 708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        page = enter(c.mode);
        closePopups();   // an entry's own offer
        if (c.code == 708) centre(page, 8);
        tap(c.button(page));
        ASSERT_TRUE(shown(Pop_Gift::peekShared()));
        EXPECT_EQ(Pop_Gift::peekShared()->getShowIndex(), c.code);
        closePopups();
    }
    // Back: the page leaves and the head menu enters.
    page = enter(4);
    closePopups();
    tap(page->getHeadButton(0));
    EXPECT_EQ(page->getUIState(), G_UINode::UI_EXITING);
    eng::host::step(kClipSteps);
    EXPECT_FALSE(page->isShowing());
    ASSERT_NE(UI_Menu::peekShared(), nullptr);
    EXPECT_TRUE(UI_Menu::peekShared()->isShowing());
}

TEST_F(PrepareTest, StartTakesTheRecordsStageCountsAPlaySendsTheEventKeepsTheSkinAndHandsOver) {
    for (int m = 0; m < 16; ++m) modes()->setStage(m, m + 1);
    withPage = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 17};
    G_GDSword* sword = G_GD::getShared()->getSword();
    sword->doSkinGot(3);
    for (int m : withPage) {
        SCOPED_TRACE(m);
        UI_Prepare* page = enter(m);
        if (m == 4) centre(page, 3);
        const int before = plays();
        eng::jni::clearCalls();
        game->enterStarts = 0;
        tap(page->getSkinButton(0));
        EXPECT_EQ(run->m_modeIdx, m);
        EXPECT_EQ(run->m_stageIdx, m == 17 ? 0 : m + 1);   // mode 17 has no record: stage 0
        EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
        EXPECT_EQ(plays(), before + 1);
        const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->args, (std::vector<jint>{FIREBASE_ROUND_START, m, 0, 0, 0, 0}));
        // The page leaves with its clip; the in-game page enters when it has ended.
        EXPECT_EQ(page->getUIState(), G_UINode::UI_EXITING);
        EXPECT_EQ(game->enterStarts, 0);
        eng::host::step(kClipSteps);
        EXPECT_FALSE(page->isShowing());
        EXPECT_EQ(game->enterStarts, 1);
        game->setOut(false);
    }
    EXPECT_EQ(sword->m_skin, 3);   // stored at the start
    G_GD::getShared()->load(G_GD::GD_CNT);
    EXPECT_EQ(G_GD::getShared()->getSword()->m_skin, 3);

    // A mode whose in-game page is not in the build: refused with a log line, no play counted,
    // the page stays; the centred skin is still kept.
    withPage.clear();
    G_GDPair* pair = G_GD::getShared()->getPair();
    pair->doSkinGot(1);
    pair->setSkin(0);
    UI_Prepare* page = enter(10);
    centre(page, 1);
    const int before = plays();
    eng::clearLog();
    game->enterStarts = 0;
    tap(page->getSkinButton(0));
    EXPECT_TRUE(fronttest::logged("round start: mode 10 has no in-game page in this build"));
    EXPECT_EQ(plays(), before);
    EXPECT_EQ(pair->m_skin, 1);
    eng::host::step(kClipSteps);
    EXPECT_TRUE(page->isReady());
    EXPECT_EQ(game->enterStarts, 0);
}
