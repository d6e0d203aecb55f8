/*
 * Runs a sword round on screen, from finding the widgets to booking the result. initShow() looks
 * up the scene's nodes and creates the world; doEnterStart() relies on them and resets the page
 * for a new round. After that, update() drives each frame: checkRunState() decides whether the
 * world may step, and the other update methods copy the hero's state into the widgets. Touches act
 * on the hero directly, between frames. The run state in G_GameRun is shared with the rest of the
 * game and carries the round to its end. Nodes may be absent from the scene, which is why the
 * methods test their pointers.
 */
#include "arena/pages/UI_GSword.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/pages/KillEffectNode_Sword.h"
#include "arena/sword/G_PlayerSword.h"
#include "arena/sword/G_SwordGame.h"
#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/Pop_Rank.h"

namespace Y_Arcade {

namespace {

constexpr int kFighters = 12;
constexpr int kPellets = 1024;
constexpr float kWorldSide = 4096;

void setNumber(eng::ui::Text* t, int v) {
    // A text that was not found is skipped here, so callers can pass their pointers unchecked.
    if (!t) return;
    char s[16];
    std::snprintf(s, sizeof s, "%d", v);
    t->setString(s);
}

// The display index of one digit of the kill count: the digit itself, or 10 (blank) where the
// count has no such digit. place 0 is the last digit.
int digitShown(int count, int place) {
    // unit becomes 10 to the power of place. For count 105 and place 1 it is 10, and 105 / 10 = 10
    // leaves the digit 0. For count 7 and place 1, 7 < 10 gives the blank. Place 0 is never blank,
    // so a count of 0 shows as 0.
    int unit = 1;
    for (int i = 0; i < place; ++i) unit *= 10;
    if (place > 0 && count < unit) return 10;
    return (count / unit) % 10;
}

// The announcer's effect for a killer's kill count (this kill counted); -1 for none.
int killSound(int k) {
    // The ids for kills 1 to 5 must be consecutive, since k = 3 plays MUSIC_EF_SNAKE_KILL1 + 2.
    // Counts such as 7 or 12 are silent, while 25, 30, 35 and so on share one sound.
    if (k >= 1 && k <= 5) return MUSIC_EF_SNAKE_KILL1 + k - 1;
    if (k == 10) return MUSIC_EF_SNAKE_KILL10;
    if (k == 15) return MUSIC_EF_SNAKE_KILL15;
    if (k == 20) return MUSIC_EF_SNAKE_KILL20;
    if (k >= 25 && k % 5 == 0) return MUSIC_EF_SNAKE_KILL25;
    return -1;
}

}  // namespace

// A failed lookup does not fail the page: the method returns true either way, and later code works
// around the null pointers.
bool UI_GSword::initShow() {
    m_gamePanel = findAs<eng::ui::Widget>(m_root, {50});
    if (m_gamePanel) {
        m_gamePanel->setTouchListener([this](eng::Ref*, eng::ui::TouchPhase phase) {
            switch (phase) {
                case eng::ui::TouchPhase::Began:
                    if (isTouchEnable()) stickBegan(m_gamePanel->touchBeganPos());
                    break;
                case eng::ui::TouchPhase::Moved:
                    if (isTouchEnable()) stickMoved(m_gamePanel->touchMovePos());
                    break;
                default:
                    stickEnded();   // a release only stops the hero: always taken
                    break;
            }
        });
        m_world = G_SwordGame::create();
        if (m_world) {
            m_gamePanel->addChild(m_world, 10);
            // The page is the world's G_SwordListener, which is how a kill reaches
            // addKillEffect().
            m_world->setListener(this);
        }
        m_killCounter = G_AniPlayer::create("snake_effect", G_AniPlayer::ANI_ARMATURE);
        if (m_killCounter) {
            m_killCounter->setPosition(eng::Vec2{512, 288});
            m_gamePanel->addChild(m_killCounter, 20);
        }
        addJoystick(m_gamePanel, m_stickBase, m_stickKnob);
        m_moveArrow = findWidget(m_gamePanel, {101});
        if (m_moveArrow) m_moveArrow->setLocalZOrder(20);
    }

    showNode(findWidget(m_root, {500}), false);
    eng::Node* buttons = findWidget(m_root, {501});
    showNode(buttons, true);
    eng::ui::Button* pair[2] = {};
    // The index k given to the callback must agree with the order in pair: 0 is the attack button,
    // 1 the speed button.
    bindButtons(buttons, 200, 2, pair, [this](int k) { doTouchAction_btn(k); });
    m_attackBtn = pair[0];
    m_speedBtn = pair[1];
    if (m_speedBtn) {
        m_boostLight = findWidget(m_speedBtn, {100});
        eng::Sprite* face = eng::Sprite::create("img/io_blast_prog.png");
        // Without the picture there is no ring; updateShowButton() then still enables and disables
        // the button.
        m_coolRing = face ? eng::ProgressTimer::create(face) : nullptr;
        if (m_coolRing) {
            m_coolRing->setKind(eng::ProgressTimer::Kind::Radial);
            m_coolRing->setReverse(true);
            const eng::Size& s = m_speedBtn->getContentSize();
            m_coolRing->setPosition(eng::Vec2{s.width / 2, s.height / 2});
            m_speedBtn->addChild(m_coolRing, 200);
        }
    }
    initPauseButton(m_root, 600);

    m_mapPanel = findWidget(m_root, {100});
    if (m_mapPanel) {
        m_smallMap = eng::Node::create();
        if (m_smallMap) {
            m_smallMap->setContentSize(m_mapPanel->getContentSize());
            m_smallMap->setAnchorPoint(eng::Vec2{0, 0});
            m_smallMap->setPosition(eng::Vec2{0, 0});
            m_mapPanel->addChild(m_smallMap, 1);
        }
    }
    m_goldText = findAs<eng::ui::Text>(m_root, {103, 300});
    m_bannerHolder = findWidget(m_root, {104});
    m_timeText = findAs<eng::ui::Text>(m_root, {200});
    m_stageText = findWidget(m_root, {201});
    eng::Node* info = findWidget(m_root, {300});
    m_hudText = findAs<eng::ui::Text>(info, {300});
    m_scoreText = findAs<eng::ui::Text>(info, {201});
    m_killsText = findAs<eng::ui::Text>(info, {301});
    m_rankBoard = findWidget(m_root, {400});
    // Row i has its name at id 300 + i and its score at 500 + i, so the five rows take 300 to 304
    // and 500 to 504.
    for (int i = 0; i < kRankRows; ++i) {
        m_rankNames[i] = findAs<eng::ui::Text>(m_rankBoard, {300 + i});
        m_rankScores[i] = findAs<eng::ui::Text>(m_rankBoard, {500 + i});
    }
    m_rankMedal = findWidget(m_rankBoard, {400});
    m_rankNumber = findAs<eng::ui::Text>(m_rankBoard, {401});
    m_heroName = findAs<eng::ui::Text>(m_rankBoard, {402});
    m_heroScore = findAs<eng::ui::Text>(m_rankBoard, {403});
    m_teamBoard = findWidget(m_root, {401});
    return true;
}

// Gives 0 when the mode index lies outside the table or its row is null. updateShowGame() takes a
// value below 1 as no limit and counts the time up instead of down.
int UI_GSword::modeTimeLimit() const {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    G_GC* gc = G_GC::getShared();
    if (mode < 0 || mode >= gc->getCnt(G_GC::CFG_MODE)) return 0;
    const auto* row = static_cast<const ModeData*>(gc->get(G_GC::CFG_MODE, mode));
    return row ? row->timeLimit : 0;
}

void UI_GSword::doEnterStart() {
    G_RoundPage::doEnterStart();
    // Has to run before resetShowRank(), because it fetches the hero whose name the rank board
    // shows.
    resetShowGame();
    showNode(m_coolRing, false);
    resetShowInfo();
    resetShowRank();
    if (m_mapPanel) {
        showNode(m_mapPanel->getChildByTag(101), true);
        showNode(m_mapPanel->getChildByTag(102), false);
        showNode(m_mapPanel->getChildByTag(103), false);
    }
    showNode(m_smallMap, true);
    G_Music::getShared()->play_BG(MUSIC_BG_SWORD, true);
    SMS_Charge::sms_playAds_native(true);
}

void UI_GSword::resetShowGame() {
    G_GameRun* run = G_GameRun::getShared();
    // Last round's banners would otherwise come back with this one.
    if (m_bannerHolder) m_bannerHolder->removeAllChildren();
    // Cleared first, so that without a world no hero of the last round is left; the methods that
    // need a hero then return early.
    m_hero = nullptr;
    if (m_world) {
        m_world->setWorldSize(eng::Size{kWorldSide, kWorldSide});
        m_world->setShowPosition(kWorldSide / 2, kWorldSide / 2);
        m_world->resetBg(run->m_bgIdx);
        m_world->reset(kFighters, kPellets);
        // The hero is fighter 0, fetched again after reset() because the pointer was cleared
        // above. The same index asks the world for the hero's rank.
        m_hero = m_world->getPlayer(0);
    }
    // No shown time is -1, so the call below writes the text even if the last round ended on the
    // same second.
    m_shownSeconds = -1;
    showTime(std::max(modeTimeLimit(), 0));
    showNode(m_stageText, false);
    showNode(m_killCounter, false);
    showNode(m_moveArrow, false);
    // While the hero's own count is 0 as well, updateKillCounter() sees no change and the counter
    // stays hidden.
    m_shownKills = 0;
    m_stickCentre = eng::Vec2{200, 150};
    m_stickOn = false;
    m_stickOffset = eng::Vec2{0, 0};
    if (m_stickBase) m_stickBase->setPosition(m_stickCentre);
    if (m_stickKnob) m_stickKnob->setPosition(m_stickCentre);
    showNode(m_stickBase, true);
    showNode(m_stickKnob, true);
}

void UI_GSword::resetShowInfo() {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    G_GC* gc = G_GC::getShared();
    const ModeData* row = (mode >= 0 && mode < gc->getCnt(G_GC::CFG_MODE))
                              ? static_cast<const ModeData*>(gc->get(G_GC::CFG_MODE, mode))
                              : nullptr;
    if (m_hudText && row) m_hudText->setString(row->hudText);
}

void UI_GSword::resetShowRank() {
    showNode(m_rankBoard, true);
    showNode(m_teamBoard, false);
    if (m_heroName && m_hero) m_heroName->setString(m_hero->getNameStr());
    // Places count from 0, so -1 matches none of them and the first updateShowRank() of the round
    // sets the medal or the number anew.
    m_lastRank = -1;
}

void UI_GSword::update(float dt) {
    setNumber(m_goldText, G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD));
    updateShowButton();
    // An open popup holds back updateShowGame() alone; the displays go on refreshing. This also
    // holds the run state's handling, so RUN_OVER_LOSE, set as the rank banner opens, is acted on
    // only after no popup is left. Without a popup manager the round simply runs.
    G_UIMgr* mgr = G_UIMgr::peekShared();
    if (!mgr || !mgr->hasPop()) updateShowGame(dt);
    updateShowInfo();
    updateShowRank();
    if (m_world && m_smallMap && m_smallMap->isVisible()) m_world->updateSmallMap(m_smallMap);
}

void UI_GSword::updateShowButton() {
    if (!m_hero) return;
    showNode(m_boostLight, m_hero->isTimerRunning(G_PlayerSword::TIMER_BOOST));
    const bool cooling = m_hero->isTimerRunning(G_PlayerSword::TIMER_SPRINT);
    // One value drives both the ring and the button: a rate of 0.6 draws 60 percent and keeps the
    // button disabled, and at 0 it can be pressed again.
    const float percent = m_hero->getTimer(G_PlayerSword::TIMER_SPRINT)->getRemaining_rate() * 100.0f;
    showNode(m_coolRing, cooling);
    if (m_coolRing) m_coolRing->setPercentage(percent);
    if (m_speedBtn) m_speedBtn->setEnabled(percent <= 0);
}

void UI_GSword::showTime(int t) {
    // updateShowGame() calls this every frame, but the text is rewritten only when the second
    // changes.
    if (t == m_shownSeconds) return;
    m_shownSeconds = t;
    setTime(m_timeText, t);
}

void UI_GSword::updateShowGame(float dt) {
    // On true the rest is skipped, so the clock display, the kill counter and the joystick stand
    // still along with the world.
    if (checkRunState()) return;
    if (m_world) {
        const int limit = modeTimeLimit();
        // The clock is cut to whole seconds. With a limit of 60 and 59.9 elapsed, e is 59 and the
        // display shows 1; at 60.0 it shows 0 and the time is up.
        const int e = int(m_world->getRoundClock().m_elapsed);
        if (limit < 1) {
            showTime(e);
        } else if (limit - e <= 0) {
            showTime(0);
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_TIME_UP;
        } else {
            showTime(limit - e);
        }
        // The time-up is acted on next frame; the world still steps in this one.
        m_world->update(dt);
    }
    updateKillCounter();
    // The touch handlers only store values; the sprites move here, at the next frame that gets
    // this far. After a release the knob goes to the centre whatever the offset is, since
    // stickEnded() leaves m_stickOffset as it was.
    if (m_stickBase) m_stickBase->setPosition(m_stickCentre);
    if (m_stickKnob) m_stickKnob->setPosition(m_stickOn ? m_stickCentre + m_stickOffset : m_stickCentre);
}

void UI_GSword::updateKillCounter() {
    // The animation starts once for each change seen. Two kills within one frame therefore give
    // one run, showing the final count.
    if (!m_hero || m_hero->getKills() == m_shownKills) return;
    m_shownKills = m_hero->getKills();
    if (!m_killCounter) return;
    m_killCounter->setVisible(true);
    if (auto* arm = dynamic_cast<eng::arm::Armature*>(m_killCounter->getDisplay())) {
        char name[16];
        // Bone score1 takes the last digit, score2 the tens and score3 the hundreds. For 42 kills
        // they get the displays 2, 4 and 10, the blank. From 1000 kills on only the last three
        // digits show.
        for (int i = 1; i <= 3; ++i) {
            std::snprintf(name, sizeof name, "score%d", i);
            if (eng::arm::Bone* bone = arm->bone(name)) bone->changeDisplay(digitShown(m_shownKills, i - 1), false);
        }
    }
    m_killCounter->setAction(5, false);
}

void UI_GSword::updateShowInfo() {
    if (!m_hero) return;
    // Scores are shown in units of 200 with the rest cut off, so 1999 shows as 9. The rank board
    // and the booked result use the same divisor; change them together.
    setNumber(m_scoreText, m_hero->getScore() / 200);
    setNumber(m_killsText, m_hero->getKills());
}

void UI_GSword::updateShowRank() {
    if (!m_world || !m_hero) return;
    for (int i = 0; i < kRankRows; ++i) {
        G_PlayerSword* p = m_world->getRankPlayer_player(i);
        if (!p) continue;
        if (m_rankNames[i]) m_rankNames[i]->setString(p->getNameStr());
        setNumber(m_rankScores[i], p->getScore() / 200);
    }
    const int r = m_world->getRank_player(0);
    // Places 0 to 2 show a medal, from img/rank_1.png to img/rank_3.png; place 3 shows the number
    // 4 instead. Comparing with the last place avoids loading the picture every frame.
    if (r != m_lastRank) {
        m_lastRank = r;
        if (r > 2) {
            setNumber(m_rankNumber, r + 1);
            showNode(m_rankNumber, true);
            showNode(m_rankMedal, false);
        } else {
            char name[32];
            std::snprintf(name, sizeof name, "img/rank_%d.png", r + 1);
            if (auto* image = dynamic_cast<eng::ui::ImageView*>(m_rankMedal))
                image->loadTexture(name);
            else if (auto* sprite = dynamic_cast<eng::Sprite*>(m_rankMedal))
                sprite->initWithFile(name);
            showNode(m_rankMedal, true);
            showNode(m_rankNumber, false);
        }
    }
    setNumber(m_heroScore, m_hero->getScore() / 200);
}

void UI_GSword::stickBegan(const eng::Vec2& at) {
    m_stickOn = true;
    stickAt(at);
}

void UI_GSword::stickMoved(const eng::Vec2& at) { stickAt(at); }

// Turns a touch into heading, speed and knob offset. With the centre at (200, 150), a touch at
// (260, 230) gives d = (60, 80) and len = 100: the hero runs that way and the knob sits 100 from
// the centre. A touch 5 away stops the hero, keeps its heading and draws the knob 20 out along it.
// One 300 away draws the knob at 120. Beyond the dead zone the distance does not change the speed.
void UI_GSword::stickAt(const eng::Vec2& at) {
    if (!m_hero) return;
    const eng::Vec2 d = at - m_stickCentre;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    float a = 0;
    if (len > kDeadZone) {
        a = G_Tools::getAngle_Hor_R(d);
        m_hero->m_moveRate = kRunRate;
    } else {
        a = m_hero->getAngle();
        m_hero->m_moveRate = 0;
    }
    m_hero->setAngle(a, true);
    const float r = std::min(std::max(len, kKnobMin), kKnobMax);
    m_stickOffset = eng::Vec2{r * std::cos(a), r * std::sin(a)};
}

void UI_GSword::stickEnded() {
    m_stickOn = false;
    if (m_hero) m_hero->m_moveRate = 0;
}

void UI_GSword::doTouchAction_btn(int k) {
    if (!m_hero) return;
    if (k == 0) {
        m_hero->setState(2, false);
        m_hero->setState(1, true);
    } else if (k == 1) {
        // The button is disabled only at the next updateShowButton(), so a second press before
        // that is refused here. Otherwise it would start both timers again.
        if (m_hero->isTimerRunning(G_PlayerSword::TIMER_SPRINT)) return;
        m_hero->setTimer(G_PlayerSword::TIMER_BOOST, kBoostSeconds);
        m_hero->setTimer(G_PlayerSword::TIMER_SPRINT, kCoolSeconds);
        G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_SPEED, false);
    }
}

void UI_GSword::showRankBanner() {
    const int place = m_world ? m_world->getRank_player(0) : 0;
    if (Pop_Rank* pop = Pop_Rank::getShared()) pop->setIn(place, true);
}

// A round ends in two steps. RUN_LOST or RUN_TIME_UP first moves on to its RUN_OVER state and
// opens the rank banner; a later call then books the round. Because the state changes in the same
// call, the banner opens once and not every frame.
bool UI_GSword::checkRunState() {
    G_GameRun* run = G_GameRun::getShared();
    switch (run->m_runState) {
        case G_GameRun::RUN_LOST:
            run->m_runState = G_GameRun::RUN_OVER_LOSE;
            showRankBanner();
            return true;
        case G_GameRun::RUN_OVER_LOSE:
            doGameOver(false);
            return true;
        case G_GameRun::RUN_TIME_UP:
            run->m_runState = G_GameRun::RUN_OVER_WIN;
            showRankBanner();
            return true;
        case G_GameRun::RUN_OVER_WIN:
            // This state can be met again once the round is booked, so the win is reported only
            // before that.
            if (!isBooked()) reportWin(run->m_modeIdx);
            doGameOver(true);
            return true;
        case G_GameRun::RUN_EXIT_ENTRY:
        case G_GameRun::RUN_RESULT_DONE:
        case G_GameRun::RUN_EXIT_MENU:
            // The target page is read from the run state, so this has to come before the state is
            // set back. RUN_PLAYING then makes the next call clear the booking.
            leaveRound(run->m_runState == G_GameRun::RUN_EXIT_MENU);
            run->m_runState = G_GameRun::RUN_PLAYING;
            return false;
        case G_GameRun::RUN_PLAYING:
            clearBooking();   // a new round may be ended again
            return false;
        default:
            return checkReviveState();   // 7, 8, 9
    }
}

void UI_GSword::reviveWorld() {
    if (m_hero) m_hero->doRevive();
}

void UI_GSword::leaveRound(bool menu) { leaveTo(menu ? G_RoundScreens::PAGE_MENU : G_RoundScreens::PAGE_PREPARE, 0); }

void UI_GSword::doGameOver(bool won) {
    G_GameRun* run = G_GameRun::getShared();
    if (isBooked() || !m_world || !m_hero) {
        // Booked already: the statistics popup that should hold the round is not there.
        run->m_runState = G_GameRun::RUN_RESULT_DONE;
        return;
    }
    // Set before anything is recorded, so a second call in the same round takes the branch above
    // and cannot add the records and event kills twice.
    markBooked();
    const int mode = run->m_modeIdx;
    // The results go into the run before the statistics popup opens. Time is kept in whole
    // seconds.
    run->m_resultTime = int(m_world->getRoundClock().m_elapsed);
    run->m_resultScore = m_hero->getScoreTotal() / 200;
    run->m_resultStats[G_GameRun::STAT_KILLS] = m_hero->getKills();
    run->m_resultStats[G_GameRun::STAT_FOODS] = m_hero->getFoods();

    showStatistics(MUSIC_EF_SWORD_STATISTIC);   // without it the round goes on as the popup's end would

    // The stage is passed counting from 1, so index 0 becomes 1. The kills are set on the returned
    // record before save(), so that they are there when it is saved.
    G_GDMode* rec = recordRound(won, run->m_stageIdx + 1, run->m_resultScore, run->m_resultTime);
    rec->setKills(mode, m_hero->getKills());
    rec->save();
    addAchi(ACHI_ROUND_0);
    G_GD::getShared()->getEvent()->addValue(EVENT_SWORD_KILL, m_hero->getKills(), true);
}

// Works for any killer, not just the hero. The sound does not depend on the banner and plays even
// when none can be created or shown; without a killer there is neither.
void UI_GSword::addKillEffect(G_PlayerSword* killer, G_PlayerSword* victim) {
    if (!killer) return;
    KillEffectNode_Sword* banner = KillEffectNode_Sword::create();
    if (banner) {
        banner->set(killer, victim);
        if (banner->canPlay() && m_bannerHolder) m_bannerHolder->addChild(banner);
    }
    const int sound = killSound(killer->getKills());
    if (sound >= 0) G_Music::getShared()->play_EF(sound, false);
}

}  // namespace Y_Arcade
