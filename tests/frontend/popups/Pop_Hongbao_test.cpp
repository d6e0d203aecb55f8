// The red-envelope tip and exchange: the balance and cap shown, each exchange taking exactly one
// cap (skins 18, 20, 19 or the gold pack) with its reward display and saved, the refused cases
// (balance below the cap, even a hair below it; a skin owned already), the skin buttons following
// ownership, and the closes.
#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_HongbaoBuy.h"
#include "frontend/popups/Pop_HongbaoTip.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class HongbaoTest : public fronttest::RoundEnv {
protected:
    // The reward display's code, then the display is taken away (-1: it did not open).
    int gotCode() {
        Pop_GotShow* got = Pop_GotShow::peekShared();
        if (!got || !got->isShowing()) return -1;
        const int code = got->getShowIndex();
        got->setOut(false);
        return code;
    }
    G_GDSnake* snake() const { return G_GD::getShared()->getSnake(); }
    std::string balanceText(Pop_HongbaoBuy* pop) { return pop->getBalanceText()->getString(); }
};

TEST_F(HongbaoTest, TipShowsTheBalanceAtEachEntryAndTheCap) {
    base->m_hbBalance = 5.99f;
    Pop_HongbaoTip* pop = enterFully<Pop_HongbaoTip>(0);
    EXPECT_EQ(pop->getBalanceText()->getString(), "5.99");
    EXPECT_EQ(pop->getCapText()->getString(), "6");
    base->m_hbBalance = 1.25f;
    frames();
    EXPECT_EQ(pop->getBalanceText()->getString(), "5.99");   // written at entry only
    tap(pop->getPanel()->getChildByTag(300));
    EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 0);
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
    pop = enterFully<Pop_HongbaoTip>(0);
    EXPECT_EQ(pop->getBalanceText()->getString(), "1.25");
}

TEST_F(HongbaoTest, EachExchangeTakesOneCapAndPaysOnce) {
    base->m_hbBalance = 12.5f;
    snake()->doSkinGot(20);   // owned through another source
    const int gold = this->gold(), diamonds = this->diamonds();
    Pop_HongbaoBuy* pop = enterFully<Pop_HongbaoBuy>(0);
    EXPECT_EQ(balanceText(pop), "12.50");
    EXPECT_TRUE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_18)->isEnabled());
    EXPECT_FALSE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_20)->isEnabled());
    EXPECT_TRUE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_19)->isEnabled());

    // An owned skin costs nothing, even when its action is reached.
    pop->doTouchAction_btn(Pop_HongbaoBuy::BTN_SKIN_20);
    EXPECT_FLOAT_EQ(base->m_hbBalance, 12.5f);
    EXPECT_EQ(gotCode(), -1);

    tap(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_18));
    EXPECT_TRUE(snake()->isOwned(18));
    EXPECT_FLOAT_EQ(base->m_hbBalance, 6.5f);
    EXPECT_EQ(gotCode(), 0x1000012);
    EXPECT_TRUE(pop->isShowing());   // it stays open
    frames();
    EXPECT_FALSE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_18)->isEnabled());
    EXPECT_EQ(balanceText(pop), "6.50");
    pop->doTouchAction_btn(Pop_HongbaoBuy::BTN_SKIN_18);   // a second release on the same skin
    EXPECT_FLOAT_EQ(base->m_hbBalance, 6.5f);

    tap(pop->getButton(Pop_HongbaoBuy::BTN_GOLD));
    EXPECT_EQ(this->gold(), gold + Pop_HongbaoBuy::kPackGold);
    EXPECT_EQ(this->diamonds(), diamonds + Pop_HongbaoBuy::kPackDiamonds);
    EXPECT_EQ(gotCode(), 0x6000003);
    frames();
    EXPECT_EQ(balanceText(pop), "0.50");

    // Below the cap: refused, and nothing changes.
    tap(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_19));
    tap(pop->getButton(Pop_HongbaoBuy::BTN_GOLD));
    EXPECT_FALSE(snake()->isOwned(19));
    EXPECT_EQ(this->gold(), gold + Pop_HongbaoBuy::kPackGold);
    EXPECT_FLOAT_EQ(base->m_hbBalance, 0.5f);
    EXPECT_EQ(gotCode(), -1);

    // Every change was saved.
    G_GD::getShared()->load(G_GD::GD_CNT);
    base = G_GD::getShared()->getBase();
    EXPECT_FLOAT_EQ(base->m_hbBalance, 0.5f);
    EXPECT_EQ(this->gold(), gold + Pop_HongbaoBuy::kPackGold);
    EXPECT_EQ(this->diamonds(), diamonds + Pop_HongbaoBuy::kPackDiamonds);
    EXPECT_TRUE(G_GD::getShared()->getSnake()->isOwned(18));
}

TEST_F(HongbaoTest, TheCapIsComparedExactly) {
    struct Case { float balance; const char* text; bool paid; const char* after; };
    for (const Case& c : {Case{6.0f, "6.00", true, "0.00"}, Case{5.9999995f, "6.00", false, "6.00"}}) {
        SCOPED_TRACE(c.balance);
        base->m_hbBalance = c.balance;
        const int gold = this->gold();
        Pop_HongbaoBuy* pop = enterFully<Pop_HongbaoBuy>(0);
        EXPECT_EQ(balanceText(pop), c.text);
        tap(pop->getButton(Pop_HongbaoBuy::BTN_GOLD));
        EXPECT_EQ(this->gold() > gold, c.paid);
        EXPECT_EQ(gotCode() >= 0, c.paid);
        frames();
        EXPECT_EQ(balanceText(pop), c.after);
    }
}

TEST_F(HongbaoTest, SkinButtonsFollowOwnershipAndTheCloseIsReported) {
    base->m_hbBalance = 7.0f;
    Pop_HongbaoBuy* pop = enterFully<Pop_HongbaoBuy>(0);
    EXPECT_TRUE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_19)->isEnabled());
    snake()->doSkinGot(19);   // won elsewhere while the popup is up
    frames();
    EXPECT_FALSE(pop->getButton(Pop_HongbaoBuy::BTN_SKIN_19)->isEnabled());
    eng::jni::clearCalls();
    tap(pop->getButton(Pop_HongbaoBuy::BTN_CLOSE));
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
    EXPECT_FLOAT_EQ(base->m_hbBalance, 7.0f);
}
