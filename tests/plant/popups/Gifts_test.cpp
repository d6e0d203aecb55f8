// The sun and coin gifts: their amounts, the ad that pays them, and the close listener that runs
// once, after a grant or on close, never after a failed ad.
#include "eng/Sprite.h"
#include "plant/battle/BattleFixture.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/SunShineGift.h"

namespace planttest {
namespace {

using Y_Arcade::SMS_Charge;

// Opens a gift under a fresh holder node and feeds it button clicks or ad answers directly, then
// looks at the balance, the gift's parent and a count kept by the close listener. A closed gift
// has left its parent, so tests that look at it afterwards retain it first. The later tests open
// gifts through the battle instead, where closing must also lift the pause and the click guard.
class GiftsTest : public BattleFixture {
protected:
    template <class G>
    G* open(int* closed) {
        // The listener writes through the caller's pointer, so the counter must live as long as
        // the gift can still close. Each call points holder at a new node.
        G* g = G::create();
        holder = eng::Node::create();
        holder->addChild(g);
        stage(holder);
        g->setCloseListener([closed]() { ++*closed; });
        return g;
    }
    static eng::Node* button(GiftLayer* g, int tag) { return g->getPanel()->getChildByTag(tag); }
    static int tips(eng::Node* n) {
        int k = 0;
        // Counts direct children only and skips sprites without a texture, so what is counted is a
        // tip picture added to the gift itself.
        for (eng::Node* c : n->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getTexture()) ++k;
        return k;
    }
    eng::Node* holder = nullptr;
};

TEST_F(GiftsTest, SunGiftGrowsWithTheLevelBetween500And3000) {
    struct Case {
        // The amounts fit 500 plus 50 for each level above the first: level 10 gives 500 + 9 * 50
        // = 950, and level 51 just reaches 3000. The largest int must stay at the cap instead of
        // overflowing, and a negative level gets the minimum.
        int level, amount;
    } cases[] = {{1, 500}, {10, 950}, {51, 3000}, {60, 3000}, {0x7fffffff, 3000}, {-5, 500}};
    for (const Case& c : cases) EXPECT_EQ(c.amount, SunShineGift::amountFor(c.level)) << c.level;
    SaveFields f;
    f.currLevel = 10;
    putSave(f.bytes());
    fd()->read();
    int closed = 0;
    SunShineGift* g = open<SunShineGift>(&closed);
    EXPECT_EQ(950, g->getAmount());
    auto* label = dynamic_cast<eng::ui::TextAtlas*>(button(g, 204));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ("950", label->getString());
}

TEST_F(GiftsTest, AGrantPaysThenClosesOnceAndAFailedAdLeavesItOpen) {
    int closed = 0;
    SunShineGift* g = open<SunShineGift>(&closed);
    // Closing takes the gift off its holder, which could free it; this reference keeps it valid
    // for the parent check after the grant.
    g->retain();
    const int sun = fd()->getSunShine();
    // No ad is ready: the answer is "not earned", handled in the next frame.
    g->clickEvent(button(g, 205));
    EXPECT_EQ(0, tips(g));
    step();
    EXPECT_EQ(1, tips(g));
    EXPECT_EQ(0, closed);
    EXPECT_EQ(g->getParent(), holder);
    EXPECT_EQ(sun, fd()->getSunShine());
    // An earned answer.
    g->onAdAnswer(1);
    EXPECT_EQ(sun + 500, fd()->getSunShine());
    EXPECT_EQ(1, closed);
    EXPECT_EQ(g->getParent(), nullptr);
    g->release();

    int closedMoney = 0;
    MoneyGift* m = open<MoneyGift>(&closedMoney);
    const int money = fd()->getMoney();
    // The close button pays nothing but still runs the listener, since whoever opened the gift
    // must be able to carry on.
    m->clickEvent(button(m, 206));
    EXPECT_EQ(1, closedMoney);
    EXPECT_EQ(money, fd()->getMoney());
}

TEST_F(GiftsTest, ButtonsWaitWhileAnAdRequestIsOutstanding) {
    int closed = 0;
    MoneyGift* m = open<MoneyGift>(&closed);
    // Set by hand to stand for a request still out. The flag is static, and no real answer will
    // come to clear it, so the test puts it back to 0 itself.
    SMS_Charge::sms_isDoing = 1;
    m->clickEvent(button(m, 206));
    m->clickEvent(button(m, 205));
    step();
    EXPECT_EQ(0, closed);
    EXPECT_EQ(m->getParent(), holder);
    SMS_Charge::sms_isDoing = 0;
    m->retain();
    m->onAdAnswer(1);
    EXPECT_EQ(200, fd()->getMoney());
    EXPECT_EQ(1, closed);
    m->release();
}

TEST_F(GiftsTest, TheBattleResumesWhenItsGiftCloses) {
    startBattle();
    holdWaves();
    battle->showMoneyGift();
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_FALSE(gd()->getIsCanClick());
    // The gift was added last, so it is taken from the end of the child list before any frame
    // runs.
    auto* gift = dynamic_cast<MoneyGift*>(battle->getChildren().back());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(200, gift->getLocalZOrder());
    gift->retain();
    // The grant closes the gift, and its listener is what resumes the battle and turns clicks back
    // on.
    gift->onAdAnswer(1);
    EXPECT_FALSE(gd()->getIsPause());
    EXPECT_TRUE(gd()->getIsCanClick());
    // The battle's own money label must show the grant at once, with no step in between.
    EXPECT_EQ("200", dynamic_cast<eng::ui::TextAtlas*>(battle->getChildren().front()->getChildByTag(102)->getChildByTag(103)->getChildByTag(100))->getString());
    gift->release();
}

TEST_F(GiftsTest, TheSunCounterFollowsAGiftWhilePaused) {
    startBattle();
    holdWaves();
    battle->showSunLightGift();
    // Sun is added straight to the data while the gift stays open, so the label has to pick it up
    // from a single frame rather than from the gift closing.
    fd()->addSunShine(123);
    step();
    EXPECT_EQ(std::to_string(fd()->getSunShine()), battle->getSunLabel()->getString());
}

}  // namespace
}  // namespace planttest
