// The pause popup's switches and panels: the music and effect buttons follow the switches, the
// social buttons and the link only with switch 14 and then follow the connection, the gold text,
// the more-games popup or the interstitial once shown, the shop, the social and link requests;
// a switch pressed while entering does nothing.
#include "frontend/popups/Pop_Pause.h"

#include <gtest/gtest.h>

#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

// Drives the pause popup through its buttons and checks the effects in the music switches, the
// recorded platform calls, the shared run and the popups it opens. A typical pass enters the
// popup, steps the entry clip, answers the interstitial and only then taps. Platform answers are
// imitated by writing the run and base fields, and a frame is stepped so that the popup can follow
// them. The popup, the run and the music object outlive a loop pass, so state changed in one pass
// is put back before the next.
class PauseTest : public fronttest::RoundEnv {
protected:
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    // Returns once the entry clip has run. An interstitial asked for on entry is still pending
    // then, so callers that go on to tap buttons answer it first.
    Pop_Pause* pauseShown() {
        Pop_Pause* pop = Pop_Pause::getShared();
        pop->setIn(0, true);
        frames(kClipSteps);
        return pop;
    }
};

// The loop runs the same popup object with the social switch off and then on. Music and effects
// are each switched off and on again, so the second pass starts from the same state as the first.
TEST_F(PauseTest, SwitchesSocialButtonsAndGoldFollowTheirState) {
    answer("connectFB", "()V");
    G_Music* music = G_Music::getShared();
    music->setOpened_BG(true);
    for (int social : {0, 1}) {
        SCOPED_TRACE(social);
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_SOCIAL] = social;
        Pop_Pause* pop = Pop_Pause::getShared();
        pop->setIn(0, true);
        tap(pop->getButton(Pop_Pause::BTN_MUSIC_ON));   // entering: nothing
        EXPECT_TRUE(music->isOpened_BG());
        frames(kClipSteps);
        ad(ADS_INTERSTITIAL);
        EXPECT_TRUE(shown(pop->getButton(Pop_Pause::BTN_MUSIC_ON)));
        EXPECT_FALSE(shown(pop->getButton(Pop_Pause::BTN_MUSIC_OFF)));
        tap(pop->getButton(Pop_Pause::BTN_MUSIC_ON));
        EXPECT_FALSE(music->isOpened_BG());
        EXPECT_TRUE(shown(pop->getButton(Pop_Pause::BTN_MUSIC_OFF)));
        tap(pop->getButton(Pop_Pause::BTN_MUSIC_OFF));
        EXPECT_TRUE(music->isOpened_BG());
        tap(pop->getButton(Pop_Pause::BTN_EFFECT_ON));
        EXPECT_FALSE(music->isOpened_EF());
        EXPECT_TRUE(shown(pop->getButton(Pop_Pause::BTN_EFFECT_OFF)));
        tap(pop->getButton(Pop_Pause::BTN_EFFECT_OFF));
        EXPECT_TRUE(music->isOpened_EF());

        EXPECT_FALSE(shown(pop->getButton(Pop_Pause::BTN_11)));
        EXPECT_EQ(shown(pop->getButton(Pop_Pause::BTN_LINK)), social == 1);
        EXPECT_EQ(shown(pop->getButton(Pop_Pause::BTN_CONNECT)), social == 1);   // never connected
        EXPECT_FALSE(shown(pop->getButton(Pop_Pause::BTN_SHARE)));
        if (social) {
            EXPECT_TRUE(shown(pop->getBadge(0)));
            tap(pop->getButton(Pop_Pause::BTN_CONNECT));
            EXPECT_NE(fronttest::lastCall("connectFB"), nullptr);
            // The tap only sends the request. The connection shows in the popup after these fields
            // change and a frame has passed.
            run->m_fbConnected = true;   // the connection's answer
            base->m_fbCount = 1;
            frames();
            EXPECT_FALSE(shown(pop->getButton(Pop_Pause::BTN_CONNECT)));
            EXPECT_TRUE(shown(pop->getButton(Pop_Pause::BTN_SHARE)));
            EXPECT_TRUE(shown(pop->getBadge(1)));   // not shared today
            tap(pop->getButton(Pop_Pause::BTN_LINK));
            const eng::jni::Call* link = fronttest::lastCall("openUrl");
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->args, std::vector<jint>{URL_PAUSE});
        }
        setGold(1234);
        frames();
        EXPECT_EQ(pop->getGoldText()->getString(), "1234");
        pop->setOut(false);
        // The next pass expects the connect button again, so the connection must not carry over.
        run->m_fbConnected = false;
    }
}

TEST_F(PauseTest, WithSwitch6AboutHalfThePausesOpenTheMoreGamesPopupTheOthersAnInterstitial) {
    G_UINode* more = screens_test::ProbeScreen::build("ui09packScene01.csb", true);
    ASSERT_NE(more, nullptr);
    // The pause popup reaches the more-games popup through its role, so registering a probe screen
    // there lets the test see whether it was opened.
    PopRoles::set(PopRoles::POP_MORE, [more] { return more; });
    for (int sw : {0, 1}) {
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MORE_GAMES] = sw;
        int moreShown = 0, interstitials = 0;
        for (int i = 0; i < 40; ++i) {
            eng::jni::clearCalls();
            Pop_Pause* pop = pauseShown();
            if (more->isShowing()) ++moreShown;
            if (run->m_buyState == 1) ++interstitials;
            // Left unanswered, the request would still be pending in the next pass and would be
            // counted there as well.
            if (run->m_buyState == 1) ad(ADS_INTERSTITIAL);
            more->setOut(false);
            pop->setOut(false);
        }
        SCOPED_TRACE(sw);
        // Each pause should give one outcome, so 40 pauses must add up to 40.
        EXPECT_EQ(moreShown + interstitials, 40);
        if (sw) {
            // The choice is random, so the bounds are loose. With independent even draws, 5 or
            // fewer of 40 on either side happens about once in 700,000 runs, while a choice stuck
            // on one side fails at once.
            EXPECT_GT(moreShown, 5);
            EXPECT_GT(interstitials, 5);
        } else {
            EXPECT_EQ(moreShown, 0);
        }
    }
}

TEST_F(PauseTest, TheShopOpensOverThePause) {
    G_UINode* shop = screens_test::ProbeScreen::build("ui09packScene01.csb", true);
    ASSERT_NE(shop, nullptr);
    PopRoles::set(PopRoles::POP_SHOP, [shop] { return shop; });
    Pop_Pause* pop = pauseShown();
    ad(ADS_INTERSTITIAL);
    tap(pop->getButton(Pop_Pause::BTN_SHOP));
    EXPECT_TRUE(shop->isShowing());
    // The shop lies on top: the pause popup stays ready beneath it and the run state does not
    // change.
    EXPECT_TRUE(pop->isReady());
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_PLAYING);
}
