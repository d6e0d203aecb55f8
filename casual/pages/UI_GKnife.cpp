/*
 * Drives the knife page: widgets are looked up once, touches go in to the game world, and numbers
 * come back out through its public fields. Each frame steps the world only when no popup is open
 * and the run state has nothing to do, then redraws the texts from whatever the world holds. The
 * round ends in doGameOver(), which copies the results to the shared G_GameRun before showing and
 * booking them. Later methods use m_world unchecked, so initShow() must have succeeded first.
 */
#include "casual/pages/UI_GKnife.h"

#include "casual/knife/G_KnifeGame.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_PassRwd.h"

namespace Y_Arcade {

namespace {
constexpr int kBgTag = 100;
constexpr int kPanelTag = 200;
constexpr int kScoreTag = 300;
constexpr int kStageTag = 301;
constexpr int kKnivesTags[2] = {302, 303};
constexpr int kTextTag = 200;
constexpr int kPulseTag = 100;
constexpr int kGoldPanelTag = 103;
constexpr int kGoldTextTag = 300;
constexpr int kGoldIconTag = 225;
constexpr int kPauseTag = 400;
const eng::Vec2 kWorldPos(512, 288);
}  // namespace

bool UI_GKnife::initShow() {
    initShowGame();
    if (!m_world) return false;
    initPauseButton(m_root, kPauseTag);
    m_scorePulse = findWidget(m_root, {kScoreTag, kPulseTag});
    m_scoreText = findAs<eng::ui::Text>(m_root, {kScoreTag, kTextTag});
    m_stageText = findAs<eng::ui::Text>(m_root, {kStageTag, kTextTag});
    for (int i = 0; i < 2; ++i) m_knivesText[i] = findAs<eng::ui::Text>(m_root, {kKnivesTags[i], kTextTag});
    m_goldText = findAs<eng::ui::Text>(m_root, {kGoldPanelTag, kGoldTextTag});
    return true;
}

void UI_GKnife::initShowGame() {
    m_bgHolder = findWidget(m_root, {kBgTag});
    m_gamePanel = findWidget(m_root, {kPanelTag});
    if (auto* panel = dynamic_cast<eng::ui::Widget*>(m_gamePanel)) {
        panel->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_game(sender, type); });
    }
    m_world = G_KnifeGame::create();
    if (!m_world) return;
    m_world->setListener(this);
    m_world->setPosition(kWorldPos);
    if (m_gamePanel) m_gamePanel->addChild(m_world);
    else m_root->addChild(m_world);
    // Where flying gold ends, in the world's coordinates.
    eng::Node* gold = findWidget(m_root, {kGoldPanelTag});
    eng::Node* icon = findWidget(gold, {kGoldIconTag});
    // The subtraction turns the icon's point into world coordinates, so the world must already
    // stand at kWorldPos when this runs.
    if (gold && icon) m_world->m_goldTarget = iconPoint(gold, icon) - m_world->getPosition();
}

void UI_GKnife::doEnterStart() {
    G_RoundPage::doEnterStart();
    resetShowGame();
    setTextf(m_scoreText, "%d", 0);
    // Matching the text by hand lets updateShowInfo() see a score of 0 as unchanged, so entering
    // the page starts no pulse.
    m_shownScore = 0;
    updateShowInfo();
    G_Music::getShared()->play_BG(MUSIC_BG_KNIFE, true);
    SMS_Charge::sms_playAds_native(true);
}

void UI_GKnife::resetShowGame() {
    setBackground(m_bgHolder, "bg_fruit_");
    m_world->reset();
}

void UI_GKnife::update(float dt) {
    setTextf(m_goldText, "%d", G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD));
    G_UIMgr* mgr = G_UIMgr::getShared();
    // The order of the tests matters: with a popup open checkRunState() is not even asked, so the
    // run state waits until the popup has closed.
    if (!(mgr && mgr->hasPop()) && !checkRunState()) m_world->update(dt);
    updateShowInfo();
}

void UI_GKnife::updateShowInfo() {
    if (m_world->m_score != m_shownScore) {
        m_shownScore = m_world->m_score;
        setTextf(m_scoreText, "%d", m_shownScore);
        if (m_scorePulse) {
            // Score changes can come faster than the 0.2 s pulse; stopping the old one keeps two
            // scale sequences from working on the same node.
            m_scorePulse->stopAllActions();
            m_scorePulse->runAction(
                eng::Sequence::create({eng::ScaleTo::create(0.1, 1.2f), eng::ScaleTo::create(0.1, 1.0f)}));
        }
    }
    // Stages count from 0 inside the world and from 1 on screen, so m_stage 0 reads "1".
    setTextf(m_stageText, "%d", m_world->m_stage + 1);
    for (eng::ui::Text* t : m_knivesText) setTextf(t, "%d", m_world->m_knivesLeft);
}

void UI_GKnife::touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase type) {
    eng::Vec2 at;
    if (takeGameTouch(sender, type, at)) m_world->doTouchShoot(at);
}

void UI_GKnife::showStageReward(int stage) {
    if (Pop_PassRwd* pop = Pop_PassRwd::getShared()) pop->setIn(stage, true);
}

void UI_GKnife::reviveWorld() { m_world->doRevive(); }

void UI_GKnife::nextStage() { m_world->doNextStage(); }

void UI_GKnife::doGameOver(bool win) {
    // Keeps a second call from showing the statistics again and adding to the event counters
    // twice.
    if (isBooked()) return;
    G_GameRun* run = G_GameRun::getShared();
    // The cast drops the fraction: 59.9 s is reported as 59.
    const int seconds = static_cast<int>(m_world->m_playTimer.m_elapsed);
    run->m_resultTime = seconds;
    run->m_resultScore = m_world->m_score;
    run->m_resultStage = m_world->m_stage;
    run->m_resultStats[G_GameRun::STAT_HITS] = m_world->m_fruitsHit;
    showStatistics(MUSIC_EF_KNIFE_STATISTIC);
    bookRound(m_world->m_stage, m_world->m_score, seconds, win);
    G_GDEvent* events = G_GD::getShared()->getEvent();
    events->addValue(EVENT_KNIFE_STAGE, m_world->m_stage, true);
    events->addValue(EVENT_KNIFE_FRUIT, m_world->m_fruitsHit, true);
}

}  // namespace Y_Arcade
