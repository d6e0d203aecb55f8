// The in-round chest: its buttons by chest level, the count-up from the purse before the reward to
// the purse after it, the level capped at 7, and the chest opened once per showing: a plain button
// pressed while the ad is pending and a late or repeated ad answer open nothing more.
#include "frontend/popups/Pop_Chest.h"

#include <gtest/gtest.h>

#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "frontend/popups/G_ChestOpen.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class ChestTest : public fronttest::RoundEnv {
protected:
    G_ChestOpen* chestWaiting(int level) {
        base->m_chestLv = level;
        Pop_Chest* pop = Pop_Chest::getShared();
        pop->setIn(0, true);
        frames(kClipSteps + 15);
        G_ChestOpen* chest = pop->getChest();
        EXPECT_EQ(chest->getPhase(), G_ChestOpen::PHASE_WAIT);
        return chest;
    }
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
};

TEST_F(ChestTest, ButtonsByLevelAndTheLevelStopsAtSeven) {
    for (int level : {0, 1, 2, 3, 6, 7}) {
        SCOPED_TRACE(level);
        G_ChestOpen* chest = chestWaiting(level);
        EXPECT_EQ(shown(chest->getButton(G_ChestOpen::BTN_AD)), level > 2);
        EXPECT_EQ(shown(chest->getButton(G_ChestOpen::BTN_PLAIN)), level < 3);
        EXPECT_TRUE(shown(chest->getButton(G_ChestOpen::BTN_PLAIN2)));
        setGold(120);
        tap(chest->getButton(G_ChestOpen::BTN_PLAIN2));
        EXPECT_EQ(base->m_chestLv, std::min(level + 1, 7));
        EXPECT_EQ(gold(), 170);
        frames(45);
        EXPECT_EQ(chest->getPhase(), G_ChestOpen::PHASE_SHOW);
        EXPECT_EQ(chest->getRewardText()->getString(), "+50");
        EXPECT_GE(chest->getShown(), 120);
        frames(60);
        EXPECT_EQ(chest->getCountText()->getString(), "170");
        tap(chest->getTapPanel());
        frames(kClipSteps + 1);
        EXPECT_FALSE(Pop_Chest::getShared()->isShowing());
    }
}

TEST_F(ChestTest, OnePendingAdOpensTheChestOnce) {
    G_ChestOpen* chest = chestWaiting(4);
    setGold(100);
    tap(chest->getButton(G_ChestOpen::BTN_AD));
    EXPECT_EQ(run->m_buyState, 1);
    tap(chest->getButton(G_ChestOpen::BTN_PLAIN2));   // pending: the plain opening is refused
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(chest->getPhase(), G_ChestOpen::PHASE_WAIT);
    ad(ADS_CHEST);
    ad(ADS_CHEST);
    EXPECT_EQ(gold(), 400);
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), 1);
    EXPECT_EQ(base->m_chestLv, 5);
    // A success of the chest's ad that turns up after the choice is not taken.
    run->m_buyState = 2;
    run->m_buyKind = ADS_KIND_REWARD;
    run->m_buyType = ADS_CHEST;
    frames(50);
    EXPECT_EQ(gold(), 400);
    EXPECT_EQ(base->m_chestLv, 5);
    run->m_buyState = 0;
    // The gold, then a tap for the diamond, then a tap to close.
    EXPECT_EQ(chest->getRewardText()->getString(), "+300");
    tap(chest->getTapPanel());
    frames(30);
    EXPECT_EQ(chest->getRewardText()->getString(), "+1");
    EXPECT_EQ(chest->getCountText()->getString(), "1");
    EXPECT_FALSE(chest->isDone());
    tap(chest->getTapPanel());
    EXPECT_TRUE(chest->isDone());
    frames(kClipSteps + 1);
    EXPECT_FALSE(Pop_Chest::getShared()->isShowing());
}
