// The level reward chest: what each chest code credits (at once, before any reveal, and only
// once), the reveal one reward per tap with the chest figure's clips, the finishing buttons, the
// next level through the round door and the native ad.
#include "frontend/popups/Pop_LvRwd_Box.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/LvRwdBoxNode.h"
#include "frontend/popups/PopupTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

G_GDMode* modes() { return G_GD::getShared()->getMode(); }
G_GDBase* base() { return G_GD::getShared()->getBase(); }
constexpr int kClipEnd = 40;   // "box_up" / "box_open" (30 frames at 60 fps) noticed, and 0.2 s of scaling

// Copies the nine item counts by value, so a snapshot taken before the chest and one taken after
// it can be subtracted item by item.
std::vector<int> items() {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i) out.push_back(base()->getItem(i));
    return out;
}

}  // namespace

// Drives the shared chest popup frame by frame. show() only starts the entry, so a test can look
// at the credit before any frame has run; revealAll() then steps through the clips and taps until
// no reward is left. The round door is replaced by a recorder, and starts holds each mode and
// stage asked of it.
class LvRwdBoxTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        G_GC::getShared()->unload();   // the tables as shipped, 30 level rows each
        G_GC::getShared()->load();
        // The recorder captures this fixture, so TearDown has to clear the door before the fixture
        // is gone. Answering START_OK lets the popup carry on as if a round had begun.
        G_Doors::get().startRound = [this](int mode, int stage) {
            starts.emplace_back(mode, stage);
            return int(G_Doors::START_OK);
        };
        // Mode 1 is one of the two modes in these tests that can offer a next level, so the next
        // button has a chance to appear by default.
        run->m_modeIdx = 1;
    }
    void TearDown() override {
        G_Doors::clear();
        FrontEnv::TearDown();
    }
    Pop_LvRwd_Box* show(int code) {
        Pop_LvRwd_Box* pop = Pop_LvRwd_Box::getShared();
        EXPECT_NE(pop, nullptr);
        EXPECT_NE(pop->getBoxNode(), nullptr);
        pop->setIn(code, true);
        return pop;
    }
    // Taps the open button as the player does; false when it could not be hit.
    static bool tapOpen(Pop_LvRwd_Box* pop) {
        eng::ui::Button* b = pop->getButton(Pop_LvRwd_Box::BTN_OPEN);
        const eng::Vec2 at = b->getWorldPosition();
        if (!b->isVisible() || !b->hitTest(at)) return false;
        // The tap is only queued here; the following step delivers it, so the caller sees its
        // effect on return.
        eng::host::tap(1, at.x, at.y);
        eng::host::step();
        return true;
    }
    // Reveals every reward: waits for the chest, then one tap per reward. The reward cell as
    // "item:count" or "picture:i" per reveal.
    std::vector<std::string> revealAll(Pop_LvRwd_Box* pop) {
        std::vector<std::string> shown;
        LvRwdBoxNode* node = pop->getBoxNode();
        eng::host::step(kClipEnd);
        // Each accepted tap moves the open index on by itself, which is what ends this loop. If
        // the button cannot be hit the index would stay put, hence the break below instead of
        // endless turns.
        while (node->getOpenIdx() < node->getRwdCnt()) {
            EXPECT_EQ(node->getState() == LvRwdBoxNode::BOX_WAIT || node->getState() == LvRwdBoxNode::BOX_OPENED, true);
            EXPECT_FLOAT_EQ(pop->getButton(Pop_LvRwd_Box::BTN_OPEN)->getScale(), 1.0f);
            EXPECT_FALSE(pop->getButton(Pop_LvRwd_Box::BTN_CLOSE)->isVisible());
            if (!tapOpen(pop)) {
                ADD_FAILURE() << "open button not tappable";
                break;
            }
            EXPECT_EQ(node->getState(), LvRwdBoxNode::BOX_OPENING);
            // A tap while "box_open" plays does nothing.
            const int idx = node->getOpenIdx();
            // Calls the action directly, past the hit test, so it is the chest's own state that
            // has to refuse the tap.
            pop->doTouchAction_btn(Pop_LvRwd_Box::BTN_OPEN);
            EXPECT_EQ(node->getOpenIdx(), idx);
            // The figure's item clips start at index 18, so clip 20 with the text "+1" is noted as
            // "2:+1".
            if (node->getItemAni()->isVisible())
                shown.push_back(std::to_string(node->getItemAni()->animation()->currentIndex() - 18) + ":" +
                                node->getAmountText()->getString());
            for (int i = 0; i < LvRwdBoxNode::kPictureCnt; ++i)
                if (node->getPicture(i)->isVisible()) shown.push_back("picture:" + std::to_string(i));
            // Lets "box_open" run out, so the next pass finds the chest ready and the open button
            // back at full size.
            eng::host::step(kClipEnd);
        }
        return shown;
    }
    std::vector<std::pair<int, int>> starts;
    G_GameRun* run = G_GameRun::getShared();
};

TEST_F(LvRwdBoxTest, EachCodeCreditsAtOnceAndRevealsOnePerTap) {
    struct Case {
        int code;
        std::vector<int> itemGain;      // per item 0-8; empty: one random item
        std::vector<std::string> shown;  // empty: the random item, "+1"
    };
    const Case cases[] = {
        {0, {1, 1, 1, 0, 0, 0, 0, 0, 0}, {"0:+1", "1:+1", "2:+1"}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {"picture:0", "picture:1", "picture:2", "picture:3"}},
        {2, {}, {}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Locks the modes again for each case: code 1 unlocks mode 0, and the later codes expect
        // it to be locked.
        modes()->reset();
        const std::vector<int> before = items();
        Pop_LvRwd_Box* pop = show(c.code);
        // Credited (and saved) when the entry starts, before any reveal.
        const std::vector<int> after = items();
        // For a random reward the item is not known beforehand. The sum must be 1, and which keeps
        // the changed index to build the expected reveal: a gain on item 4 must show as "4:+1".
        int gained = 0, which = -1;
        for (int i = 0; i < 9; ++i) {
            gained += after[i] - before[i];
            if (after[i] != before[i]) which = i;
            if (!c.itemGain.empty()) { EXPECT_EQ(after[i] - before[i], c.itemGain[i]) << i; }
        }
        if (c.itemGain.empty()) { EXPECT_EQ(gained, 1); }
        for (int m = 0; m < G_GDMode::kModeCnt; ++m) {
            const bool chestMode = static_cast<ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, m))->unlockKind == 2;
            if (c.code == 1 && chestMode) { EXPECT_FALSE(modes()->isLocked(m)) << m; }
        }
        // Names three modes outright, so the check still means something if the table loop above
        // meets no mode of kind 2.
        if (c.code == 1) { EXPECT_FALSE(modes()->isLocked(0) || modes()->isLocked(2) || modes()->isLocked(3)); }
        if (c.code != 1) { EXPECT_TRUE(modes()->isLocked(0)); }
        EXPECT_EQ(pop->getBoxNode()->getState(), LvRwdBoxNode::BOX_APPEAR);
        EXPECT_FLOAT_EQ(pop->getButton(Pop_LvRwd_Box::BTN_OPEN)->getScale(), 0.0f);
        // A tap while "box_up" plays does nothing.
        pop->doTouchAction_btn(Pop_LvRwd_Box::BTN_OPEN);
        EXPECT_EQ(pop->getBoxNode()->getOpenIdx(), 0);

        const std::vector<std::string> shown = revealAll(pop);
        if (c.shown.empty())
            EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(which) + ":+1"}));
        else
            EXPECT_EQ(shown, c.shown);
        // After the last one: close (and here next level) grown in, open hidden; nothing more paid.
        EXPECT_TRUE(pop->getButton(Pop_LvRwd_Box::BTN_CLOSE)->isVisible());
        EXPECT_FLOAT_EQ(pop->getButton(Pop_LvRwd_Box::BTN_CLOSE)->getScale(), 1.0f);
        EXPECT_FALSE(pop->getButton(Pop_LvRwd_Box::BTN_OPEN)->isVisible());
        pop->doTouchAction_btn(Pop_LvRwd_Box::BTN_OPEN);
        EXPECT_EQ(items(), after);
        // Empties the call log so that the one analytics event counted below can only come from
        // the close button.
        eng::jni::clearCalls();
        pop->doTouchAction_btn(Pop_LvRwd_Box::BTN_CLOSE);
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), 1);
        eng::host::step(kClipSteps + 1);
        EXPECT_FALSE(pop->isShowing());
        EXPECT_EQ(items(), after);
    }
    EXPECT_TRUE(starts.empty());
}

TEST_F(LvRwdBoxTest, TheNextLevelIsOfferedOnlyForFruitAndVirusLevelsLeft) {
    struct Case {
        int mode, best, next;
    };
    // The best value is also the index of the next stage. With 30 rows, best 29 still leads to
    // stage 29, while best 30 is past the table and gives -1. Modes 13, 9 and 17 get -1 whatever
    // their best.
    const Case cases[] = {{5, 3, 3}, {1, 29, 29}, {1, 30, -1}, {5, 30, -1}, {13, 2, -1}, {9, 1, -1}, {17, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " best " + std::to_string(c.best));
        run->m_modeIdx = c.mode;
        // Has to be set before show(), because the next level is read right after the entry
        // starts. Modes without a record are skipped.
        if (G_GDMode::hasRecord(c.mode)) modes()->m_values[c.mode][G_GDMode::VALUE_STAGE_BEST] = c.best;
        Pop_LvRwd_Box* pop = show(0);
        EXPECT_EQ(pop->getNextLv(), c.next);
        revealAll(pop);
        EXPECT_EQ(pop->getButton(Pop_LvRwd_Box::BTN_NEXT)->isVisible(), c.next >= 0);
        // The popup is one shared instance, so it is taken down before the next case enters it
        // again.
        pop->setOut(false);
    }
}

TEST_F(LvRwdBoxTest, TheNextLevelStartsAfterTheExitAndTheAdIsHiddenAsItStarts) {
    run->m_modeIdx = 5;
    modes()->m_values[5][G_GDMode::VALUE_STAGE_BEST] = 4;
    Pop_LvRwd_Box* pop = show(0);
    eng::host::step(kClipSteps);
    const eng::jni::Call* shown = fronttest::lastCall("playAds_native");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->args[0], 1);
    revealAll(pop);
    // Drops the earlier request that showed the ad; a call found after the tap is then the one the
    // tap caused.
    eng::jni::clearCalls();
    pop->doTouchAction_btn(Pop_LvRwd_Box::BTN_NEXT);
    const eng::jni::Call* hidden = fronttest::lastCall("playAds_native");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->args[0], 0);
    // The tap itself must not start the round; the door is asked only once the exit clip has
    // ended.
    EXPECT_TRUE(starts.empty());
    eng::host::step(kClipSteps + 1);
    // Best 4 in mode 5 gives stage 4, and a single entry proves the door was asked exactly once.
    EXPECT_EQ(starts, (std::vector<std::pair<int, int>>{{5, 4}}));
    EXPECT_FALSE(pop->isShowing());
}
