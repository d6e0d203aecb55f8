// The reward-list chest: the caller's list revealed one per tap from its first entry, each reward
// credited (saved) at its reveal and not before, a money id other than gold and diamonds shown and
// crediting nothing, an empty list finishing at once, and no native-ad calls.
#include "frontend/popups/Pop_Chest2.h"

#include <gtest/gtest.h>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/ChestNode.h"
#include "frontend/popups/PopupTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {
// Checks a chest popup that pays out a list handed in by its caller, one entry for one press of
// the open button. show fills the list and enters the popup, tapOpen reveals the next entry, and
// the tests compare the node's animations and amount text with the balances in the save data.
// Steps of kClipEnd stand between reveals, so that a clip has ended before the next tap. Balances
// are checked as differences from a value read at the start.
constexpr int kClipEnd = 40;   // a 30-frame clip noticed, and 0.2 s of scaling
// Looked up at each call, so nothing here holds on to a pointer across the load in the first test.
G_GDBase* base() { return G_GD::getShared()->getBase(); }
}  // namespace

class Chest2Test : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        G_GameRun::getShared()->m_modeIdx = 13;   // no next level
    }
    // The list must be complete before setIn, as an empty one finishes during the entry. Clearing
    // it first matters because the shared popup keeps its list from one showing to the next.
    Pop_Chest2* show(std::initializer_list<LvRwdBoxNode::RwdInfo> list) {
        Pop_Chest2* pop = Pop_Chest2::getShared();
        EXPECT_NE(pop, nullptr);
        EXPECT_NE(pop->getChestNode(), nullptr);
        pop->clearRwdInfos();
        for (const auto& r : list) pop->addRwdInfo(r.kind, r.id, r.count);
        pop->setIn(0, true);
        eng::host::step(kClipEnd);
        return pop;
    }
    // Taps the button's world position instead of calling its handler, so the press arrives as a
    // touch. A failed ASSERT ends this helper alone, not the calling test.
    static void tapOpen(Pop_Chest2* pop) {
        eng::ui::Button* b = pop->getButton(Pop_Chest2::BTN_OPEN);
        ASSERT_TRUE(b->isVisible());
        const eng::Vec2 at = b->getWorldPosition();
        eng::host::tap(1, at.x, at.y);
        eng::host::step();
    }
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
};

TEST_F(Chest2Test, EachRevealShowsAndCreditsItsReward) {
    const int gold = base()->getMoney(G_GDBase::MONEY_GOLD);
    const int item3 = base()->getItem(3);
    // Entries are kind, id, count: 50 gold (kind 0, money id 0), then 2 of item 3 (kind 1).
    Pop_Chest2* pop = show({{0, 0, 50}, {1, 3, 2}});
    ChestNode* node = pop->getChestNode();
    EXPECT_EQ(node->getState(), LvRwdBoxNode::BOX_WAIT);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold);   // nothing before a reveal

    tapOpen(pop);
    EXPECT_TRUE(shown(node->getMoneyAni()));
    EXPECT_FALSE(shown(node->getItemAni()));
    EXPECT_EQ(node->getMoneyAni()->animation()->currentIndex(), 0);
    EXPECT_EQ(node->getAmountText()->getString(), "+50");
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold + 50);
    eng::host::step(kClipEnd);
    EXPECT_FALSE(pop->getButton(Pop_Chest2::BTN_CLOSE)->isVisible());

    tapOpen(pop);
    EXPECT_FALSE(shown(node->getMoneyAni()));
    EXPECT_TRUE(shown(node->getItemAni()));
    EXPECT_EQ(node->getItemAni()->animation()->currentIndex(), 21);
    EXPECT_EQ(node->getAmountText()->getString(), "+2");
    EXPECT_EQ(base()->getItem(3), item3 + 2);
    eng::host::step(kClipEnd);
    EXPECT_TRUE(pop->getButton(Pop_Chest2::BTN_CLOSE)->isVisible());
    EXPECT_FLOAT_EQ(pop->getButton(Pop_Chest2::BTN_CLOSE)->getScale(), 1.0f);
    EXPECT_FALSE(pop->getButton(Pop_Chest2::BTN_NEXT)->isVisible());
    EXPECT_FALSE(pop->getButton(Pop_Chest2::BTN_OPEN)->isVisible());

    // Saved at the reveal; nothing more is paid.
    pop->doTouchAction_btn(Pop_Chest2::BTN_OPEN);
    // Reads the save back, so the equal values show that both reveals had been written and that
    // the extra open press above paid nothing.
    G_GD::getShared()->load(G_GD::GD_CNT);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold + 50);
    EXPECT_EQ(base()->getItem(3), item3 + 2);
    eng::jni::clearCalls();
    pop->doTouchAction_btn(Pop_Chest2::BTN_CLOSE);
    EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 1);
    eng::host::step(kClipSteps + 1);
    EXPECT_FALSE(pop->isShowing());
    EXPECT_EQ(fronttest::countCalls("playAds_native"), 0);
}

TEST_F(Chest2Test, MoneyIdTwoIsShownAndCreditsNothingAndAnOtherKindLeavesTheCell) {
    const int gold = base()->getMoney(G_GDBase::MONEY_GOLD);
    const int diamonds = base()->getMoney(G_GDBase::MONEY_DIAMOND);
    // 5 diamonds, 7 of money id 2, then a kind 4 that leaves the amount text alone but still uses
    // up a reveal.
    Pop_Chest2* pop = show({{0, 1, 5}, {0, 2, 7}, {4, 0, 9}});
    ChestNode* node = pop->getChestNode();
    tapOpen(pop);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 5);
    eng::host::step(kClipEnd);
    tapOpen(pop);
    EXPECT_TRUE(shown(node->getMoneyAni()));
    EXPECT_EQ(node->getAmountText()->getString(), "+7");
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 5);
    eng::host::step(kClipEnd);
    tapOpen(pop);
    EXPECT_EQ(node->getAmountText()->getString(), "+7");   // as it was
    // The index is 0 before the first tap, so 3 means that all three entries are used up and the
    // close button can come.
    EXPECT_EQ(node->getOpenIdx(), 3);
    eng::host::step(kClipEnd);
    EXPECT_TRUE(pop->getButton(Pop_Chest2::BTN_CLOSE)->isVisible());
}

TEST_F(Chest2Test, AnEmptyListFinishesAtOnceAndEveryShowingStartsFromTheFirst) {
    G_GameRun::getShared()->m_modeIdx = 5;   // the fruit levels: a next level exists on a new save
    Pop_Chest2* pop = show({});
    EXPECT_TRUE(pop->getButton(Pop_Chest2::BTN_CLOSE)->isVisible());
    EXPECT_GE(pop->getNextLv(), 0);
    EXPECT_TRUE(pop->getButton(Pop_Chest2::BTN_NEXT)->isVisible());
    EXPECT_FALSE(pop->getButton(Pop_Chest2::BTN_OPEN)->isVisible());
    pop->setOut(false);
    // The list is the caller's: a second showing reveals it again from its first entry.
    const int gold = base()->getMoney(G_GDBase::MONEY_GOLD);
    pop->addRwdInfo(0, 0, 10);
    pop->setIn(0, true);
    eng::host::step(kClipEnd);
    tapOpen(pop);
    pop->setOut(false);
    // Entered again without touching the list: the index is back at 0 and the same 10 gold is paid
    // a second time, 10 + 10 = 20 in all.
    pop->setIn(0, true);
    eng::host::step(kClipEnd);
    EXPECT_EQ(pop->getChestNode()->getOpenIdx(), 0);
    tapOpen(pop);
    EXPECT_EQ(base()->getMoney(G_GDBase::MONEY_GOLD), gold + 20);
}
