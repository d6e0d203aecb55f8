// The pass reward's bar and phases: stage 0 fills a third in 12 frames and reads 1/3, stage 2
// fills the bar, resets it to 0/3 and pays 3 diamonds before the claim; the claim cannot be hit
// while it grows; the close button comes only after the gold toast has closed; the native ad is on
// while the popup is fully shown.
#include "frontend/popups/Pop_PassRwd.h"

#include <gtest/gtest.h>

#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "frontend/popups/Pop_PassRwdShow.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class PassRwdTest : public fronttest::RoundEnv {
protected:
    int nativeCalls(int on) {
        int n = 0;
        for (const auto& c : eng::jni::calls()) n += c.name == "playAds_native" && c.args == std::vector<jint>{on};
        return n;
    }
};

TEST_F(PassRwdTest, TheBarCountsStagesInCyclesOfThree) {
    struct Case {
        int stage;
        float from, to;
        const char* text;      // while filling
        const char* after;     // once full
        int diamonds;
    } const cases[] = {
        {0, 0.0f, 100.0f / 3, "1/3", "1/3", 0},
        {4, 100.0f / 3, 200.0f / 3, "2/3", "2/3", 0},
        {2, 200.0f / 3, 100.0f, "3/3", "0/3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        setGold(300);
        base->m_money[G_GDBase::MONEY_DIAMOND] = 0;
        eng::jni::clearCalls();
        Pop_PassRwd* pop = Pop_PassRwd::getShared();
        pop->setIn(c.stage, true);
        EXPECT_FLOAT_EQ(pop->getBar()->getPercent(), c.from);
        EXPECT_EQ(pop->getProgressText()->getString(), c.text);
        EXPECT_FALSE(pop->getButton(0)->isVisible());
        EXPECT_FALSE(pop->getButton(1)->isVisible());
        frames(kClipSteps);
        EXPECT_EQ(nativeCalls(1), 1);
        frames(10);   // filling from the frame the entry ends
        EXPECT_EQ(pop->getPhase(), 1);
        frames();   // the 12th frame sets the bar to exactly its third
        EXPECT_EQ(pop->getPhase(), 2);
        EXPECT_FLOAT_EQ(pop->getBar()->getPercent(), c.to);
        frames();
        EXPECT_EQ(pop->getProgressText()->getString(), c.after);
        EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), c.diamonds);
        Pop_PassRwdShow* toast = Pop_PassRwdShow::peekShared();
        EXPECT_EQ(toast && toast->isShowing(), c.diamonds > 0);
        if (toast && toast->isShowing()) {
            EXPECT_EQ(toast->getAmountText()->getString(), "+3");
            frames(kClipSteps + 5);
            EXPECT_EQ(pop->getPhase(), 3);   // waits for the toast
            tap(toast->getClose());
            frames(kClipSteps);
        }
        frames(2);
        EXPECT_EQ(pop->getPhase(), 4);
        tap(pop->getButton(0));   // growing: out of reach
        EXPECT_EQ(pop->getPhase(), 4);
        frames(10);
        tap(pop->getButton(0));
        EXPECT_EQ(pop->getPhase(), 6);
        EXPECT_EQ(gold(), 330);
        frames(kClipSteps + 5);
        EXPECT_FALSE(pop->getButton(1)->isVisible());   // not before the gold toast has closed
        EXPECT_EQ(Pop_PassRwdShow::getShared()->getAmountText()->getString(), "+30");
        tap(Pop_PassRwdShow::getShared()->getClose());
        frames(kClipSteps + 1);
        EXPECT_TRUE(pop->getButton(1)->isVisible());
        frames(10);
        tap(pop->getButton(1));
        EXPECT_EQ(nativeCalls(0), 1);
        frames(kClipSteps);
        EXPECT_FALSE(G_UIMgr::getShared()->hasPop());
        EXPECT_EQ(gold(), 330);
    }
}
