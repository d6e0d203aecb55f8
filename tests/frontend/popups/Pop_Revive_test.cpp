// The revive offer's own rules: which offer each revive count, purse and ad switch gives, the
// 10 s countdown (held while entering and while the revive ad plays, ring and seconds text), the
// looping timer sound, the pack popup on a short purse, the fourth revive at the kept price.
#include "frontend/popups/Pop_Revive.h"

#include <gtest/gtest.h>

#include "eng/ProgressTimer.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_AdIds.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class ReviveTest : public fronttest::RoundEnv {
protected:
    Pop_Revive* offer(int reviveTimes, int purse, bool adOffer) {
        run->m_reviveTimes = reviveTimes;
        run->m_adOffer = adOffer;
        setGold(purse);
        run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
        frames(kClipSteps + 1);
        Pop_Revive* pop = Pop_Revive::peekShared();
        EXPECT_TRUE(pop && pop->isReady());
        return pop;
    }
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
};

TEST_F(ReviveTest, TheOfferFollowsTheReviveCountThePurseAndTheAdSwitch) {
    struct Case {
        int count, purse;
        bool adOffer;
        bool adButton;        // ad offer (button 300 and the bonus mark) rather than the gold offer
        const char* label;    // the gold button's price label
        int price;
    } const cases[] = {
        {0, 300, true, false, "-300", 300},    {1, 500, true, false, "-500", 500},
        {0, 200, true, true, "-1000", 300},    {0, 200, false, false, "-1000", 300},
        // The price of the third offer stays for the fourth and later ones.
        {2, 1000, false, false, "-1000", 1000}, {3, 5000, true, true, "-1000", 1000},
        {3, 5000, false, false, "-1000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " purse " << c.purse << " ads " << c.adOffer);
        Pop_Revive* pop = offer(c.count, c.purse, c.adOffer);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(shown(pop->getButton(Pop_Revive::BTN_AD)), c.adButton);
        EXPECT_EQ(shown(pop->getBonusMark()), c.adButton);
        EXPECT_EQ(shown(pop->getButton(Pop_Revive::BTN_GOLD)), !c.adButton);
        if (!c.adButton) { EXPECT_EQ(pop->getPriceText()->getString(), c.label); }
        EXPECT_EQ(pop->getPrice(), c.price);
        // A gold tap pays the stored price or, when short, nothing.
        const int before = gold();
        if (!c.adButton) {
            tap(pop->getButton(Pop_Revive::BTN_GOLD));
            const bool paid = c.purse >= c.price;
            EXPECT_EQ(gold(), paid ? before - c.price : before);
            EXPECT_EQ(run->m_runState, paid ? G_GameRun::RUN_REVIVE : G_GameRun::RUN_WAIT_POP);
        }
        pop->setOut(false);
        run->m_runState = G_GameRun::RUN_PLAYING;
    }
}

TEST_F(ReviveTest, TheCountdownRunsOnlyWhileTouchableAndLosesTheRoundAtZero) {
    run->m_reviveTimes = 0;
    setGold(100);
    run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
    frames(1);
    Pop_Revive* pop = Pop_Revive::peekShared();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(fronttest::effectCount("ef_ui_contiune"), 1);
    frames(kClipSteps - 1);   // still entering: the countdown holds
    EXPECT_EQ(pop->getTimeText()->getString(), "10");
    EXPECT_FLOAT_EQ(pop->getRing()->getPercentage(), 100.0f);
    EXPECT_EQ(fronttest::effectCount("ef_ui_contiune_timer"), 0);
    frames();   // fully shown: the timer sound loops from here and the countdown runs
    EXPECT_EQ(eng::Audio::shared()->record().countLines("playEffect music/ef_ui_contiune_timer.mp3 loop=1"), 1);
    EXPECT_EQ(pop->getTimeText()->getString(), "9");
    // The revive ad is asked: the countdown stands still until its answer.
    tap(pop->getButton(Pop_Revive::BTN_AD));
    const float held = pop->getTimeLeft();
    frames(100);
    EXPECT_FLOAT_EQ(pop->getTimeLeft(), held);
    ad(0);   // not earned: the offer stays and the countdown goes on
    frames(10);
    EXPECT_LT(pop->getTimeLeft(), held);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
    EXPECT_NEAR(pop->getRing()->getPercentage(), pop->getTimeLeft() * 10.0f, 1e-3);
    frames(static_cast<int>(pop->getTimeLeft() / 0.02f) + 2);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_LOST);
    EXPECT_EQ(pop->getTimeText()->getString(), "0");
    EXPECT_EQ(run->m_reviveTimes, 0);
    EXPECT_EQ(eng::Audio::shared()->record().countLines("stopEffect"), 1);   // the timer sound, at the exit's start
}

TEST_F(ReviveTest, AShortPurseOpensThePackPopupOverTheRunningOffer) {
    // A stand-in pack popup behind the role.
    G_UINode* gift = screens_test::ProbeScreen::build("ui09packScene01.csb", true);
    ASSERT_NE(gift, nullptr);
    PopRoles::set(PopRoles::POP_GIFT, [gift] { return gift; });
    // Count 1 prices 500; the purse of 300 is short and ad offers are on, but the gold offer shows
    // only when the purse covers the price: force it with ad offers off, then switch them on.
    Pop_Revive* pop = offer(1, 300, false);
    ASSERT_NE(pop, nullptr);
    run->m_adOffer = true;
    tap(pop->getButton(Pop_Revive::BTN_GOLD));
    EXPECT_TRUE(gift->isShowing());
    EXPECT_EQ(gift->getShowIndex(), Pop_Revive::kGiftCode);
    EXPECT_EQ(gold(), 300);
    const float t = pop->getTimeLeft();
    frames(kClipSteps + 10);
    EXPECT_LT(pop->getTimeLeft(), t);   // the offer below keeps counting down
    EXPECT_TRUE(pop->isReady());
}

TEST_F(ReviveTest, WithoutThePackPopupAShortPurseChangesNothing) {
    Pop_Revive* pop = offer(1, 300, false);
    ASSERT_NE(pop, nullptr);
    run->m_adOffer = true;
    tap(pop->getButton(Pop_Revive::BTN_GOLD));
    EXPECT_TRUE(fronttest::logged("Pop_Gift is not in this build"));
    EXPECT_EQ(gold(), 300);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_WAIT_POP);
}

TEST_F(ReviveTest, OneDecisionPerOffer) {
    // A gold revive, then the same action again as a scene without a blocker would let it through.
    Pop_Revive* pop = offer(0, 1000, true);
    ASSERT_NE(pop, nullptr);
    pop->doTouchAction_btn(Pop_Revive::BTN_GOLD);
    pop->doTouchAction_btn(Pop_Revive::BTN_GOLD);
    pop->doTouchAction_btn(Pop_Revive::BTN_GIVE_UP);
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(run->m_reviveTimes, 1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_REVIVE);
    // A revive-ad success turning up while the offer leaves pays nothing and is consumed.
    run->m_buyKind = ADS_KIND_REWARD;
    run->m_buyType = ADS_REVIVE;
    run->m_buyState = 2;
    frames();
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(run->m_reviveTimes, 1);
    EXPECT_EQ(achi->getValue(40), 1);
    frames(kClipSteps + 1);
    EXPECT_EQ(round.said, (std::vector<std::string>{"revive", "revived"}));
}
