/*
 * Drives a car round from a page: widgets and world are built once, and every entry resets them
 * for a new round. Touches and the sprint button write an angle and a sprint time into the hero,
 * while the state of the world comes back as texts, a bar and arrows. The shared run state decides
 * whether the world steps, the round ends or the page is left. initShow() has to succeed before
 * doEnterStart(), which uses the world unchecked and fetches the hero.
 */
#include "arena/pages/UI_GCar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/car/G_CarGame.h"
#include "arena/car/G_ObjItem.h"
#include "arena/car/G_PlayerCar.h"
#include "eng/MoveTo.h"
#include "eng/ProgressTimer.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"

namespace Y_Arcade {

namespace {
constexpr int kGameAreaTag = 50;
constexpr int kMapPanelTag = 100;
constexpr int kGoldPanelTag = 103;
constexpr int kArrowLayerTag = 104;
constexpr int kTimeTag = 200;
constexpr int kInfoTag = 300;
constexpr int kOtherModesTag = 400;
constexpr int kHiddenTag = 401;
constexpr int kButtonsTag = 501;
constexpr int kPauseTag = 600;
constexpr int kFlyLayerTag = 1000;
constexpr int kFirstButton = 200;


// Sprint time granted by one update with the button held; each further held update sets it back to
// this value rather than adding to it.
constexpr float kSprintHold = 0.2f;
constexpr float kStickDead = 10, kKnobMin = 20, kKnobMax = 120;
constexpr float kGoldSpeed = 1000;   // points a second
constexpr float kArrowScale = 2.0f;
constexpr float kRadToDeg = 57.295776f;

}  // namespace

// ---- building

bool UI_GCar::initShow() {
    initShowGame();
    // Later code calls the world without a check, so the page reports failure without one; a
    // missing widget only loses its own display.
    if (!m_world) return false;
    initShowButton();
    eng::Node* info = findWidget(m_panel, {kInfoTag});
    m_hpBar = findAs<eng::ui::LoadingBar>(info, {200});
    m_killText = findAs<eng::ui::Text>(info, {201});
    initShowMap();
    return true;
}

void UI_GCar::initShowGame() {
    m_gameArea = findAs<eng::ui::Widget>(m_panel, {kGameAreaTag});
    if (m_gameArea)
        m_gameArea->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_game(sender, type); });
    m_world = G_CarGame::create();
    if (!m_world) return;
    m_world->setListener(this);
    if (m_gameArea) {
        m_gameArea->addChild(m_world, 10);
        if (eng::Node* top = findWidget(m_gameArea, {101})) top->setLocalZOrder(20);
    }
    m_timeText = findAs<eng::ui::Text>(m_panel, {kTimeTag});
    addJoystick(m_gameArea, m_movePanel, m_movePoint);
    eng::Node* gold = findWidget(m_panel, {kGoldPanelTag});
    m_goldText = findAs<eng::ui::Text>(gold, {300});
    if (eng::Node* icon = findWidget(gold, {597})) m_goldTarget = iconPoint(gold, icon);
    m_flyLayer = findWidget(m_panel, {kFlyLayerTag});
    m_arrowLayer = findWidget(m_panel, {kArrowLayerTag});
    m_arrows.clear();
}

void UI_GCar::initShowButton() {
    eng::Node* buttons = findWidget(m_panel, {kButtonsTag});
    for (int i = 0; i < kButtonCnt; ++i) m_buttons[i] = findAs<eng::ui::Button>(buttons, {kFirstButton + i});
    if (eng::ui::Button* sprint = m_buttons[0]) {
        sprint->setZoomScale(-0.1f);
        sprint->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_btn(sender, type); });
        m_btnMarks[0] = findWidget(sprint, {100});
        m_cdOverlay = findWidget(sprint, {200});
    }
    for (int i = 1; i < kButtonCnt; ++i) showNode(m_buttons[i], false);
    initPauseButton(m_panel, kPauseTag);
    if (m_cdOverlay) {
        if (eng::Sprite* ring = eng::Sprite::create("img/revive_prog.png")) {
            m_cdBar = eng::ProgressTimer::create(ring);
            if (m_cdBar) {
                m_cdBar->setKind(eng::ProgressTimer::Kind::Radial);
                const eng::Size s = m_cdOverlay->getContentSize();
                m_cdBar->setPosition(eng::Vec2(s.width / 2, s.height / 2));
                m_cdBar->setPercentage(0);
                m_cdOverlay->addChild(m_cdBar, 1);
            }
        }
    }
}

void UI_GCar::initShowMap() {
    m_mapPanel = findWidget(m_panel, {kMapPanelTag});
    if (!m_mapPanel) return;
    eng::Node* map = eng::Node::create();
    map->setContentSize(m_mapPanel->getContentSize());
    map->setAnchorPoint(eng::Vec2(0, 0));
    map->setPosition(eng::Vec2(0, 0));
    m_mapPanel->addChild(map, 1);
    showNode(m_mapPanel->getChildByTag(101), true);
    showNode(m_mapPanel->getChildByTag(102), false);
    showNode(m_mapPanel->getChildByTag(103), false);
}

// ---- entry

void UI_GCar::doEnterStart() {
    G_RoundPage::doEnterStart();
    resetShowGame();
    for (eng::Node* mark : m_btnMarks) showNode(mark, false);
    showNode(m_cdOverlay, false);
    const bool other = G_GameRun::getShared()->m_modeIdx != ModeData::MODE_CAR;
    showNode(m_panel ? m_panel->getChildByTag(kOtherModesTag) : nullptr, other);
    showNode(m_panel ? m_panel->getChildByTag(kHiddenTag) : nullptr, false);
    showNode(m_mapPanel, other);
    G_Music::getShared()->play_BG(MUSIC_BG_CAR, true);
    SMS_Charge::sms_playAds_native(true);
}

void UI_GCar::resetShowGame() {
    m_world->setWorldSize(eng::Size(kWorldSide, kWorldSide));
    m_world->setShowPosition(kWorldSide / 2, kWorldSide / 2);
    m_world->reset();
    // Read after reset(), so that the page steers and displays the car the world reports for the
    // new round.
    m_hero = m_world->getHero();
    const int limit = timeLimit(G_GameRun::getShared()->m_modeIdx);
    setTime(m_timeText, limit);
    // The limit was just written as text, so the clock is next written when the second changes;
    // gold, kills and hit points get -1 below to force a fresh write.
    m_shown[1] = limit;
    m_stickCentre = eng::Vec2(200, 150);
    if (m_gameArea) showNode(m_gameArea->getChildByTag(101), false);
    m_touching = false;
    m_knobOffset = eng::Vec2(0, 0);
    for (eng::Sprite* s : {m_movePanel, m_movePoint}) {
        if (!s) continue;
        s->setVisible(true);
        s->setPosition(m_stickCentre);
    }
    if (m_arrowLayer) m_arrowLayer->removeAllChildren();
    // The vector holds plain pointers to the layer's children, so it has to be emptied together
    // with the layer, or updateGame_enemyDirs() would reuse removed sprites.
    m_arrows.clear();
    if (m_flyLayer) m_flyLayer->removeAllChildren();   // coins of the last visit do not fly on
    m_shown[0] = m_shown[2] = -1;
    m_shownHp = -1;
}

// ---- the frame

void UI_GCar::update(float dt) {
    const int gold = G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD);
    if (m_goldText && gold != m_shown[0]) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", gold);
        m_goldText->setString(buf);
        m_shown[0] = gold;
    }
    updateShowButton();
    // A popup stops the run state checks, the clock text and the world step, while gold, button,
    // hit points and kills are still refreshed.
    if (!G_UIMgr::getShared()->hasPop()) updateShowGame(dt);
    updateShowInfo();
}

void UI_GCar::updateShowButton() {
    eng::ui::Button* button = m_buttons[0];
    if (!button || !m_hero) return;
    const bool overheated = m_hero->isSprintBreak();
    if (overheated) {
        // Dropping the highlight here makes held false below, so an overheated car gets no sprint
        // time even with a finger still on the button.
        button->setHighlighted(false);
        button->setBright(false);
        showNode(m_cdOverlay, true);
        // Only the remainder of the heat by 1000 reaches the ring: a heat of 1040 shows as 40
        // percent.
        if (m_cdBar) m_cdBar->setPercentage(std::fmod(m_hero->getSprintHeat(), 1000.0f));
    } else {
        showNode(m_cdOverlay, false);
        button->setBright(true);
    }
    const bool held = button->isHighlighted();
    eng::Node* mark = m_btnMarks[0];
    if (mark) {
        // The mark's visibility remembers whether the button was held at the previous update, so
        // the sound plays once per press and not on each frame.
        if (!mark->isVisible() && held) G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_SPEED, false);
        mark->setVisible(held);
    }
    if (held && !overheated) m_hero->setSprintTime(kSprintHold);
}

void UI_GCar::updateShowInfo() {
    if (!m_hero) return;
    // Compared in thousandths to spare needless writes: rates of 0.7502 and 0.7504 both give 750
    // and leave the bar alone.
    const int hp = static_cast<int>(std::lround(m_hero->getHpRate() * 1000));
    if (m_hpBar && hp != m_shownHp) {
        m_hpBar->setPercent(m_hero->getHpRate() * 100);
        m_shownHp = hp;
    }
    const int kills = m_hero->getKills();
    if (m_killText && kills != m_shown[2]) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d/%d", kills, kKillTarget);
        m_killText->setString(buf);
        m_shown[2] = kills;
    }
}

void UI_GCar::updateShowGame(float dt) {
    if (checkRunState()) return;
    G_GameRun* run = G_GameRun::getShared();
    // Reaching the target ends the round through the same state as running out of time. The world
    // does not step in this update, and checkRunState() meets the new state at the next one.
    if (m_hero && m_hero->getKills() >= kKillTarget) {
        run->m_runState = G_GameRun::RUN_TIME_UP;
        return;
    }
    const int limit = timeLimit(run->m_modeIdx);
    const int elapsed = static_cast<int>(m_world->getTimer().m_elapsed);
    int s = elapsed;
    // Counts down with a limit, up without one. With a limit of 180 and 60.9 s elapsed, the cast
    // gives 60 and the clock shows 120; at 180 s the rest is 0 and the time-up state is set.
    if (limit >= 1) {
        s = limit - elapsed;
        if (s <= 0) {
            s = 0;
            run->m_runState = G_GameRun::RUN_TIME_UP;   // the world still steps this frame
        }
    }
    if (s != m_shown[1]) {
        setTime(m_timeText, s);
        m_shown[1] = s;
    }
    m_world->update(dt);
    updateGame_enemyDirs(dt);
    if (m_movePanel) m_movePanel->setPosition(m_stickCentre);
    if (m_movePoint) m_movePoint->setPosition(m_touching ? m_stickCentre + m_knobOffset : m_stickCentre);
}

// The view is taken as 1024 by 576 around the hero, with arrows 20 units inside its edges, at 492
// and 268. a0 is the angle of the corner, about 29.4 degrees. The chain expects an angle from 0 to
// 2 pi and tests from the highest sector down: right edge, the -268 edge, left edge, the +268
// edge, right edge again. A rival at (0, 600) gives 90 degrees, the place (0, 268) and rotation
// 90; one at (-1000, 0) gives (-492, 0) and rotation 0.
bool UI_GCar::getArrowPlace(eng::Vec2 d, eng::Vec2& pos, float& rotation, eng::Color3B& colour) {
    if (std::fabs(d.x) < 512 && std::fabs(d.y) < 288) return false;
    static const float a0 = G_Tools::getAngle_Hor_R(eng::Vec2(512, 288));
    constexpr float kPi = 3.14159265f;
    const float a = G_Tools::getAngle_Hor_R(d);
    if (a > 2 * kPi - a0)
        pos = eng::Vec2(492, 492 * std::tan(a));
    else if (a > kPi + a0)
        pos = eng::Vec2(-268 / std::tan(a), -268);
    else if (a > kPi - a0)
        pos = eng::Vec2(-492, -492 * std::tan(a));
    else if (a > a0)
        pos = eng::Vec2(268 / std::tan(a), 268);
    else
        pos = eng::Vec2(492, 492 * std::tan(a));
    rotation = 180 - a * kRadToDeg;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // The colour slides from red at 800 or nearer to green at 2000 or farther: a distance of 1400
    // gives 600 * 255 / 1200 = 127.5, cut to 127, and so (128, 127, 0).
    const int c = dist < 800 ? 0 : dist < 2000 ? static_cast<int>((dist - 800) * 255 / 1200) : 255;
    colour = eng::Color3B(static_cast<uint8_t>(255 - c), static_cast<uint8_t>(c), 0);
    return true;
}

void UI_GCar::updateGame_enemyDirs(float) {
    if (!m_hero || !m_arrowLayer) return;
    const eng::Vec2 h = m_hero->getPosition();
    size_t k = 0;
    for (eng::Node* node : m_world->getCarLayer()->getChildren()) {
        auto* car = dynamic_cast<G_PlayerCar*>(node);
        if (!car || car->isDead() || car->isHero()) continue;
        eng::Vec2 pos;
        float rotation = 0;
        eng::Color3B colour;
        if (!getArrowPlace(car->getPosition() - h, pos, rotation, colour)) continue;
        // Arrows are a pool not tied to particular rivals: the k-th rival out of view takes the
        // k-th sprite, a new one is made when the pool is too small, and sprites left over are
        // hidden after the loop.
        eng::Sprite* arrow = k < m_arrows.size() ? m_arrows[k] : nullptr;
        if (!arrow) {
            arrow = eng::Sprite::create("img/io_map_hero.png");
            if (!arrow) continue;   // no picture: no arrows
            arrow->setScale(kArrowScale);
            m_arrowLayer->addChild(arrow);
            m_arrows.push_back(arrow);
        }
        arrow->setVisible(true);
        arrow->setPosition(pos);
        arrow->setRotation(rotation);
        arrow->setColor(colour);
        ++k;
    }
    for (; k < m_arrows.size(); ++k) m_arrows[k]->setVisible(false);
}

// ---- touches

void UI_GCar::touchEvent_game(eng::Ref*, eng::ui::TouchPhase type) {
    using eng::ui::TouchPhase;
    if (type == TouchPhase::Ended || type == TouchPhase::Cancelled) {
        m_touching = false;   // a release only clears the joystick: always taken
        return;
    }
    if (!isTouchEnable() || !m_gameArea) return;
    if (type == TouchPhase::Began) {
        m_touching = true;
        steerTo(m_gameArea->touchBeganPos());
    } else if (type == TouchPhase::Moved) {
        steerTo(m_gameArea->touchMovePos());
    }
}

// A touch within 10 units of the centre keeps the hero's angle, as so short a vector gives no
// steady direction. The knob is still drawn 20 to 120 units out. A touch at (203, 154) is 5 away,
// so the angle stays and the knob sits at 20; one at (500, 150) is 300 away, steers to angle 0 and
// puts the knob at (120, 0).
void UI_GCar::steerTo(eng::Vec2 p) {
    if (!m_hero) return;
    const eng::Vec2 d = p - m_stickCentre;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    const float a = l > kStickDead ? G_Tools::getAngle_Hor_R(d) : m_hero->getAngle();
    m_hero->setAngle(a, true);
    const float r = std::min(std::max(l, kKnobMin), kKnobMax);
    m_knobOffset = eng::Vec2(r * std::cos(a), r * std::sin(a));
}

void UI_GCar::touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type) {
    using eng::ui::TouchPhase;
    if (type == TouchPhase::Ended) {
        // The release only stops the sprint: always taken.
        auto* button = dynamic_cast<eng::ui::Button*>(sender);
        if (button && button->getTag() == kFirstButton && m_hero) m_hero->setSprintTime(0);
        return;
    }
    if (type == TouchPhase::Began && isTouchEnable()) G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
}

// ---- run state and the end of the round

bool UI_GCar::checkRunState() {
    G_GameRun* run = G_GameRun::getShared();
    // A reference into the shared run, so assigning s changes the state itself. The exits set it
    // back before leaving, so that the same request is not acted on again at the next update.
    int& s = run->m_runState;
    switch (s) {
        case G_GameRun::RUN_EXIT_ENTRY:
        case G_GameRun::RUN_RESULT_DONE:
            s = G_GameRun::RUN_PLAYING;
            leaveTo(G_RoundScreens::PAGE_PREPARE, 0);
            return false;
        case G_GameRun::RUN_EXIT_MENU:
            s = G_GameRun::RUN_PLAYING;
            leaveTo(G_RoundScreens::PAGE_MENU, 0);
            return false;
        case G_GameRun::RUN_PLAYING:
            // Back in play, the round counts as not yet booked, so that its end can be booked.
            clearBooking();
            return false;
        default:
            return checkBannerEnd();   // 2, 3, 5, 6 and 7, 8, 9
    }
}

void UI_GCar::reviveWorld() {
    if (m_hero) m_hero->doRevive();
}

void UI_GCar::doGameOver(bool won) {
    markBooked();
    G_GameRun* run = G_GameRun::getShared();
    const int t = static_cast<int>(m_world->getTimer().m_elapsed);
    const int score = m_hero ? m_hero->getScore() : 0;
    const int kills = m_hero ? m_hero->getKills() : 0;
    run->m_resultTime = t;
    run->m_resultScore = score;
    run->m_resultStats[G_GameRun::STAT_KILLS] = kills;
    // The car has no statistics sound of its own: it plays the sword's. Without the popup the
    // results count as done.
    showStatistics(MUSIC_EF_SWORD_STATISTIC);

    // The stage is passed one above its index, so index 0 goes in as 1. The kills are set before
    // save(), so that they are saved with the rest of the record.
    G_GDMode* record = recordRound(won, run->m_stageIdx + 1, score, t);
    record->setKills(run->m_modeIdx, kills);
    record->save();
    if (G_GDCar* car = G_GD::getShared()->getCar()) car->m_winStreak = won ? car->m_winStreak + 1 : 0;
    addAchi(ACHI_ROUND_0);
}

// The gold is credited before the coin is made, so a missing layer or coin costs only the
// animation, and the counter need not wait for the flight. A coin 300 across and 400 below its
// target has 500 to go, takes 0.5 s and then removes itself.
void UI_GCar::addFlyGold(eng::Vec2 screenPos, int amount) {
    G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, amount, true);
    if (!m_flyLayer) return;
    G_ObjItem* coin = G_ObjItem::create();
    if (!coin) return;
    coin->setScale(0.5f);
    coin->setPosition(screenPos);
    m_flyLayer->addChild(coin);
    const eng::Vec2 d = m_goldTarget - screenPos;
    const float time = std::sqrt(d.x * d.x + d.y * d.y) / kGoldSpeed;
    coin->runAction(eng::Sequence::create({eng::MoveTo::create(time, m_goldTarget), eng::RemoveSelf::create()}));
}

}  // namespace Y_Arcade
