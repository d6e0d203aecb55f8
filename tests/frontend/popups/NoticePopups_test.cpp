// The notice, the more-games list and the anti-addiction notice: the notice's panel by code and its
// reported close (its update kept to the end of the exit), the list's links by cell and its
// particle restarted at every entry, the banner as each entry sets it, and the anti-addiction
// notice's exit request both on the popup layer and as the child of a screen of its own.
#include <gtest/gtest.h>

#include "eng/Layer.h"
#include "framework/G_UIMgr.h"
#include "eng/Particles.h"
#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "frontend/popups/Pop_Anti.h"
#include "frontend/popups/Pop_More.h"
#include "frontend/popups/Pop_Notice.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class NoticePopupsTest : public fronttest::RoundEnv {
protected:
    void SetUp() override {
        RoundEnv::SetUp();
        answer("exitGame", "()V");
    }
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    void expectReportedClose() {
        const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
    }
};

TEST_F(NoticePopupsTest, NoticeShowsItsCodesPanelLeavesTheBannerAndClosesReported) {
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        run->setBannerShow(1);
        Pop_Notice* pop = enterFully<Pop_Notice>(code);
        EXPECT_EQ(shown(pop->getNoticePanel(0)), code == 0);
        EXPECT_EQ(shown(pop->getNoticePanel(1)), code == 1);
        EXPECT_EQ(run->m_bannerShow, 1);
        eng::jni::clearCalls();
        tap(pop->getPanel()->getChildByTag(Pop_Notice::kCloseTag));
        expectReportedClose();
        EXPECT_TRUE(pop->isUpdateScheduled());   // until the exit has ended
        frames(kClipSteps);
        EXPECT_FALSE(pop->isShowing());
        EXPECT_FALSE(pop->isUpdateScheduled());
    }
}

TEST_F(NoticePopupsTest, MoreGamesOpensEachCellsLinkAndRestartsItsParticles) {
    run->setBannerShow(1);
    Pop_More* pop = enterFully<Pop_More>(0);
    ASSERT_NE(pop->getParticle(), nullptr);
    EXPECT_FALSE(pop->getList()->isScrollBarEnabled());
    EXPECT_EQ(run->m_bannerShow, 0);
    const int restarts = pop->getParticle()->restartCount();
    for (int n = 0; n < Pop_More::kCellCnt; ++n) {
        SCOPED_TRACE(n);
        eng::jni::clearCalls();
        tap(pop->getCellButton(n));
        const eng::jni::Call* url = fronttest::lastCall("openUrl");
        ASSERT_NE(url, nullptr);
        EXPECT_EQ(url->args, std::vector<jint>{100 + n});
        EXPECT_TRUE(pop->isReady());   // the list stays open
    }
    eng::jni::clearCalls();
    tap(pop->getPanel()->getChildByTag(300));
    expectReportedClose();
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
    pop->getParticle()->stopEmitting();
    pop = enterFully<Pop_More>(0);
    EXPECT_EQ(pop->getParticle()->restartCount(), restarts + 1);
    EXPECT_TRUE(pop->getParticle()->isActive());
}

TEST_F(NoticePopupsTest, AntiNoticeAsksForTheExitDialogAndStays) {
    run->setBannerShow(1);
    Pop_Anti* pop = Pop_Anti::getShared();
    ASSERT_NE(pop, nullptr);
    pop->setIn(0, false);   // as the head menu shows it: no enter clip
    EXPECT_TRUE(pop->isReady());
    EXPECT_EQ(run->m_bannerShow, 0);
    frames();
    tap(pop->getPanel()->getChildByTag(300));
    EXPECT_EQ(fronttest::countCalls("exitGame"), 1);
    frames(kClipSteps);
    EXPECT_TRUE(pop->isReady());
    EXPECT_TRUE(G_UIMgr::getShared()->hasPop());
    pop->setOut(false);
}

TEST_F(NoticePopupsTest, AntiNoticeTakesTouchesAsTheChildOfAScreenOfItsOwn) {
    run->setBannerShow(1);
    Pop_Anti* pop = Pop_Anti::getShared();
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->isShowing());
    eng::Layer* home = eng::Layer::create();
    scene->addChild(home, 5);
    EXPECT_EQ(pop->showInPlace(), pop);
    home->addChild(pop);
    pop->setPosition(512, 288);
    EXPECT_TRUE(pop->isTouchEnable());
    EXPECT_FALSE(G_UIMgr::getShared()->hasPop());   // not on the popup layer
    EXPECT_EQ(run->m_bannerShow, 0);
    EXPECT_EQ(pop->showInPlace(), pop);   // already placed: nothing changes
    EXPECT_EQ(pop->getParent(), home);
    frames();
    tap(pop->getPanel()->getChildByTag(300));
    EXPECT_EQ(fronttest::countCalls("exitGame"), 1);
    home->removeFromParent();
    EXPECT_EQ(pop->getParent(), nullptr);
}
