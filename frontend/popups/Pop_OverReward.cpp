/*
 * Works out the gold of a finished round, pays it once and animates it into the purse. Entering
 * computes the reward and sets the waiting phase; a claim tap or an earned gold ad leads to
 * doGetReward, which credits the gold and starts the coins. From there the per-frame update drives
 * the rest: it waits for the coins to be gone, counts the purse text up and closes the popup. The
 * phase field ties the tap handler and the update together.
 */
#include "frontend/popups/Pop_OverReward.h"

#include <algorithm>

#include "eng/Actions.h"
#include "eng/ui/Button.h"
#include "framework/G_FlyGold.h"
#include "framework/G_ModeTable.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kPurseGroupTag = 100;
constexpr int kPurseTextTag = 100;
constexpr int kGroupTag = 101;
constexpr int kOtherTags[3] = {102, 103, 104};
constexpr int kRewardTextTag = 100;
constexpr int kCoinNodeTag = 500;
constexpr int kClaimFromTag = 700;
constexpr int kAdFromTag = 701;
constexpr int kCoinToTag = 750;
constexpr int kSwordCap = 300;
constexpr int kSwordCapRevived = 60;
constexpr int kSwordGoldPerKill = 5;

int gold() { return G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD); }

eng::Vec2 posOf(eng::Node* n) { return n ? n->getPosition() : eng::Vec2{0, 0}; }
}  // namespace

int Pop_OverReward::calcReward(int mode, int score, int kills, int reviveTimes, float rate, int cap, int snakeLv) {
    if (score < 1) return 1;
    int reward = 0;
    if (mode == ModeData::MODE_SWORD) {
        // Kills alone count here, not the score: 20 kills give 100 gold without a revive but 60
        // after one.
        reward = std::min(reviveTimes == 0 ? kSwordCap : kSwordCapRevived, kSwordGoldPerKill * kills);
    } else {
        const int base = std::max(1, static_cast<int>(rate * static_cast<float>(score)));
        reward = std::min(cap, base);
        const bool snake = G_ModeTable::family(mode) == G_ModeTable::FAMILY_SNAKE;
        // The level bonus is added after the cap, so a snake reward can exceed it: rate 0.5, score
        // 300, cap 100 and level 5 give 150, capped to 100, plus 50, so 150.
        if (snake) reward += static_cast<int>(snakeLv * 10 / 100.0 * reward);
    }
    // Lifts a sword round without kills, or a cap of 0, to 1 gold.
    return std::max(1, reward);
}

int Pop_OverReward::calcReward() {
    const G_GameRun* run = G_GameRun::getShared();
    const auto* row = static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, run->m_modeIdx));
    // Without a table row the rate and cap are 0, which ends in a reward of 1 outside the sword
    // mode; the sword mode uses neither.
    return calcReward(run->m_modeIdx, run->m_resultScore, run->m_resultStats[G_GameRun::STAT_KILLS],
                      run->m_reviveTimes, row ? row->rewardRate : 0.0f, row ? row->rewardCap : 0,
                      G_GD::getShared()->getSnake()->m_level);
}

bool Pop_OverReward::initShow() {
    m_purseText = findAs<eng::ui::Text>(m_panel, {kPurseGroupTag, kPurseTextTag});
    m_group = findWidget(m_panel, {kGroupTag});
    for (int i = 0; i < 3; ++i) m_others[i] = findWidget(m_panel, {kOtherTags[i]});
    bindButtons(m_group, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_rewardText = findAs<eng::ui::Text>(m_buttons[BTN_CLAIM], {kRewardTextTag});
    m_coinNode = findWidget(m_group, {kCoinNodeTag});
    m_claimFrom = findWidget(m_group, {kClaimFromTag});
    m_adFrom = findWidget(m_group, {kAdFromTag});
    m_coinTo = findWidget(m_group, {kCoinToTag});
    return true;
}

void Pop_OverReward::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowInfo();
}

void Pop_OverReward::resetShowInfo() {
    m_reward = calcReward();
    for (eng::Node* other : m_others)
        if (other) other->setVisible(false);
    if (m_group) m_group->setVisible(true);
    if (eng::ui::Button* claim = m_buttons[BTN_CLAIM]) {
        // Drops a pop-in left from an earlier showing, so that two sequences never scale the
        // button together.
        claim->stopAllActions();
        claim->setScale(0.0f);
        claim->runAction(eng::Sequence::create(
            {eng::Delay::create(1.5), eng::ScaleTo::create(0.15, 1.1f), eng::ScaleTo::create(0.05, 1.0f)}));
    }
    setTextf(m_rewardText, "%d", m_reward);
    m_purseTarget = gold();
    setPurse(m_purseTarget);
    if (m_coinNode) m_coinNode->removeAllChildren();
    m_phase = PHASE_WAIT;
}

void Pop_OverReward::doEnterEnd() {
    PopupFrame::doEnterEnd();
    G_GameRun::getShared()->setBuyStart(ADS_KIND_INTERSTITIAL, ADS_INTERSTITIAL, 0);
}

void Pop_OverReward::setPurse(int value) {
    m_purseShown = value;
    setTextf(m_purseText, "%d", value);
}

void Pop_OverReward::doGetReward() {
    // The phase leaves PHASE_WAIT below, so the gold is credited once per showing.
    if (m_phase != PHASE_WAIT) return;
    // The gold is credited before the coins fly; the purse text keeps the old amount until
    // PHASE_COUNT.
    G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, m_reward, true);
    G_FlyGold::flyGolds_boom(m_coinNode, posOf(m_claimFrom), posOf(m_coinTo), kClaimCoins);
    m_phase = PHASE_FLY;
    G_GameRun::getShared()->m_runState = G_GameRun::RUN_RESULT_DONE;
    setTouchStop(true);
}

void Pop_OverReward::doTouchAction_btn(int index) {
    if (m_phase != PHASE_WAIT) return;
    if (index == BTN_CLAIM) {
        doGetReward();
    } else if (index == BTN_AD) {
        if (eng::ui::Button* claim = m_buttons[BTN_CLAIM]) {
            // Asking for the ad during the delay or pop-in ends it at full size, so the plain
            // claim is there at once if the ad is not earned.
            if (claim->runningActionCount() > 0) {
                claim->stopAllActions();
                claim->setScale(1.0f);
            }
        }
        G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_GOLD, 0);
    }
}

void Pop_OverReward::update(float dt) { updateShowInfo(dt); }

void Pop_OverReward::updateShowInfo(float) {
    switch (m_phase) {
        case PHASE_WAIT: {
            G_GameRun* run = G_GameRun::getShared();
            // The type check matters because the interstitial asked in doEnterEnd uses the same
            // purchase state; only the gold ad may trigger the claim.
            if (run->isBuySucc_ad() && run->m_buyType == ADS_GOLD) {
                // These coins start at the ad button; doGetReward then launches its own from the
                // claim button, into the same coin node.
                G_FlyGold::flyGolds_boom(m_coinNode, posOf(m_adFrom), posOf(m_coinTo), kAdCoins);
                doGetReward();
                run->setBuyOver();
            }
            break;
        }
        case PHASE_FLY:
            // An empty coin node means that the coins have landed; a missing one skips the wait.
            // The target is read again here, since the gold held has grown since the popup
            // entered.
            if (!m_coinNode || m_coinNode->getChildrenCount() == 0) {
                m_phase = PHASE_COUNT;
                m_purseTarget = gold();
            }
            break;
        case PHASE_COUNT:
            if (m_purseShown >= m_purseTarget) {
                setOut(true);
            } else {
                // Adds a tenth of the remaining gap plus 3, so the count slows near the end but
                // still moves when the gap is below 10. From 100 to 200 it shows 113, then 124;
                // min stops it at the target.
                setPurse(std::min(m_purseTarget, m_purseShown + (m_purseTarget - m_purseShown) / 10 + 3));
            }
            break;
        default:
            break;
    }
}

}  // namespace Y_Arcade
