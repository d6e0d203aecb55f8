/*
 * Fills the end-of-round statistics from the results in the game-run state and decides what
 * follows the round. Captions come from the mode's config row, while the values come from the mode
 * table, which names a source and a format for each. Continue either marks the round as done or
 * hands over to the reward popup, so the results must be written before this popup is shown.
 */
#include "frontend/popups/Pop_OverStatistics.h"

#include <algorithm>

#include "eng/ui/Button.h"
#include "framework/G_ModeTable.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_OverReward.h"

namespace Y_Arcade {

namespace {
constexpr int kScoreTag = 200;
constexpr int kStatTags[2] = {300, 400};
constexpr int kCaptionTag = 100;
constexpr int kValueTag = 200;
}  // namespace

bool Pop_OverStatistics::initShow() {
    m_continue = findAs<eng::ui::Button>(m_panel, {kContinueTag});
    bindButton(m_continue, kContinueTag, [this](int i) { doTouchAction_btn(i); });
    m_score = findAs<eng::ui::Text>(m_panel, {kScoreTag});
    for (int i = 0; i < 2; ++i) {
        m_captions[i] = findAs<eng::ui::Text>(m_panel, {kStatTags[i], kCaptionTag});
        m_values[i] = findAs<eng::ui::Text>(m_panel, {kStatTags[i], kValueTag});
    }
    return true;
}

bool Pop_OverStatistics::isLevelMode(int mode) { return G_ModeTable::isLevelMode(mode); }

// Works in two steps: the first switch fetches the raw integer from the run's results, the second
// turns it into text. An unknown mode or a statistic without a source returns early with an empty
// string.
std::string Pop_OverStatistics::getShowInfoStr_value(int mode, int index) {
    const G_ModeTable::Row* row = G_ModeTable::row(mode);
    if (!row) return std::string();
    const G_ModeTable::Stat& stat = row->stats[index == 0 ? 0 : 1];   // any other index: the second
    const G_GameRun* run = G_GameRun::getShared();
    int value = 0;
    switch (stat.source) {
        case G_ModeTable::SRC_SLOT: value = run->m_resultStats[stat.slot]; break;
        // The stage is stored from 0 and shown from 1.
        case G_ModeTable::SRC_STAGE: value = run->m_resultStage + 1; break;
        case G_ModeTable::SRC_SCORE: value = run->m_resultScore; break;
        case G_ModeTable::SRC_TIME: value = run->m_resultTime; break;
        case G_ModeTable::SRC_NONE: return std::string();
    }
    switch (stat.format) {
        // A curve that nears 100 % without a cap: 250 gives 20.0%, 1000 gives 50.0%.
        case G_ModeTable::FMT_SHARE_OF_1000: return G_Tools::makeStr("%0.1f%%", value * 100.0 / (value + 1000.0));
        case G_ModeTable::FMT_SHARE_OF_1500:
            // Linear up to 1500 and capped there: 750 gives 50.0%, 3000 gives 100.0%.
            return G_Tools::makeStr("%0.1f%%", std::min(value, 1500) * 100.0 / 1500.0);
        // 125 seconds become 2:05 here and 02:05 in the padded format.
        case G_ModeTable::FMT_MIN_SEC: return G_Tools::makeStr("%d:%02d", value / 60, value % 60);
        case G_ModeTable::FMT_MIN_SEC_PADDED: return G_Tools::makeStr("%02d:%02d", value / 60, value % 60);
        case G_ModeTable::FMT_NUMBER: break;
    }
    return G_Tools::makeStr("%d", value);
}

void Pop_OverStatistics::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowInfo();
}

void Pop_OverStatistics::resetShowInfo() {
    const G_GameRun* run = G_GameRun::getShared();
    const int mode = run->m_modeIdx;
    setTextf(m_score, "%d", run->m_resultScore);
    const auto* row = static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, mode));
    for (int i = 0; i < 2; ++i) {
        // Without a config row the caption is set to empty, so no text of an earlier round's mode
        // stays behind.
        if (m_captions[i]) m_captions[i]->setString(row ? row->statTitle[i] : std::string());
        if (m_values[i]) m_values[i]->setString(getShowInfoStr_value(mode, i));
    }
}

void Pop_OverStatistics::doEnterEnd() {
    PopupFrame::doEnterEnd();
    G_GameRun::getShared()->setBuyStart(ADS_KIND_INTERSTITIAL, ADS_INTERSTITIAL, 0);
}

void Pop_OverStatistics::doTouchAction_btn(int) {
    G_GameRun* run = G_GameRun::getShared();
    // Level modes get no gold popup, so the round is marked as done here; for the others
    // Pop_OverReward sets this state when the gold is claimed.
    if (isLevelMode(run->m_modeIdx)) {
        run->m_runState = G_GameRun::RUN_RESULT_DONE;
        setOut(true);
        return;
    }
    setOut([] {
        if (Pop_OverReward* reward = Pop_OverReward::getShared()) reward->setIn(0, true);
    }, true);
}

}  // namespace Y_Arcade
