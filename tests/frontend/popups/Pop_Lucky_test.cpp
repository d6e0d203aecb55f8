// The lucky wheel: the draw's table and its frequencies over many spins, a spin stepping to the
// drawn cell and paying it once, the free spin limited by the saved cooldown and the ad spin while
// it cools down, the countdown text, and a spin drawn once and paid once whatever the taps and ad
// answers (nothing acts while the wheel runs, an earned answer holds the touch stop, a second or
// foreign answer starts nothing).
#include "frontend/popups/Pop_Lucky.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_AdIds.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class LuckyTest : public fronttest::RoundEnv {
protected:
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    Pop_Lucky* luckyShown() { return enterFully<Pop_Lucky>(0); }
    // Runs the wheel until it stands; the number of steps it took.
    int spinToEnd(Pop_Lucky* pop) {
        int steps = 0, last = pop->getStep();
        for (int i = 0; i < 2000 && pop->getTargetStep() > 0; ++i) {
            frames();
            if (pop->getTargetStep() > 0 && pop->getStep() != last) ++steps, last = pop->getStep();
        }
        return steps + 1;   // the last step lands and pays
    }
    int wealth() const {
        int sum = gold() + diamonds();
        for (int i = 0; i < 9; ++i) sum += base->m_items[i];
        return sum;
    }
    void closeGot() {
        if (Pop_GotShow* got = Pop_GotShow::peekShared(); got && got->isShowing()) got->setOut(false);
    }
};

TEST_F(LuckyTest, TheDrawFollowsTheChancesTable) {
    const int weights[Pop_Lucky::kCellCnt] = {12, 10, 10, 4, 2, 4, 4, 10, 10, 12, 12, 2, 4, 4};
    int fromTable[Pop_Lucky::kCellCnt] = {};
    for (int r = 0; r < 100; ++r) ++fromTable[Pop_Lucky::cellOfDraw(r)];
    for (int i = 0; i < Pop_Lucky::kCellCnt; ++i) EXPECT_EQ(fromTable[i], weights[i]) << i;
    EXPECT_EQ(Pop_Lucky::codeOfCell(6), Pop_Lucky::codeOfCell(13));   // both 20 diamonds
    // Over many spins started on the popup, the landed cells follow the weights.
    Pop_Lucky* pop = luckyShown();
    constexpr int kSpins = 5000;
    int landed[Pop_Lucky::kCellCnt] = {};
    for (int n = 0; n < kSpins; ++n) {
        pop->doStartTurn(false);
        const int laps = pop->getTargetStep() / Pop_Lucky::kCellCnt;
        ASSERT_TRUE(laps == 3 || laps == 4);
        ++landed[pop->getTargetStep() % Pop_Lucky::kCellCnt];
        pop->setOut(false);   // each entry stands the wheel on cell 0 again
        pop->setIn(0, false);
    }
    for (int i = 0; i < Pop_Lucky::kCellCnt; ++i)
        EXPECT_NEAR(landed[i] * 100.0 / kSpins, weights[i], 1.5) << i;
}

TEST_F(LuckyTest, AFreeSpinStepsToTheDrawnCellPaysItOnceAndStartsTheCooldown) {
    base->m_luckyCd = 0;
    Pop_Lucky* pop = luckyShown();
    EXPECT_TRUE(shown(pop->getCellLit(0)));
    EXPECT_FALSE(shown(pop->getCellNormal(0)));
    EXPECT_TRUE(shown(pop->getButton(Pop_Lucky::BTN_FREE)));
    EXPECT_FALSE(shown(pop->getButton(Pop_Lucky::BTN_AD)));
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        base->m_luckyCd = 0;
        frames();
        const int from = pop->getStep();
        const int before = wealth();
        tap(pop->getButton(Pop_Lucky::BTN_FREE));
        EXPECT_FLOAT_EQ(base->m_luckyCd, 300.0f);
        ASSERT_GT(pop->getTargetStep(), 0);
        EXPECT_EQ(pop->getStartStep(), from);   // starts on the lit cell
        EXPECT_TRUE(shown(pop->getTouchStop()));
        const int target = pop->getTargetStep();
        const int cell = target % Pop_Lucky::kCellCnt;
        // Taps on every button while it runs do nothing.
        for (int b = 0; b < Pop_Lucky::BTN_CNT; ++b) pop->doTouchAction_btn(b);
        EXPECT_EQ(pop->getTargetStep(), target);
        EXPECT_TRUE(pop->isShowing());
        EXPECT_EQ(fronttest::countCalls("playAds_reward"), 0);
        EXPECT_EQ(spinToEnd(pop), target - from);
        EXPECT_EQ(pop->getStep(), cell);
        EXPECT_NE(wealth(), before);
        EXPECT_EQ(pop->getRwdCode(), Pop_Lucky::codeOfCell(cell));
        EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), Pop_Lucky::codeOfCell(cell));
        EXPECT_FALSE(shown(pop->getTouchStop()));
        const int paid = wealth();
        closeGot();
        frames(50);
        EXPECT_EQ(wealth(), paid);   // paid once
        EXPECT_TRUE(shown(pop->getCellLit(cell)));
        EXPECT_TRUE(shown(pop->getButton(Pop_Lucky::BTN_AD)));
        EXPECT_FALSE(shown(pop->getButton(Pop_Lucky::BTN_FREE)));
        pop->doTouchAction_btn(Pop_Lucky::BTN_FREE);   // cooling down: nothing
        EXPECT_LE(pop->getTargetStep(), 0);
    }
    EXPECT_EQ(luckyShown()->getStep(), 0);   // a new entry stands on cell 0
}

TEST_F(LuckyTest, TheCountdownAndTheFreeButtonsReturn) {
    Pop_Lucky* pop = luckyShown();
    struct Case { float cd; const char* text; };
    for (const Case& c : {Case{300.0f, "5:00"}, Case{61.5f, "1:01"}, Case{0.5f, "0:00"}}) {
        base->m_luckyCd = c.cd;
        pop->doTouchAction_btn(Pop_Lucky::BTN_CLOSE);
        frames(kClipSteps);
        pop = luckyShown();
        EXPECT_EQ(pop->getCdText()->getString(), c.text);
        EXPECT_TRUE(shown(pop->getButton(Pop_Lucky::BTN_AD)));
    }
    base->m_luckyCd = 0;
    frames();
    EXPECT_TRUE(shown(pop->getButton(Pop_Lucky::BTN_FREE)));
    EXPECT_FALSE(shown(pop->getButton(Pop_Lucky::BTN_AD)));
}

TEST_F(LuckyTest, AnAdSpinIsDrawnOnceAndPaidOnceWhateverTheAnswers) {
    base->m_luckyCd = 200;
    Pop_Lucky* pop = luckyShown();
    tap(pop->getButton(Pop_Lucky::BTN_AD));
    const eng::jni::Call* call = fronttest::lastCall("playAds_reward");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, (std::vector<jint>{2, Pop_Lucky::kAdType}));
    const int before = wealth();
    ad(Pop_Lucky::kAdType);
    EXPECT_TRUE(shown(pop->getTouchStop()));   // held at once: the close cannot drop the spin
    EXPECT_LE(pop->getTargetStep(), 0);
    ad(Pop_Lucky::kAdType);   // a repeated answer: nothing more
    frames(12);
    ASSERT_GT(pop->getTargetStep(), 0);
    const int target = pop->getTargetStep();
    ad(Pop_Lucky::kAdType);
    frames(12);
    EXPECT_EQ(pop->getTargetStep(), target);
    spinToEnd(pop);
    const int paid = wealth();
    EXPECT_NE(paid, before);
    closeGot();
    frames(60);
    EXPECT_EQ(wealth(), paid);
    EXPECT_LE(pop->getTargetStep(), 0);
    EXPECT_EQ(base->m_vipProg, 1);   // the earned ad's VIP point, once
}

TEST_F(LuckyTest, AnAdNotEarnedOrAnsweredForAnotherIdShowsTheTipAndSpinsNothing) {
    base->m_luckyCd = 200;
    for (int answer : {0, static_cast<int>(ADS_GOLD)}) {
        SCOPED_TRACE(answer);
        Pop_Lucky* pop = luckyShown();
        const int before = wealth();
        tap(pop->getButton(Pop_Lucky::BTN_AD));
        const auto children = pop->getChildrenCount();
        ad(answer);
        frames(12);
        EXPECT_LE(pop->getTargetStep(), 0);
        EXPECT_GT(pop->getChildrenCount(), children);   // the ad-failed tip
        EXPECT_FALSE(shown(pop->getTouchStop()));
        EXPECT_EQ(wealth(), before);
        ad(Pop_Lucky::kAdType);   // too late: no request waits
        frames(12);
        EXPECT_LE(pop->getTargetStep(), 0);
    }
}
