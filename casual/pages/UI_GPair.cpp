/*
 * Serves both pair modes with one page; the mode index decides on each entry which panels and
 * items are visible. Touches and item buttons act on the board, and the page reads score, stage,
 * tile count and clock back from it every frame. A frame steps the board only when no popup is
 * open and checkRunState() returns false, while item counts and texts are refreshed either way.
 * Entering resets the board before the widgets, because the widgets show the board's values.
 * doGameOver() copies the results to the shared run, then shows and books them.
 */
#include "casual/pages/UI_GPair.h"

#include <cstdio>

#include "casual/pair/G_PairGame.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_PassRwd.h"

namespace Y_Arcade {

namespace {
constexpr int kBgTag = 100;
constexpr int kPanelTag = 101;
constexpr int kInfoTag = 200;
constexpr int kTextTag = 300;
constexpr int kScoreTag = 100;
constexpr int kPlaysTag = 101;
constexpr int kStageTag = 102;
constexpr int kGoldTag = 103;
constexpr int kIconTag = 200;
constexpr int kTimeTag = 200;
constexpr int kClockTag = 201;
constexpr int kBarTag = 101;
constexpr int kItemsTag = 300;
constexpr int kItemTag = 100;
constexpr int kItemOnTag = 100;
constexpr int kPauseTag = 400;
constexpr int kHiddenTags[2] = {500, 501};
constexpr float kFastWin = 90.0f;
const eng::Vec2 kEnterPos(552, 288);
const eng::Vec2 kPlayPos(562, 278);

int mode() { return G_GameRun::getShared()->m_modeIdx; }
}  // namespace

bool UI_GPair::initShow() {
    initShowGame();
    if (!m_world) return false;
    initShowButton();
    initShowInfo();
    return true;
}

void UI_GPair::initShowGame() {
    m_bgHolder = findWidget(m_root, {kBgTag});
    m_gamePanel = findWidget(m_root, {kPanelTag});
    m_world = G_PairGame::create();
    if (!m_world) return;
    m_world->setListener(this);
    // The board waits here during the entry; the first update() that steps it moves it to
    // kPlayPos.
    m_world->setPosition(kEnterPos);
    (m_gamePanel ? m_gamePanel : m_root)->addChild(m_world);
    if (auto* panel = dynamic_cast<eng::ui::Widget*>(m_gamePanel)) {
        panel->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_game(sender, type); });
    }
}

void UI_GPair::initShowButton() {
    eng::Node* items = findWidget(m_root, {kItemsTag});
    bindButtons(items, kItemTag, kItemCnt, m_itemBtn, [this](int k) { doTouchAction_btn(k); });
    for (int k = 0; k < kItemCnt; ++k) {
        m_itemOn[k] = findWidget(m_itemBtn[k], {kItemOnTag});
        if (m_itemOn[k]) m_itemOn[k]->setVisible(false);
        m_itemCount[k] = findAs<eng::ui::Text>(m_itemBtn[k], {kTextTag});
        // Text and m_shownCount start at the same 0, so updateShowButton() has to write only the
        // counts that differ from what is shown.
        setTextf(m_itemCount[k], "%d", 0);
        m_shownCount[k] = 0;
    }
    initPauseButton(m_root, kPauseTag);
}

void UI_GPair::initShowInfo() {
    eng::Node* info = findWidget(m_root, {kInfoTag});
    m_scoreText = findAs<eng::ui::Text>(info, {kScoreTag, kTextTag});
    m_playsText = findAs<eng::ui::Text>(info, {kPlaysTag, kTextTag});
    m_stagePanel = findWidget(info, {kStageTag});
    m_stageText = findAs<eng::ui::Text>(m_stagePanel, {kTextTag});
    eng::Node* gold = findWidget(info, {kGoldTag});
    m_goldText = findAs<eng::ui::Text>(gold, {kTextTag});
    m_timePanel = findWidget(info, {kTimeTag});
    m_timeText = findAs<eng::ui::Text>(m_timePanel, {kTextTag});
    m_clockPanel = findWidget(info, {kClockTag});
    m_clockText = findAs<eng::ui::Text>(m_clockPanel, {kTextTag});
    m_clockBar = findAs<eng::ui::LoadingBar>(m_clockPanel, {kBarTag});
    // Where awards fly to, in screen points.
    if (eng::Node* icon = findWidget(gold, {kIconTag})) m_world->m_goldTarget = iconPoint(gold, icon);
    // Both targets stay in screen points because the board still moves from kEnterPos to kPlayPos;
    // it subtracts its own position when an award starts to fly.
    if (eng::Node* icon = findWidget(m_clockPanel, {kIconTag})) m_world->m_timeTarget = iconPoint(m_clockPanel, icon);
    for (int tag : kHiddenTags) {
        if (eng::Node* n = findWidget(m_root, {tag})) n->setVisible(false);
    }
}

void UI_GPair::doEnterStart() {
    G_RoundPage::doEnterStart();
    setBackground(m_bgHolder, "bg_pair_");
    // Must come before resetShowInfo(), which already draws the stage, score and clock of the new
    // board.
    m_world->reset();
    resetShowButton();
    resetShowInfo();
    G_Music::getShared()->play_BG(MUSIC_BG_PAIR, true);
    SMS_Charge::sms_playAds_native(true);
}

void UI_GPair::doEnterEnd() {
    G_RoundPage::doEnterEnd();
    G_Music::getShared()->play_EF(MUSIC_EF_PAIR_START, false);
}

void UI_GPair::resetShowButton() {
    const bool levels = mode() == ModeData::MODE_PAIR_LEVEL;
    // The third item resets the stage clock, so it is offered only in the mode that plays against
    // one.
    if (m_itemBtn[2]) m_itemBtn[2]->setVisible(levels);
    // Row 0 is the layout of the single board, row 1 that of the level mode. The third place in
    // row 0 belongs to the hidden button and is never seen.
    const eng::Vec2 places[2][kItemCnt] = {{{50, 240}, {50, 100}, {50, 60}}, {{50, 280}, {50, 170}, {50, 60}}};
    for (int k = 0; k < kItemCnt; ++k) {
        if (m_itemBtn[k]) m_itemBtn[k]->setPosition(places[levels ? 1 : 0][k]);
    }
    updateShowButton();
}

void UI_GPair::resetShowInfo() {
    const bool board = mode() == ModeData::MODE_PAIR;
    if (m_stagePanel) m_stagePanel->setVisible(!board);
    if (m_timePanel) m_timePanel->setVisible(board);
    if (m_clockPanel) m_clockPanel->setVisible(!board);
    setTextf(m_playsText, "%d", G_GD::getShared()->getMode()->getValue(mode(), G_GDMode::VALUE_PLAYS));
    // Runs after the panels were switched, since updateShowInfo() fills the time, clock and stage
    // texts only while their panels are visible.
    updateShowInfo();
}

void UI_GPair::update(float dt) {
    updateShowButton();
    G_UIMgr* mgr = G_UIMgr::getShared();
    // An open popup freezes board and clock and also holds back checkRunState(); a run state that
    // was acted on skips the board for this frame.
    if (!(mgr && mgr->hasPop()) && !checkRunState()) {
        m_world->update(dt);
        // Set again on every stepped frame; the first time it ends the entry position.
        m_world->setPosition(kPlayPos);
    }
    updateShowInfo();
}

void UI_GPair::updateShowButton() {
    G_GDBase* base = G_GD::getShared()->getBase();
    for (int k = 0; k < kItemCnt; ++k) {
        const int n = base->getItem(kFirstItem + k);
        // Runs every frame, so an unchanged stock leaves the text untouched.
        if (n == m_shownCount[k]) continue;
        m_shownCount[k] = n;
        setTextf(m_itemCount[k], "%d", n);
    }
}

void UI_GPair::updateShowInfo() {
    setTextf(m_scoreText, "%d", m_world->m_score);
    setTextf(m_goldText, "%d", G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD));
    const G_Timer& clock = m_world->m_stageTimer;
    if (m_timePanel && m_timePanel->isVisible() && m_timeText) {
        const int s = static_cast<int>(clock.m_elapsed);
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
        // The text changes once per full second, so this test also keeps the sounds below from
        // starting on every frame. For example 65.4 s gives s = 65 and "01:05", and the frames up
        // to 66 s find the same string.
        if (m_timeText->getString() != text) {
            if (s >= 0 && s < 60) {
                if (s % 60 == 1) G_Music::getShared()->play_EF(MUSIC_EF_FRUIT_TIME_END, false);
                if (s % 60 <= 5) G_Music::getShared()->play_EF(MUSIC_EF_FRUIT_TIME, false);
            }
            m_timeText->setString(text);
        }
    }
    if (m_clockPanel && m_clockPanel->isVisible()) {
        // The cast drops the fraction, so 9.8 s left reads "9", while the bar below moves smoothly
        // with the rate.
        setTextf(m_clockText, "%d", static_cast<int>(clock.getRemaining()));
        if (m_clockBar) m_clockBar->setPercent(100.0f * clock.getRemaining_rate());
    }
    if (m_stagePanel && m_stagePanel->isVisible()) setTextf(m_stageText, "%d", m_world->m_stage + 1);
}

void UI_GPair::touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase type) {
    eng::Vec2 at;
    if (takeGameTouch(sender, type, at)) m_world->doTouch(at);
}

void UI_GPair::doTouchAction_btn(int k) {
    // The count is -1 from a new deal until the board's first update has counted its tiles, and
    // that passes as tiles left; only a counted 0 blocks the items.
    const bool tilesLeft = m_world->m_tilesLeft != 0;
    if (k == 0) {
        // No second reshuffle is paid for while the last one still waits for the board to pick it
        // up.
        if (!m_world->m_changeMark && tilesLeft) doUseItem(G_GDBase::ITEM_PAIR_RESHUFFLE, true);
    } else if (k == 1) {
        // A hint that is already on show would gain nothing from another item.
        if (!m_world->m_tipsShown && tilesLeft) doUseItem(G_GDBase::ITEM_PAIR_HINT, true);
    } else if (k == 2) {
        doUseItem(G_GDBase::ITEM_PAIR_CLOCK, true);
    }
}

void UI_GPair::doUseItem(int item, bool openShop) {
    // The item is taken from stock first, and its effect follows only when addItem() reports
    // success. A failed withdrawal leads to the shop instead, if the caller allows it.
    if (G_GD::getShared()->getBase()->addItem(item, -1, true)) {
        if (item == G_GDBase::ITEM_PAIR_CLOCK) {
            // Only the elapsed time goes back to zero; the duration stays, so the stage gets its
            // full time again.
            m_world->m_stageTimer.m_elapsed = 0;
        } else if (item == G_GDBase::ITEM_PAIR_HINT) {
            m_world->setTips(true);
        } else if (item == G_GDBase::ITEM_PAIR_RESHUFFLE) {
            m_world->setChange();
        }
        G_Music::getShared()->play_EF(MUSIC_EF_PAIR_PRO, false);
    } else if (openShop) {
        if (G_UINode* shop = PopRoles::get(PopRoles::POP_SHOP)) shop->setIn(1, true);
    }
}

void UI_GPair::showStageReward(int stage) {
    if (Pop_PassRwd* pop = Pop_PassRwd::getShared()) pop->setIn(stage, true);
}

void UI_GPair::reviveWorld() { m_world->doRevive(); }

void UI_GPair::nextStage() { m_world->doNextStage(); }

void UI_GPair::doGameOver(bool win) {
    // A round that is already booked must not show its statistics or add to the achievement and
    // event counters again.
    if (isBooked()) return;
    G_GameRun* run = G_GameRun::getShared();
    const double elapsed = m_world->m_stageTimer.m_elapsed;
    const int seconds = static_cast<int>(elapsed);
    run->m_resultTime = seconds;
    run->m_resultScore = m_world->m_score;
    run->m_resultStage = m_world->m_stage;
    run->m_resultStats[G_GameRun::STAT_COMBOS] = m_world->m_comboPairs;
    run->m_resultStats[G_GameRun::STAT_AWARD_GOLD] = m_world->m_awardGold;
    showStatistics(MUSIC_EF_PAIR_STATISTIC);
    bookRound(m_world->m_stage, m_world->m_score, seconds, win);
    if (run->m_modeIdx == ModeData::MODE_PAIR) addAchi(ACHI_PAIR_0);
    G_GDEvent* events = G_GD::getShared()->getEvent();
    // The level mode adds the number of matched pairs. The single board adds 1 when it took at
    // most kFastWin seconds, compared with the fraction kept: 90.0 counts, 90.5 does not, although
    // both are stored as 90 in m_resultTime.
    if (run->m_modeIdx == ModeData::MODE_PAIR_LEVEL) {
        events->addValue(EVENT_PAIR_MATCH, m_world->m_pairs, true);
    } else if (run->m_modeIdx == ModeData::MODE_PAIR && static_cast<float>(elapsed) <= kFastWin) {
        events->addValue(EVENT_PAIR_FAST, 1, true);
    }
}

}  // namespace Y_Arcade
