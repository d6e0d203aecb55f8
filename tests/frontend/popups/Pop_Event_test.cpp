// The online-time rewards: the tiers unlock by the saved online seconds, each pays once per save
// (no day change gives it again, two releases in one frame pay once), the time text, a skin owned
// already still marks its reward taken, and the close restarts the head menu's timer.
#include "frontend/popups/Pop_Event.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class EventTest : public fronttest::RoundEnv {
protected:
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    Pop_Event* eventShown() { return enterFully<Pop_Event>(0); }
    void closeGot() {
        if (Pop_GotShow* got = Pop_GotShow::peekShared(); got && got->isShowing()) got->setOut(false);
    }
    G_GDSnake* snake() const { return G_GD::getShared()->getSnake(); }
};

TEST_F(EventTest, TiersUnlockByTheSavedOnlineSecondsAndTheTimeShows) {
    struct Case { float seconds; int unlocked; const char* text; };
    const Case cases[] = {
        {0.0f, 0, "00:00:00"},     {599.9f, 0, "00:09:59"}, {600.0f, 1, "00:10:00"},
        {1799.0f, 2, "00:29:59"},  {3600.0f, 4, "01:00:00"}, {3725.0f, 4, "01:02:05"},
        {360000.0f, 4, "100:00:00"},
    };
    Pop_Event* pop = eventShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        base->m_onlineTime = c.seconds;
        frames();   // followed every frame while shown
        EXPECT_EQ(pop->getTimeText()->getString(), c.text);
        for (int i = 0; i < Pop_Event::kRwdCnt; ++i) {
            EXPECT_TRUE(shown(pop->getClaimButton(i)));
            EXPECT_FALSE(shown(pop->getGotMark(i)));
            EXPECT_EQ(pop->getClaimButton(i)->isEnabled(), i < c.unlocked) << i;
        }
    }
}

TEST_F(EventTest, EachTierPaysOnceWhateverTheTapsAndDays) {
    base->m_onlineTime = 3600.0f;
    Pop_Event* pop = eventShown();
    const int gold = this->gold(), diamonds = this->diamonds();
    // Two releases in one frame on reward 0.
    pop->doTouchAction_rwd(0);
    pop->doTouchAction_rwd(0);
    EXPECT_EQ(this->gold(), gold + 2000);
    EXPECT_FALSE(shown(pop->getClaimButton(0)));   // hidden at once
    EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), 0x50007D0);
    closeGot();
    frames();
    EXPECT_TRUE(shown(pop->getGotMark(0)));
    tap(pop->getClaimButton(1));
    EXPECT_EQ(this->diamonds(), diamonds + 30);
    EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), 0x200001E);
    closeGot();
    snake()->doSkinGot(18);   // owned through another source
    tap(pop->getClaimButton(2));
    EXPECT_TRUE(base->m_onlineRwdGot[2]);
    EXPECT_EQ(Pop_GotShow::getShared()->getShowIndex(), 0x1000012);
    closeGot();
    tap(pop->getClaimButton(3));
    EXPECT_TRUE(snake()->isOwned(20));
    closeGot();
    frames();
    for (int i = 0; i < Pop_Event::kRwdCnt; ++i) {
        EXPECT_TRUE(shown(pop->getGotMark(i)));
        EXPECT_FALSE(shown(pop->getClaimButton(i)));
    }
    EXPECT_TRUE(base->isOnlineRwdAllGet());
    // The next day, and after a reload of the save, nothing pays again.
    eng::testing::fixDate(2024, 3, 5);
    G_GD::getShared()->load(G_GD::GD_CNT);
    base = G_GD::getShared()->getBase();
    EXPECT_TRUE(base->isOnlineRwdAllGet());
    pop = eventShown();
    for (int i = 0; i < Pop_Event::kRwdCnt; ++i) pop->doTouchAction_rwd(i);
    EXPECT_EQ(this->gold(), gold + 2000);
    EXPECT_EQ(this->diamonds(), diamonds + 30);
}

TEST_F(EventTest, ALockedTierPaysNothingAndTheCloseRestartsTheTimer) {
    base->m_onlineTime = 100.0f;
    Pop_Event* pop = eventShown();
    const int gold = this->gold();
    pop->doTouchAction_rwd(0);
    EXPECT_EQ(this->gold(), gold);
    EXPECT_FALSE(base->m_onlineRwdGot[0]);
    run->m_eventPopTime = 500.0f;
    tap(pop->getCloseButton());
    EXPECT_EQ(run->m_eventPopTime, 0.0f);
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
}
