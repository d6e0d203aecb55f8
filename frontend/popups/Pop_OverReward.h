// The end-of-round reward ("ui12tongjinew2.csb"): pays the gold of a finished round outside the
// level modes. The statistics popup opens it with setIn(0, true) from its exit callback. The claim
// button pops in after 1.5 s; the ad button asks ad 3 (whose 500 gold the SDK answer credits) and,
// once earned, claims the round's gold by itself with 20 coins instead of 10. After the claim the
// coins fly into the purse, the purse counts up to the gold now held and the popup closes itself;
// the claim writes run state 12, on which the page acts once the popup has left.
//
// Reward (mode m, score s, row = the mode's table row):
//   s < 1                     1
//   m = 4 (sword)             min(cap, 5 * kills), cap 300 without a revive this round, else 60
//   otherwise                 min(rewardCap, max(1, trunc(rewardRate * s))), and for the snake
//                             family (0, 1, 2, 3, 17) + trunc(snake level * 10 / 100 * that)
//   always at least 1.
//
// Widgets: panel 100 -> 100 purse text; panel 101 (group) -> 300 claim button -> 100 reward text,
// 301 ad button, 500 coin node, 700 / 701 / 750 coin start of the claim / of the ad bonus / coin
// target (positions in 101's space); groups 102-104 stay hidden.
//
// Decisions of this file:
// - The claim is paid only in phase 0 (waiting): a second tap, a tap that the scene lets through
//   while the coins fly, or an ad success after the claim pays nothing more; the ad button is
//   ignored after the claim.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_OverReward : public PopupFrame<Pop_OverReward> {
public:
    static constexpr const char* kSceneFile = "ui12tongjinew2.csb";
    static constexpr int kClaimCoins = 10;
    static constexpr int kAdCoins = 20;

    enum PHASE { PHASE_WAIT = 0, PHASE_FLY = 1, PHASE_COUNT = 2 };
    enum BUTTON { BTN_CLAIM = 0, BTN_AD = 1, BTN_CNT = 2 };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    // The round's gold for a mode from its result (sword: kills and whether the player revived;
    // snake modes: the snake level), the mode row's rate and cap.
    static int calcReward(int mode, int score, int kills, int reviveTimes, float rate, int cap, int snakeLv);
    // The same for the round held in the game-run state.
    static int calcReward();

    int getReward() const { return m_reward; }
    int getPhase() const { return m_phase; }
    int getPurseShown() const { return m_purseShown; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::Text* getPurseText() const { return m_purseText; }
    eng::ui::Text* getRewardText() const { return m_rewardText; }
    eng::Node* getCoinNode() const { return m_coinNode; }

private:
    void resetShowInfo();
    void updateShowInfo(float dt);
    void doGetReward();
    void setPurse(int gold);

    int m_reward = 1;
    int m_purseShown = 0;
    int m_purseTarget = 0;
    int m_phase = PHASE_WAIT;
    eng::Node* m_group = nullptr;
    eng::Node* m_others[3] = {};
    eng::ui::Button* m_buttons[BTN_CNT] = {};
    eng::ui::Text* m_purseText = nullptr;
    eng::ui::Text* m_rewardText = nullptr;
    eng::Node* m_coinNode = nullptr;
    eng::Node* m_claimFrom = nullptr;
    eng::Node* m_adFrom = nullptr;
    eng::Node* m_coinTo = nullptr;
};

}  // namespace Y_Arcade
