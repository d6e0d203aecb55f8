// The popups of a round played against a fake round (RoundPopupsTestEnv.h): the run state and the
// records are set as a game page sets them, the player taps the popups' buttons where they are on
// screen and the SDK answers the ad requests. One table of whole plays: what the round's page did
// (offer, revive, rank, statistics, leaving, next stage), the money moved, the revive count, the
// revive achievements and the revive popup's analytics.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "framework/data/G_AdIds.h"
#include "frontend/popups/G_ChestOpen.h"
#include "frontend/popups/Pop_Chest.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_OverReward.h"
#include "frontend/popups/Pop_PassRwd.h"
#include "frontend/popups/Pop_PassRwdShow.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {

constexpr int kReviveEntered = kClipSteps + 1;   // the offer shown by the page, then its clip
constexpr int kGiveUpGrown = 111;                // 2 s wait and 0.2 s growth after the clip
constexpr int kClaimGrown = 80;                  // 1.5 s wait and 0.2 s pop-in
constexpr int kSettle = 200;                     // coins land, the purse counts up, clips end

int reviveEvents(int mode) {
    int n = 0;
    for (const auto& c : eng::jni::calls())
        n += c.name == "firebaseEvents" && c.args == std::vector<jint>{FIREBASE_UI, 1, mode, 0, 0, 0};
    return n;
}

struct Result {
    std::vector<std::string> said;
    int gold, diamonds;       // moved by the play
    int reviveTimes;          // m_reviveTimes after it
    int reviveAchi;           // counters 39-41, each
};

}  // namespace

class RoundPopupsTest : public fronttest::RoundEnv {
protected:
    using Step = std::function<void()>;

    // A round of `mode` as its page left it: results, revive count, purse, ad offers.
    void setRound(int mode, int score, int kills, int reviveTimes, int purse, bool adOffer = true) {
        run->m_modeIdx = mode;
        run->m_resultScore = score;
        run->m_resultStats[0] = kills;
        run->m_reviveTimes = reviveTimes;
        run->m_adOffer = adOffer;
        setGold(purse);
    }
    Step state(int s) {
        return [this, s] { run->m_runState = s; };
    }
    Step wait(int n) {
        return [this, n] { frames(n); };
    }
    Step answer(int r) {
        return [this, r] { ad(r); };
    }
    Step press(std::function<eng::Node*()> widget) {
        return [this, widget] { tap(widget()); };
    }
    template <class P>
    Step show(int code) {
        return [code] { P::getShared()->setIn(code, true); };
    }
    static eng::Node* revive(int i) { return Pop_Revive::getShared()->getButton(i); }
    static eng::Node* reward(int i) { return Pop_OverReward::getShared()->getButton(i); }
    static eng::Node* pause(int i) { return Pop_Pause::getShared()->getButton(i); }
    static eng::Node* pass(int i) { return Pop_PassRwd::getShared()->getButton(i); }
    static eng::Node* chest(int i) { return Pop_Chest::getShared()->getChest()->getButton(i); }
    static eng::Node* chestPanel() { return Pop_Chest::getShared()->getChest()->getTapPanel(); }
    static eng::Node* statsContinue() { return Pop_OverStatistics::getShared()->getContinue(); }
    static eng::Node* toastClose() { return Pop_PassRwdShow::getShared()->getClose(); }
    static eng::Node* gotClose() { return Pop_GotShow::getShared()->getPanel()->getChildByTag(300); }

    // Statistics shown by the page: its clip, the interstitial's end, continue, the reward
    // popup's clip and interstitial, the claim button's pop-in.
    std::vector<Step> toReward() {
        return {wait(kClipSteps + 1), answer(ADS_INTERSTITIAL), press(statsContinue), wait(2 * kClipSteps + 1),
                answer(ADS_INTERSTITIAL), wait(kClaimGrown)};
    }
    std::vector<Step> with(std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The pause popup shown by the page's pause button, fully entered, its interstitial over.
    std::vector<Step> paused() { return {show<Pop_Pause>(0), wait(kClipSteps), answer(ADS_INTERSTITIAL)}; }
    // The pass reward shown by the world (which then waits to move on), up to its claim button.
    std::vector<Step> passToClaim(int stage, bool diamonds) {
        std::vector<Step> s = {show<Pop_PassRwd>(stage), state(G_GameRun::RUN_NEXT_STAGE), wait(kClipSteps + 14)};
        if (diamonds) s = with(s, {wait(kClipSteps + 1), press(toastClose), wait(kClipSteps + 1)});
        return with(s, {wait(14)});
    }

    Result play(const std::vector<Step>& steps) {
        const int gold0 = gold(), diamonds0 = diamonds();
        for (const Step& s : steps) s();
        return Result{round.said, gold() - gold0, diamonds() - diamonds0, run->m_reviveTimes, achi->getValue(39)};
    }
};

TEST_F(RoundPopupsTest, EachPopupPlaysItsRoundAsItsTableSays) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<Step> steps;
        Result want;
        int events;   // the revive popup's (10002, 1, mode)
    };
    const int R = G_GameRun::RUN_REVIVE_OFFER;
    const Case cases[] = {
        // Revive: gold prices by revive count, the ad path, the pack popup, give up, time out.
        {"gold revive at count 0 costs 300", [this] { setRound(0, 900, 3, 0, 300); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GOLD); }), wait(kClipSteps + 1)},
         {V{"revive", "revived"}, -300, 0, 1, 1}, 1},
        {"gold revive at count 1 costs 500", [this] { setRound(4, 900, 3, 1, 1000); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GOLD); }), wait(kClipSteps + 1)},
         {V{"revive", "revived"}, -500, 0, 2, 1}, 1},
        {"gold revive at count 2 costs 1000", [this] { setRound(9, 900, 3, 2, 1000); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GOLD); }), wait(kClipSteps + 1)},
         {V{"revive", "revived"}, -1000, 0, 3, 1}, 1},
        {"ad revive pays one diamond once; a repeated answer pays nothing",
         [this] { setRound(12, 900, 0, 0, 200); },
         {state(R), wait(kReviveEntered), answer(ADS_REVIVE), press([] { return revive(Pop_Revive::BTN_AD); }),
          answer(ADS_REVIVE), answer(ADS_REVIVE), wait(kClipSteps + 1), press(gotClose), wait(kClipSteps + 1)},
         {V{"revive", "revived"}, 0, 1, 1, 1}, 1},
        {"a double tap on the gold revive pays once", [this] { setRound(10, 900, 0, 0, 1000); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GOLD); }),
          press([] { return revive(Pop_Revive::BTN_GOLD); }), wait(kClipSteps + 1)},
         {V{"revive", "revived"}, -300, 0, 1, 1}, 1},
        {"gold short with ad offers off: the tap does nothing and the offer times out",
         [this] { setRound(12, 900, 0, 0, 200, false); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GOLD); }), wait(500 + kClipSteps + 5)},
         {V{"revive", "lost", "over"}, 0, 0, 0, 0}, 1},
        {"give up is out of reach for 2 s, then loses the round", [this] { setRound(9, 900, 0, 0, 300); },
         {state(R), wait(kReviveEntered), press([] { return revive(Pop_Revive::BTN_GIVE_UP); }), wait(kGiveUpGrown),
          press([] { return revive(Pop_Revive::BTN_GIVE_UP); }), wait(kClipSteps + 1)},
         {V{"revive", "lost", "over"}, 0, 0, 0, 0}, 1},
        // Statistics and reward: per mode, the cap, the ad bonus once, run state 12.
        {"snake round: 2 % of 5000 paid", [this] { setRound(0, 5000, 7, 0, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)}, with(toReward(), {press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 100, 0, 0, 0}, 0},
        {"snake round capped at 300", [this] { setRound(2, 90000, 7, 0, 300); },
         with({state(G_GameRun::RUN_OVER_WIN)}, with(toReward(), {press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 300, 0, 0, 0}, 0},
        {"sword: 70 kills without a revive pay 300", [this] { setRound(4, 700, 70, 0, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)}, with(toReward(), {press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 300, 0, 0, 0}, 0},
        {"sword: 70 kills after a revive pay 60", [this] { setRound(4, 700, 70, 1, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)}, with(toReward(), {press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 60, 0, 1, 0}, 0},
        {"score 0 pays 1", [this] { setRound(6, 0, 0, 0, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)}, with(toReward(), {press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 1, 0, 0, 0}, 0},
        {"ad bonus: a stray answer pays nothing, the earned one 500 and the claim, a repeat nothing",
         [this] { setRound(9, 30, 0, 0, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)},
              with(toReward(), {answer(ADS_GOLD), press([] { return reward(1); }), answer(ADS_GOLD), answer(ADS_GOLD),
                                press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 500 + 60, 0, 0, 0}, 0},
        {"a second claim tap pays nothing", [this] { setRound(10, 2000, 0, 0, 300); },
         with({state(G_GameRun::RUN_OVER_LOSE)},
              with(toReward(), {press([] { return reward(0); }), press([] { return reward(0); }), wait(kSettle)})),
         {V{"over", "left 12"}, 100, 0, 0, 0}, 0},
        {"a level mode leaves from the statistics without a reward", [this] { setRound(5, 5000, 0, 0, 300); },
         {state(G_GameRun::RUN_OVER_WIN), wait(kClipSteps + 1), answer(ADS_INTERSTITIAL), press(statsContinue),
          wait(kClipSteps + 1)},
         {V{"over", "left 12"}, 0, 0, 0, 0}, 0},
        // Pause: resume, leave, home, the gold ad.
        {"pause, resume", [this] { setRound(0, 0, 0, 0, 300); },
         with(paused(), {press([] { return pause(Pop_Pause::BTN_RESUME); }), wait(kClipSteps + 1)}),
         {V{}, 0, 0, 0, 0}, 0},
        {"pause, leave to the entry page", [this] { setRound(0, 0, 0, 0, 300); },
         with(paused(), {press([] { return pause(Pop_Pause::BTN_LEAVE); }), wait(kClipSteps + 1)}),
         {V{"left 11"}, 0, 0, 0, 0}, 0},
        {"pause, home", [this] { setRound(9, 0, 0, 0, 300); },
         with(paused(), {press([] { return pause(Pop_Pause::BTN_HOME); }), wait(kClipSteps + 1)}),
         {V{"left 13"}, 0, 0, 0, 0}, 0},
        {"pause, gold ad answered twice pays 500 once", [this] { setRound(9, 0, 0, 0, 300); },
         with(paused(), {press([] { return pause(Pop_Pause::BTN_AD_GOLD); }), answer(ADS_GOLD), answer(ADS_GOLD),
                         press([] { return pause(Pop_Pause::BTN_RESUME); }), wait(kClipSteps + 1)}),
         {V{}, 500, 0, 0, 0}, 0},
        // Rank banner: shown by the arena pages, closing by itself before the statistics.
        {"snake arena lost in third place", [this] { setRound(0, 10, 0, 0, 300); round.place = 2; },
         {state(G_GameRun::RUN_LOST), wait(kClipSteps + 150 + kClipSteps + 2)},
         {V{"lost", "rank 3", "over"}, 0, 0, 0, 0}, 0},
        {"teams won in first place", [this] { setRound(17, 10, 0, 0, 300); },
         {state(G_GameRun::RUN_TIME_UP), wait(kClipSteps + 150 + kClipSteps + 2)},
         {V{"won", "rank 1", "over"}, 0, 0, 0, 0}, 0},
        {"teams lost: no banner", [this] { setRound(17, 10, 0, 0, 300); },
         {state(G_GameRun::RUN_LOST), wait(2)},
         {V{"lost", "over"}, 0, 0, 0, 0}, 0},
        // Pass reward: the cleared stage, the world moves on once it is closed.
        {"pass reward of stage 0: 30 gold", [this] { setRound(9, 0, 0, 0, 300); },
         with(passToClaim(0, false), {press([] { return pass(0); }), press([] { return pass(0); }), wait(kClipSteps + 1),
                                       press(toastClose), wait(kClipSteps + 14), press([] { return pass(1); }),
                                       wait(kClipSteps + 1)}),
         {V{"next"}, 30, 0, 0, 0}, 0},
        {"pass reward of stage 2: 3 diamonds, then 30 gold", [this] { setRound(11, 0, 0, 0, 300); },
         with(passToClaim(2, true), {press([] { return pass(0); }), wait(kClipSteps + 1), press(toastClose),
                                      wait(kClipSteps + 14), press([] { return pass(1); }), wait(kClipSteps + 1)}),
         {V{"next"}, 30, 3, 0, 0}, 0},
        // In-round chest: plain below level 3, by ad from level 3.
        {"first chest opened plainly: 50 gold", [this] { setRound(0, 0, 0, 0, 300); base->m_chestLv = 0; },
         {show<Pop_Chest>(0), wait(kClipSteps + 30), press([] { return chest(G_ChestOpen::BTN_PLAIN); }),
          press([] { return chest(G_ChestOpen::BTN_PLAIN2); }), wait(50), press(chestPanel), wait(kClipSteps + 2)},
         {V{}, 50, 0, 0, 0}, 0},
        {"fourth chest by ad: 300 gold and a diamond, two taps", [this] { setRound(0, 0, 0, 0, 300); base->m_chestLv = 3; },
         {show<Pop_Chest>(0), wait(kClipSteps + 30), press([] { return chest(G_ChestOpen::BTN_AD); }),
          press([] { return chest(G_ChestOpen::BTN_PLAIN2); }), answer(ADS_CHEST), answer(ADS_CHEST), wait(50),
          press(chestPanel), wait(30), press(chestPanel), wait(kClipSteps + 2)},
         {V{}, 300, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::jni::clearCalls();
        round = fronttest::FakeRound{};
        run->reset();
        for (int id : {39, 40, 41}) achi->m_values[id] = 0;
        c.setup();
        const Result got = play(c.steps);
        EXPECT_EQ(got.said, c.want.said);
        EXPECT_EQ(got.gold, c.want.gold);
        EXPECT_EQ(got.diamonds, c.want.diamonds);
        EXPECT_EQ(got.reviveTimes, c.want.reviveTimes);
        EXPECT_EQ(got.reviveAchi, c.want.reviveAchi);
        EXPECT_EQ(achi->getValue(40), c.want.reviveAchi);
        EXPECT_EQ(achi->getValue(41), c.want.reviveAchi);
        EXPECT_EQ(reviveEvents(run->m_modeIdx), c.events);
        // A round that ended waits on its statistics (and their interstitial); every other play
        // leaves no popup and no ad answer behind.
        if (!c.want.said.empty() && c.want.said.back() == "over") {
            EXPECT_TRUE(Pop_OverStatistics::getShared()->isShowing());
        } else {
            EXPECT_FALSE(G_UIMgr::getShared()->hasPop()) << "a popup is still up";
            EXPECT_EQ(run->m_buyState, 0) << "an ad answer left unconsumed";
        }
        // Leave nothing behind for the next case.
        while (G_UIMgr::getShared()->hasPop()) {
            for (eng::Node* n : G_UIMgr::getShared()->getPopLayer()->childrenSnapshot())
                static_cast<G_UINode*>(n)->setOut(false);
        }
        SMS_Charge::sms_isDoing = 0;
        run->m_buyState = 0;
    }
}
