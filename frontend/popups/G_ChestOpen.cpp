/*
 * Runs one chest from its arrival to the last counted reward as a small state machine. update
 * moves to the next phase when m_ready says the current clip has ended; touches only choose the
 * opening or ask for the next reward. doOpen credits the whole reward at once, and doReveal then
 * shows it part by part, gold first and diamonds second. resetShow has to run before each showing,
 * since it clears the state and brings back the buttons.
 */
#include "frontend/popups/G_ChestOpen.h"

#include <algorithm>

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "framework/G_Music.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kPanelTag = 200;
constexpr int kChestTag = 100;
constexpr int kGroupTag = 300;
constexpr int kCountGroupTag = 100;
constexpr int kCountTag = 200;
constexpr int kSmallIconTag = 300;
constexpr int kRewardTag = 200;
constexpr int kBigIconTag = 300;
constexpr int kFirstButtonTag = 400;
constexpr int kAdLevel = 2;            // chest levels above this offer the ad opening
enum CHEST_MOVE { MOVE_ARRIVE = 0, MOVE_WAIT = 1, MOVE_MOVE = 2, MOVE_OPEN = 3, MOVE_IDLE = 4, MOVE_OPEN_LAST = 5 };

void show(eng::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

// Only a scene file that does not load makes this fail. A missing widget leaves a null pointer,
// since find and dynamic_cast both pass null on, so later uses test for it.
bool G_ChestOpen::init() {
    if (!eng::Node::init() || !initWithFile(kSceneFile)) return false;
    eng::Node* root = getTree();
    m_tapPanel = dynamic_cast<eng::ui::Panel*>(find(root, {kPanelTag}));
    m_chest = dynamic_cast<eng::arm::Armature*>(find(m_tapPanel, {kChestTag}));
    eng::Node* group = find(root, {kGroupTag});
    m_countText = dynamic_cast<eng::ui::Text*>(find(group, {kCountGroupTag, kCountTag}));
    m_smallIcon = dynamic_cast<eng::arm::Armature*>(find(group, {kCountGroupTag, kSmallIconTag}));
    m_rewardText = dynamic_cast<eng::ui::Text*>(find(group, {kRewardTag}));
    m_bigIcon = dynamic_cast<eng::arm::Armature*>(find(group, {kBigIconTag}));
    if (m_tapPanel) {
        m_tapPanel->setTouchListener([this](eng::Ref*, eng::ui::TouchPhase phase) {
            if (!m_ready || m_phase != PHASE_SHOW || !touchable()) return;
            if (phase == eng::ui::TouchPhase::Began) G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
            else if (phase == eng::ui::TouchPhase::Ended) doTap();
        });
    }
    for (int i = 0; i < BTN_CNT; ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(find(group, {kFirstButtonTag + i}));
        m_buttons[i] = button;
        if (!button) continue;
        button->setZoomScale(-0.1f);
        button->setTouchListener([this, i](eng::Ref*, eng::ui::TouchPhase phase) {
            // Checked on press and on release. doOpen leaves PHASE_WAIT at once, so letting go of
            // a second button after a choice does nothing.
            if (!m_ready || m_phase != PHASE_WAIT || !touchable()) return;
            if (phase == eng::ui::TouchPhase::Began) G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
            else if (phase == eng::ui::TouchPhase::Ended) doChoice(i);
        });
    }
    return true;
}

// A looped clip counts as ready from the start, because its phase waits for a choice and not for
// an end. A clip played once keeps m_ready false until its end callback, and update acts on that.
void G_ChestOpen::runATL(const std::string& name, bool loop) {
    m_ready = loop;
    playClip(name, loop, [this] { m_ready = true; });
}

void G_ChestOpen::playChest(int movement, bool loop) {
    if (m_chest) m_chest->animation()->playByIndex(movement, -1, loop ? 1 : 0);
}

void G_ChestOpen::playIcons(int movement) {
    for (eng::arm::Armature* icon : {m_smallIcon, m_bigIcon})
        if (icon) icon->animation()->playByIndex(movement, -1, 1);
}

void G_ChestOpen::resetShow() {
    m_phase = 0;
    m_ready = false;
    m_done = false;
    m_gold = m_diamonds = m_index = m_shown = m_target = 0;
    m_last = false;
    const int level = G_GD::getShared()->getBase()->m_chestLv;
    // One of the first two shows: level 2 gives the plain button, level 3 the ad button. The third
    // stays, so a plain opening is possible at every level.
    show(m_buttons[BTN_AD], level > kAdLevel);
    show(m_buttons[BTN_PLAIN], level <= kAdLevel);
    show(m_buttons[BTN_PLAIN2], true);
    // Appear.
    runATL("box_up", false);
    playChest(MOVE_ARRIVE, true);
    m_phase = PHASE_APPEAR;
    G_Music::getShared()->play_EF(MUSIC_EF_UI_BOX_APPEAR, false);
}

void G_ChestOpen::update(float) {
    G_GameRun* run = G_GameRun::getShared();
    // The ad result is polled here, as doChoice only starts the request. doOpen leaves PHASE_WAIT
    // and clears m_ready, so the switch below waits for the end of "box_move".
    if (m_phase == PHASE_WAIT && run->isBuySucc_ad() && run->m_buyType == ADS_CHEST) {
        doOpen(kAdGold, kAdDiamonds);
        run->setBuyOver();
    }
    if (m_ready) {
        switch (m_phase) {
            case PHASE_APPEAR:
                runATL("box_loop", true);
                playChest(MOVE_WAIT, true);
                m_phase = PHASE_WAIT;
                break;
            case PHASE_MOVE:
                for (eng::ui::Button* b : m_buttons) show(b, false);
                doReveal();
                break;
            case PHASE_OPEN:
                m_phase = PHASE_SHOW;
                break;
            case PHASE_SHOW:
                if (m_shown < m_target) {
                    // Each frame adds a tenth of what is left, at least 1: with 50 to go the step
                    // is 5, then 45 / 10 = 4, and below 20 it is 1, so the count slows down and
                    // ends exactly on the target.
                    m_shown = std::min(m_target, m_shown + std::max((m_target - m_shown) / 10, 1));
                    setTextf(m_countText, "%d", m_shown);
                }
                break;
            default:
                break;
        }
    }
    // A finished movement falls back to idle, except after the last reward, where the chest keeps
    // its final open movement.
    if (!m_last && m_chest && m_chest->animation()->isComplete()) playChest(MOVE_IDLE, true);
}

void G_ChestOpen::doChoice(int index) {
    if (index == BTN_AD) {
        G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_CHEST, 0);
    } else {
        doOpen(kPlainGold, 0);
    }
}

void G_ChestOpen::doOpen(int gold, int diamonds) {
    m_gold = gold;
    m_diamonds = diamonds;
    G_GDBase* base = G_GD::getShared()->getBase();
    // Level and money are booked and saved before the opening clips start, so the reveals that
    // follow only display and do not pay.
    base->addChestLv(1);
    base->addMoney(G_GDBase::MONEY_GOLD, gold, false);
    base->addMoney(G_GDBase::MONEY_DIAMOND, diamonds, false);
    base->save();
    m_index = 0;
    runATL("box_move", false);
    playChest(MOVE_MOVE, false);
    m_phase = PHASE_MOVE;
}

void G_ChestOpen::doReveal() {
    G_GDBase* base = G_GD::getShared()->getBase();
    m_last = true;
    int reward = 0;
    if (m_index == 0) {
        reward = m_gold;
        m_target = base->getMoney(G_GDBase::MONEY_GOLD);
        m_last = m_diamonds < 1;
        playIcons(0);
    } else {
        reward = m_diamonds;
        m_target = base->getMoney(G_GDBase::MONEY_DIAMOND);
        playIcons(1);
    }
    // The purse already holds the reward, so the starting amount is found by subtraction: a purse
    // of 170 after a reward of 50 counts from 120 up to 170.
    m_shown = m_target - reward;
    setTextf(m_countText, "%d", m_shown);
    setTextf(m_rewardText, "+%d", reward);
    runATL("box_open", false);
    playChest(m_last ? MOVE_OPEN_LAST : MOVE_OPEN, false);
    m_phase = PHASE_OPEN;
    m_index += 1;
    G_Music::getShared()->play_EF(MUSIC_EF_UI_BOX_OPEN, false);
}

void G_ChestOpen::doTap() {
    // A tap may come before the count has finished; the next reveal then simply replaces m_shown
    // and m_target.
    if (m_last) m_done = true;
    else doReveal();
}

}  // namespace Y_Arcade
