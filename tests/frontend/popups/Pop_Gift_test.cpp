// The pack popup over every pack code: the page it builds, the request its main button makes, what
// the earned answer pays (granted by the answer's handler, shown and consumed here, once), the
// upgrade page's texts and buttons at every level, the upgrade bought with gold (refused when
// short), the earned gold ad of another screen taken on the first frame with the coins flying
// behind the touch stop, and the results it leaves for their owners.
#include "frontend/popups/Pop_Gift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Files.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_FlyGold.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/PopupTestEnv.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDBase* base() { return G_GD::getShared()->getBase(); }
G_GDSnake* snake() { return G_GD::getShared()->getSnake(); }
std::string textOf(eng::Node* n) {
    auto* t = dynamic_cast<eng::ui::Text*>(n);
    return t ? t->getString() : "<none>";
}
eng::Node* at(eng::Node* n, std::initializer_list<int> path) {
    for (int tag : path) n = n ? n->getChildByTag(tag) : nullptr;
    return n;
}

}  // namespace

class GiftTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run->m_adOffer = true;
    }
    // The popup shown with a code and fully entered.
    Pop_Gift* show(int code) {
        Pop_Gift* pop = Pop_Gift::getShared();
        EXPECT_NE(pop, nullptr);
        if (pop->isShowing()) pop->setOut(false);
        pop->setIn(code, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
    // Taps a button of a page panel through the engine's touch entry.
    void tapButton(Pop_Gift* pop, int panel, int button) {
        eng::ui::Button* b = pop->getButton(panel, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisibleInTree());
        const eng::Vec2 p = b->getWorldPosition();
        eng::host::tap(1, p.x, p.y);
        eng::host::step();
    }
    void answer(int result) {
        sms_playAdsResult(result);
        eng::host::step();
    }
    static int shownPanel(Pop_Gift* pop) {
        int shown = -1;
        for (int i = 0; i < Pop_Gift::kPanelCnt; ++i)
            if (pop->getPagePanel(i)->isVisible()) shown = shown == -1 ? i : -2;
        return shown;
    }
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(GiftTest, EveryPackAsksItsAdAndPaysOnlyOnTheEarnedAnswerOnce) {
    struct Case {
        int code;
        int panel;         // page panel shown
        int adType, adValue;
        bool closesAtOnce; // skin packs close as soon as they ask
        int gold, diamonds, items[3], firstItem;   // what the earned answer pays
        int show;          // reward display shown (0: none)
        bool consumed;     // this popup consumes the result
    } cases[] = {
        {0, 0, ADS_ITEMS_SNAKE, 0, false, 0, 0, {1, 1, 1}, 0, 0x211101, true},
        {1, 0, ADS_ITEMS_FRUIT, 0, false, 0, 0, {1, 1, 1}, 3, 0x514131, true},
        {2, 0, ADS_ITEMS_PAIR, 0, false, 0, 0, {1, 1, 1}, 6, 0x817161, true},
        {200, 1, ADS_GOLD, 0, false, 500, 0, {0, 0, 0}, 0, 0, true},
        {300, 1, ADS_DIAMOND, 0, false, 0, 10, {0, 0, 0}, 0, 0x200000A, true},
        {402, 2, ADS_SKIN, 2, true, 0, 0, {0, 0, 0}, 0, 0, false},
        {503, 2, ADS_SKIN, 3, true, 0, 0, {0, 0, 0}, 0, 0, false},
        {901, 2, ADS_SKIN, 1, true, 0, 0, {0, 0, 0}, 0, 0, false},
        {705, 4, ADS_SNAKE_LV, 0, false, 0, 0, {0, 0, 0}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Pop_Gift* pop = show(c.code);
        EXPECT_EQ(pop->m_page, c.code / 100);
        EXPECT_EQ(pop->m_sub, c.code % 100);
        EXPECT_EQ(shownPanel(pop), c.panel);
        const int gold = base()->getMoney(0), diamonds = base()->getMoney(1), level = snake()->m_level;
        int items[3];
        for (int k = 0; k < 3; ++k) items[k] = base()->getItem(c.firstItem + k);

        tapButton(pop, c.panel, 0);
        EXPECT_EQ(run->m_buyState, 1);
        EXPECT_EQ(run->m_buyKind, ADS_KIND_REWARD);
        EXPECT_EQ(run->m_buyType, c.adType);
        EXPECT_EQ(run->m_buyValue, c.adValue);
        EXPECT_EQ(pop->isShowing() && pop->getUIState() != G_UINode::UI_EXITING, !c.closesAtOnce);
        // Nothing is paid before the answer, nor by an answer of another id.
        answer(c.adType == ADS_GOLD ? ADS_DIAMOND : ADS_GOLD);
        EXPECT_EQ(base()->getMoney(0), gold);
        EXPECT_EQ(base()->getMoney(1), diamonds);
        EXPECT_EQ(run->m_buyState, 0);
        // Asked again and answered: paid once, shown, consumed.
        ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, c.adType, c.adValue));
        answer(c.adType);
        EXPECT_EQ(base()->getMoney(0), gold + c.gold);
        EXPECT_EQ(base()->getMoney(1), diamonds + c.diamonds);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(base()->getItem(c.firstItem + k), items[k] + c.items[k]);
        EXPECT_EQ(snake()->m_level, level + (c.adType == ADS_SNAKE_LV ? 1 : 0));
        EXPECT_EQ(run->m_buyState, c.consumed ? 0 : 2);
        if (c.show) {
            ASSERT_NE(Pop_GotShow::peekShared(), nullptr);
            EXPECT_TRUE(Pop_GotShow::peekShared()->isShowing());
            EXPECT_EQ(Pop_GotShow::peekShared()->getShowIndex(), c.show);
            EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
            Pop_GotShow::peekShared()->setOut(false);
        }
        // A repeated answer pays nothing.
        answer(c.adType);
        EXPECT_EQ(base()->getMoney(0), gold + c.gold);
        EXPECT_EQ(base()->getMoney(1), diamonds + c.diamonds);
        run->setBuyOver();
        eng::host::step(60);   // coins land, exits end
    }
}

TEST_F(GiftTest, PagesShowTheirPackFiguresAndTexts) {
    eng::testing::TempDir dir;
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/fight_hero02.ExportJson"),
                                        fronttest::armatureJson("fight_hero02", {"001stand", "002run", "003attack"})));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/car.ExportJson"),
                                        fronttest::armatureJson("car", {"speed0", "stand0", "stand3", "speed3"})));
    eng::Files::shared()->addSearchPath(dir.path());

    // Items of the fruit pack: icons of items 3, 4 and 5, looping.
    Pop_Gift* pop = show(1);
    for (int k = 0; k < 3; ++k) {
        auto* icon = dynamic_cast<eng::arm::Armature*>(at(pop->getPagePanel(0), {200 + k}));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->animation()->current(), Pop_GotShow::iconName(3 + k));
        EXPECT_TRUE(icon->animation()->isLooping());
    }
    // Gold and diamonds share panel 101.
    pop = show(200);
    EXPECT_TRUE(at(pop->getPagePanel(1), {200})->isVisible());
    EXPECT_FALSE(at(pop->getPagePanel(1), {201})->isVisible());
    EXPECT_FALSE(at(pop->getPagePanel(1), {202})->isVisible());
    pop = show(300);
    EXPECT_FALSE(at(pop->getPagePanel(1), {200})->isVisible());
    EXPECT_TRUE(at(pop->getPagePanel(1), {202})->isVisible());
    EXPECT_EQ(textOf(at(pop->getPagePanel(1), {202, 200})), "x 10");

    struct Figure {
        int code;
        const char* figure;   // picture file or armature; "" for an empty holder
        float scale;
        int action;           // -1: a picture; -2: the action named "stand3"
        const char* offer;
    } figures[] = {
        {402, "img/snake/skin_show_3.png", 0.7f, -1, "x 1"},   // snake row 2, offer 1
        {403, "img/snake/skin_show_4.png", 0.7f, -1, "x 2"},
        {501, "fight_hero02", 0.7f, 0, "x 1"},
        {509, "", 0, 0, "x 0"},                                 // no figure file: an empty holder
        {903, "car", 2.0f, -2, "x 1"},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.code);
        pop = show(f.code);
        eng::Node* holder = at(pop->getPagePanel(2), {200});
        EXPECT_EQ(textOf(at(pop->getPagePanel(2), {201})), f.offer);
        if (std::string(f.figure).empty()) {
            EXPECT_EQ(holder->getChildrenCount(), 0);   // the previous figure is gone too
            continue;
        }
        ASSERT_EQ(holder->getChildrenCount(), 1);
        eng::Node* figure = holder->getChildren()[0];
        EXPECT_EQ(figure->getPosition(), eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(figure->getScale(), f.scale);
        if (auto* sprite = dynamic_cast<eng::Sprite*>(figure)) {
            EXPECT_NE(sprite->getTexture()->path().find(f.figure), std::string::npos);
        } else {
            auto* player = dynamic_cast<G_AniPlayer*>(figure);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->getAniName(), f.figure);
            EXPECT_EQ(player->getCurActionIndex(), f.action == -2 ? player->getActionIndex("stand3") : f.action);
            EXPECT_GE(player->getCurActionIndex(), 0);
            EXPECT_TRUE(player->isActionLoop());
        }
    }
}

TEST_F(GiftTest, UpgradePageAtEveryLevelAndTheUpgradeForGold) {
    struct Case {
        int level;
        bool adOffer;
        const char* next;   // level and bonus of group 403, "" when hidden
        bool badge, adButton, goldButton;
    } cases[] = {
        {0, true, "1 10%", false, true, false},
        {0, false, "1 10%", false, false, true},
        {9, true, "10 100%", false, true, false},
        {10, true, "", true, false, false},
        {12, false, "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        snake()->m_level = c.level;
        run->m_adOffer = c.adOffer;
        Pop_Gift* pop = show(703);
        eng::Node* panel = pop->getPagePanel(4);
        EXPECT_EQ(textOf(at(panel, {401})), std::to_string(c.level));
        EXPECT_EQ(textOf(at(panel, {402, 100})), std::to_string(c.level));
        EXPECT_EQ(textOf(at(panel, {402, 101})), std::to_string(c.level * 10) + "%");
        eng::Node* next = at(panel, {403});
        EXPECT_EQ(next->isVisible(), std::string(c.next) != "");
        if (next->isVisible()) { EXPECT_EQ(textOf(at(next, {100})) + " " + textOf(at(next, {101})), c.next); }
        EXPECT_EQ(at(panel, {404})->isVisible(), c.badge);
        EXPECT_EQ(pop->getButton(4, 0)->isVisible(), c.adButton);
        EXPECT_EQ(pop->getButton(4, 2)->isVisible(), c.goldButton);
        auto* picture = dynamic_cast<eng::Sprite*>(at(panel, {400})->getChildren().at(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->getTexture()->path().find("skin_show_4.png"), std::string::npos);
        EXPECT_FLOAT_EQ(picture->getScale(), 0.6f);
    }

    // With ad offers off the gold button buys a level: exactly 500 leaves 0; 499 buys nothing.
    run->m_adOffer = false;
    snake()->m_level = 3;
    base()->m_money[0] = 500;
    Pop_Gift* pop = show(700);
    tapButton(pop, 4, 2);
    EXPECT_EQ(base()->getMoney(0), 0);
    EXPECT_EQ(snake()->m_level, 4);
    EXPECT_EQ(textOf(at(pop->getPagePanel(4), {401})), "4");   // rebuilt at once
    EXPECT_TRUE(pop->isReady());                               // and left open
    base()->m_money[0] = 499;
    tapButton(pop, 4, 2);
    EXPECT_EQ(base()->getMoney(0), 499);
    EXPECT_EQ(snake()->m_level, 4);
    // The level stays across a reload; the refused spend saved nothing (the file keeps the 0 of
    // the purchase).
    G_GD::getShared()->load(G_GD::GD_CNT);
    EXPECT_EQ(snake()->m_level, 4);
    EXPECT_EQ(base()->getMoney(0), 0);

    // Level 9 with ad offers on: the earned ad raises it to 10 and the page rebuilds in place.
    run->m_adOffer = true;
    snake()->m_level = 9;
    pop = show(700);
    tapButton(pop, 4, 0);
    answer(ADS_SNAKE_LV);
    eng::host::step();
    EXPECT_EQ(snake()->m_level, 10);
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_TRUE(at(pop->getPagePanel(4), {404})->isVisible());
    EXPECT_FALSE(at(pop->getPagePanel(4), {403})->isVisible());
    EXPECT_FALSE(pop->getButton(4, 0)->isVisible());
    EXPECT_FALSE(pop->getButton(4, 2)->isVisible());
    EXPECT_TRUE(pop->isReady());
}

TEST_F(GiftTest, AnotherScreensEarnedGoldAdFliesOnTheFirstFrameBehindTheTouchStop) {
    // Asked and earned elsewhere, not yet consumed.
    ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0));
    answer(ADS_GOLD);
    ASSERT_TRUE(run->isBuySucc_ad());
    const int gold = base()->getMoney(0);

    Pop_Gift* pop = Pop_Gift::getShared();
    pop->setIn(Pop_Gift::GIFT_DIAMOND, true);
    eng::host::step();
    EXPECT_EQ(run->m_buyState, 0);   // consumed on the first frame
    EXPECT_EQ(pop->m_flyState, 1);
    EXPECT_EQ(pop->getCoinLayer()->getChildrenCount(), Pop_Gift::kCoinCnt);
    EXPECT_NE(dynamic_cast<G_FlyGold*>(pop->getCoinLayer()->getChildren()[0]), nullptr);
    EXPECT_EQ(pop->goldIconPos(), eng::Vec2(512, 300));   // the gold icon of the scene
    EXPECT_EQ(base()->getMoney(0), gold);                 // the answer paid, not the popup

    // The enter clip ends while the coins fly: the touch stop stays up and close does nothing.
    eng::host::step(kClipSteps);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_SHOWN);
    EXPECT_TRUE(pop->getTouchStop()->isVisible());
    const eng::Vec2 close = pop->getButton(1, 1)->getWorldPosition();
    eng::host::tap(1, close.x, close.y);
    eng::host::step();
    EXPECT_TRUE(pop->isReady());
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 0);

    // Once every coin has landed the popup slides out by itself.
    int frames = 0;
    while (pop->getCoinLayer()->getChildrenCount() > 0 && frames < 100) {
        eng::host::step();
        ++frames;
    }
    EXPECT_LT(frames, 60);
    eng::host::step();
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    eng::host::step(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
    // The next entry starts clean.
    pop->setIn(Pop_Gift::GIFT_GOLD, false);
    EXPECT_EQ(pop->m_flyState, 0);
    EXPECT_EQ(pop->getCoinLayer()->getChildrenCount(), 0);
}

TEST_F(GiftTest, ResultsOfOtherIdsStayForTheirOwnersAndRefusedRequestsChangeNothing) {
    for (int id : {ADS_SKIN, ADS_MODE_UNLOCK, ADS_CHEST}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(run->setBuyStart(ADS_KIND_REWARD, id, 1));
        answer(id);
        Pop_Gift* pop = show(Pop_Gift::GIFT_GOLD);
        eng::host::step(3);
        EXPECT_EQ(run->m_buyState, 2);
        EXPECT_TRUE(pop->isReady());
        // Another request is refused while that result waits: the popup stays as it was.
        const eng::Vec2 p = pop->getButton(1, 0)->getWorldPosition();
        eng::host::tap(1, p.x, p.y);
        eng::host::step();
        EXPECT_EQ(run->m_buyType, id);
        EXPECT_TRUE(pop->isReady());
        run->setBuyOver();
    }
    // The close button reports closing.
    Pop_Gift* pop = show(Pop_Gift::GIFT_ITEMS);
    eng::jni::clearCalls();
    const eng::Vec2 close = pop->getButton(0, 1)->getWorldPosition();
    eng::host::tap(1, close.x, close.y);
    eng::host::step();
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{FIREBASE_UI, 2, 0, 0, 0, 0}));
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
}
