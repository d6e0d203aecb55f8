#include "frontend/popups/Pop_OverStatistics.h"

#include <algorithm>

#include "eng/ui/Button.h"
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

bool Pop_OverStatistics::isLevelMode(int mode) { return mode >= 0 && mode < 32 && ((kLevelModes >> mode) & 1u) != 0; }

std::string Pop_OverStatistics::getShowInfoStr_value(int mode, int index) {
    const G_GameRun* run = G_GameRun::getShared();
    const int* stats = run->m_resultStats;
    const int score = run->m_resultScore;
    const int time = run->m_resultTime;
    const int stage = run->m_resultStage;
    const bool first = index == 0;
    switch (mode) {
        case ModeData::MODE_SNAKE:
        case ModeData::MODE_SNAKE_BOSS1:
        case ModeData::MODE_SNAKE_BOSS2:
        case ModeData::MODE_SWORD:
            return first ? G_Tools::makeStr("%d", stats[0])
                         : G_Tools::makeStr("%0.1f%%", score * 100.0 / (score + 1000.0));
        case ModeData::MODE_SNAKE_TEAM:
            return first ? G_Tools::makeStr("%d", stats[0])
                         : G_Tools::makeStr("%0.1f%%", std::min(score, 1500) * 100.0 / 1500.0);
        case ModeData::MODE_SNAKE_VIRUS:
            return first ? G_Tools::makeStr("%d", stats[2]) : G_Tools::makeStr("%02d:%02d", time / 60, time % 60);
        case ModeData::MODE_FRUIT_LEVEL:
        case ModeData::MODE_FRUIT_TIME:
        case ModeData::MODE_FRUIT_CLIMB:
            return G_Tools::makeStr("%d", first ? stats[5] : stats[4]);
        case ModeData::MODE_FRUIT_GRID:
            return G_Tools::makeStr("%d", first ? stats[5] : stage + 1);
        case ModeData::MODE_KNIFE:
            return G_Tools::makeStr("%d", first ? stage + 1 : stats[5]);
        case ModeData::MODE_PAIR:
        case ModeData::MODE_PAIR_LEVEL:
            return G_Tools::makeStr("%d", first ? stats[4] : stats[7]);
        case ModeData::MODE_CAR:
        case ModeData::MODE_DIFFERENCES:
            return first ? G_Tools::makeStr("%d:%02d", time / 60, time % 60) : G_Tools::makeStr("%d", score);
        default:
            return std::string();
    }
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
