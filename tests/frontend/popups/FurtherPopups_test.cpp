// The small popups no screen opens, shown directly: the privacy notice (banner hidden, reported
// close), the promotion panel (its code's panel only, the link code + 4), the star rating (rate
// disabled until a star, rating saved, link 1 only from three stars) and the exit popup (its
// code's panel, particles restarted, banner hidden, link code + 4, the exit at once).
#include <gtest/gtest.h>

#include "eng/Director.h"
#include "eng/Particles.h"
#include "eng/ui/Button.h"
#include "frontend/popups/Pop_Exit.h"
#include "frontend/popups/Pop_Privacy.h"
#include "frontend/popups/Pop_RateUs.h"
#include "frontend/popups/Pop_ScreenAd.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

// Shows a shared popup with a given code, presses its buttons and reads the outcome from the
// popup's getters, the run and save data, and the recorded platform calls. shownWith brings a
// popup to its ready state, tap presses a button, and frames(kClipSteps) lets the exit clip end
// before isShowing is read. The popups outlive a loop pass, so the loops reset what they measure,
// such as the call record, m_rateUs or the banner, before reading it again.
class FurtherPopupsTest : public fronttest::RoundEnv {
protected:
    // A null node counts as hidden, so a missing panel passes where hiding is expected and fails
    // where showing is expected.
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    // Enters with the clip (true) and steps until it has ended, so the caller gets a popup ready
    // for taps. A showing left over from an earlier pass is dropped first, without its clip. The
    // null check is an EXPECT because ASSERT macros need a void function.
    template <class P>
    P* shownWith(int code) {
        P* pop = P::getShared();
        EXPECT_NE(pop, nullptr);
        if (pop->isShowing()) pop->setOut(false);
        pop->setIn(code, true);
        frames(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
    // No recorded call gives an empty list, which differs from any one-id list, so the comparison
    // fails without a null being read.
    std::vector<jint> lastUrl() {
        const eng::jni::Call* c = fronttest::lastCall("openUrl");
        return c ? c->args : std::vector<jint>{};
    }
};

TEST_F(FurtherPopupsTest, PrivacyHidesTheBannerAndClosesReported) {
    run->setBannerShow(1);
    Pop_Privacy* pop = shownWith<Pop_Privacy>(0);
    EXPECT_EQ(run->m_bannerShow, 0);
    tap(pop->getPanel()->getChildByTag(300));
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
}

TEST_F(FurtherPopupsTest, PromotionShowsItsCodesPanelAndOpensItsLink) {
    for (int code : {0, 2, 3, 5}) {
        SCOPED_TRACE(code);
        Pop_ScreenAd* pop = shownWith<Pop_ScreenAd>(code);
        for (int i = 0; i < Pop_ScreenAd::kPanelCnt; ++i) EXPECT_EQ(shown(pop->getPromo(i)), i == code);
        // Codes 0, 2 and 3 go on to expect links 4, 6 and 7; code 5 has its panel checked and
        // nothing pressed.
        if (code > 3) continue;
        eng::jni::clearCalls();
        tap(pop->getPanel()->getChildByTag(301));
        EXPECT_EQ(lastUrl(), std::vector<jint>{code + 4});
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 0);
        frames(kClipSteps);
        EXPECT_FALSE(pop->isShowing());
    }
}

TEST_F(FurtherPopupsTest, RatingNeedsAStarAndOpensTheLinkFromThreeStars) {
    struct Case { int starButton; int stars; bool link; };
    // The button index plus one is the star count. Two stars come after three, so the zero stars
    // expected on entry also show that the previous rating was cleared.
    for (const Case& c : {Case{2, 3, true}, Case{1, 2, false}, Case{4, 5, true}}) {
        SCOPED_TRACE(c.stars);
        base->m_rateUs = 0;
        eng::jni::clearCalls();
        Pop_RateUs* pop = shownWith<Pop_RateUs>(0);
        EXPECT_EQ(pop->getStars(), 0);
        EXPECT_FALSE(pop->getButton(Pop_RateUs::BTN_RATE)->isEnabled());
        for (int k = 0; k < Pop_RateUs::kStarCnt; ++k) EXPECT_FALSE(shown(pop->getStar(k)));
        tap(pop->getButton(c.starButton));
        EXPECT_EQ(pop->getStars(), c.stars);
        for (int k = 0; k < Pop_RateUs::kStarCnt; ++k) EXPECT_EQ(shown(pop->getStar(k)), k < c.stars);
        EXPECT_TRUE(pop->getButton(Pop_RateUs::BTN_RATE)->isEnabled());
        tap(pop->getButton(Pop_RateUs::BTN_RATE));
        EXPECT_NE(base->m_rateUs, 0);
        EXPECT_EQ(fronttest::countCalls("openUrl"), c.link ? 1 : 0);
        if (c.link) {
            EXPECT_EQ(lastUrl(), std::vector<jint>{URL_PAUSE});
        }
        frames(kClipSteps);
        EXPECT_FALSE(pop->isShowing());
        EXPECT_FALSE(pop->isUpdateScheduled());
    }
    Pop_RateUs* pop = shownWith<Pop_RateUs>(0);
    tap(pop->getButton(Pop_RateUs::BTN_LEAVE));
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
}

TEST_F(FurtherPopupsTest, ExitShowsItsCodesPanelRestartsItsParticlesAndLeaves) {
    for (int code : {2, 0, 5}) {
        SCOPED_TRACE(code);
        run->setBannerShow(1);
        Pop_Exit* pop = Pop_Exit::getShared();
        ASSERT_NE(pop, nullptr);
        ASSERT_NE(pop->getParticle(), nullptr);
        // Stopped beforehand, so that an active emitter after the entry shows a restart, which the
        // count confirms as exactly one.
        pop->getParticle()->stopEmitting();
        const int restarts = pop->getParticle()->restartCount();
        pop = shownWith<Pop_Exit>(code);
        for (int i = 0; i < Pop_Exit::kPanelCnt; ++i) EXPECT_EQ(shown(pop->getPromo(i)), i == code);
        EXPECT_EQ(pop->getParticle()->restartCount(), restarts + 1);
        EXPECT_TRUE(pop->getParticle()->isActive());
        EXPECT_EQ(run->m_bannerShow, 0);
        eng::jni::clearCalls();
        if (code == 5) {
            tap(pop->getButton(Pop_Exit::BTN_CLOSE));
            const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
        } else {
            tap(pop->getButton(Pop_Exit::BTN_LINK));
            EXPECT_EQ(lastUrl(), std::vector<jint>{code + 4});
        }
        frames(kClipSteps);
        EXPECT_FALSE(pop->isShowing());
    }
    // 302: the confirmed exit's own step, at once, without sliding out.
    Pop_Exit* pop = shownWith<Pop_Exit>(1);
    eng::clearLog();
    // Called directly instead of tapped: no frame passes before isReady is read, and the single
    // step below is enough for the director to end.
    pop->doTouchAction_btn(Pop_Exit::BTN_EXIT);
    EXPECT_TRUE(fronttest::logged("exit game-------------------"));
    EXPECT_TRUE(pop->isReady());   // no exit clip
    eng::host::step(1);
    EXPECT_TRUE(eng::Director::instance()->hasEnded());
}
