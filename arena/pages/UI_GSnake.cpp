/*
 * Runs the visible side of a snake round: it wires the scene's widgets, configures and steps the
 * world, and copies hero and world state into texts, boards, map and effects. Each entry goes
 * through a chain of resets in which the game reset comes first, because it sets the hero that
 * later ones read. Each frame refreshes the buttons, then the round, then the boards, so these
 * show the state after the world's step. The run state in G_GameRun links the parts: the round
 * step writes it when time runs out, and checkRunState acts on it in a later frame. Touches leave
 * their result in a few fields that the frame turns into joystick and arrow.
 */
#include "arena/pages/UI_GSnake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/pages/KillEffectNode.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "eng/CallFunc.h"
#include "eng/Label.h"
#include "eng/MoveTo.h"
#include "eng/ProgressTimer.h"
#include "eng/RemoveSelf.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_ModeTable.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "framework/data/VirusData.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/Pop_Chest.h"
#include "frontend/popups/Pop_Rank.h"
#include "frontend/popups/Pop_TeachVirus.h"

namespace Y_Arcade {

namespace {
// Tags by which findWidget and findAs look up the scene's nodes. The time text and the first
// button both carry 200; they stay apart because the text is searched from the root and the button
// from the panel kButtonPanelTag.
constexpr int kGamePanelTag = 50;
constexpr int kMapPanelTag = 100;
constexpr int kGoldPanelTag = 103;
constexpr int kBannerBoxTag = 104;
constexpr int kTimeTag = 200;
constexpr int kStageTag = 201;
constexpr int kInfoTag = 300;
constexpr int kRankBoardTag = 400;
constexpr int kTeamBoardTag = 401;
constexpr int kButtonPanelTag = 500;
constexpr int kSwordButtonsTag = 501;
constexpr int kPauseTag = 600;
constexpr int kFirstButton = 200;
// Must stay kFirstButton + 4, the last index of m_buttons, since the code also reaches this button
// as m_buttons[4].
constexpr int kButtonSkill = 204;


// Half of a 1024 x 576 layout. The kill counter and the virus start animation sit here, and the
// coins for kills start from here.
const eng::Vec2 kScreenCentre(512, 288);

// The hero's timer slot behind buttons 201 to 204.
constexpr int kButtonTimer[UI_GSnake::kButtonCnt] = {-1, G_PlayerSnake::TIMER_SHIELD, G_PlayerSnake::TIMER_DOUBLE,
                                                     G_PlayerSnake::TIMER_MAGNET, G_PlayerSnake::TIMER_SKILL};

// Indexed by team id, like kTeamColours below, so an id has to be checked for 0 to 2 before use,
// as updateShowRank does.
const char* const kTeamNames[3] = {"RED", "YELLOW", "BLUE"};
const eng::Color4B kTeamColours[3] = {{255, 0, 0, 255}, {255, 255, 0, 255}, {0, 0, 255, 255}};

// Accepts a null text, so a widget absent from the scene needs no check at the call. The format
// must take exactly one int; a result longer than 31 characters is cut.
void setText(eng::ui::Text* text, const char* format, int v) {
    if (!text) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    text->setString(buf);
}

// A popup without a shared instance is skipped silently. The index goes straight to setIn;
// showRankBanner uses it to hand over a place.
template <class P>
void openPop(int index) {
    if (P* pop = P::getShared()) pop->setIn(index, true);
}
}  // namespace

// Fails only when the world cannot be created. Most other pieces may be absent: their pointers
// stay null and later code checks them or passes them to helpers that accept null.
bool UI_GSnake::initShow() {
    eng::Node* root = m_root;
    // Game panel, world, arrow, texts, kill counter, virus start, joystick, gold and fly layer.
    m_gamePanel = findAs<eng::ui::Widget>(root, {kGamePanelTag});
    if (m_gamePanel)
        m_gamePanel->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase phase) { touchEvent_game(sender, phase); });
    m_world = G_SnakeGame::create();
    if (!m_world) return false;
    m_world->setListener(this);
    eng::Node* game = m_gamePanel;
    // Draw order inside the game panel: the world at 10, the move arrow and kill counter at 20
    // above it, the flying coins at 100 above those.
    if (game) game->addChild(m_world, 10);
    m_moveArrow = findWidget(game, {101});
    if (m_moveArrow) m_moveArrow->setLocalZOrder(20);
    m_timeText = findAs<eng::ui::Text>(root, {kTimeTag});
    m_stageText = findAs<eng::ui::Text>(root, {kStageTag});
    m_killCounter = G_AniPlayer::create("snake_effect", G_AniPlayer::ANI_ARMATURE);
    if (m_killCounter && game) {
        m_killCounter->setPosition(kScreenCentre);
        game->addChild(m_killCounter, 20);
    }
    // Child of the page itself, not of the game panel. It stays hidden until resetShowGame shows
    // it for a virus stage.
    m_virusStart = G_AniPlayer::create("virus_start", G_AniPlayer::ANI_ARMATURE);
    if (m_virusStart) {
        m_virusStart->setPosition(kScreenCentre);
        m_virusStart->setAction(0, false);
        m_virusStart->setVisible(false);
        addChild(m_virusStart, 20);
    }
    addJoystick(game, m_movePanel, m_movePoint);
    eng::Node* goldPanel = findWidget(root, {kGoldPanelTag});
    m_goldText = findAs<eng::ui::Text>(goldPanel, {300});
    // The end point of each coin's flight in addGoldFly, worked out here from the icon in the gold
    // panel.
    if (eng::Node* icon = findWidget(goldPanel, {597})) m_goldTarget = iconPoint(goldPanel, icon);
    m_flyLayer = eng::Node::create();
    if (game) game->addChild(m_flyLayer, 100);
    m_bannerBox = findWidget(root, {kBannerBoxTag});
    m_infoPanel = findWidget(root, {kInfoTag});
    m_rankBoard = findWidget(root, {kRankBoardTag});
    m_teamBoard = findWidget(root, {kTeamBoardTag});

    // Buttons: boost, three items, skill; pause.
    eng::Sprite* ring = eng::Sprite::create("img/io_item_prog.png");
    showNode(findWidget(root, {kSwordButtonsTag}), false);
    eng::Node* panel = findWidget(root, {kButtonPanelTag});
    showNode(panel, true);
    // The index i means the same in all four button arrays: 0 is the boost, 1 to 3 are the items,
    // 4 is the skill.
    for (int i = 0; i < kButtonCnt; ++i) {
        m_buttons[i] = findAs<eng::ui::Button>(panel, {kFirstButton + i});
        // The callback receives an offset from kFirstButton, and adding the base restores the tag
        // doTouchAction_btn switches on: k = 3 becomes 203, which uses item 2.
        bindButton(m_buttons[i], kFirstButton, [this](int k) { doTouchAction_btn(kFirstButton + k); });
        m_marks[i] = findWidget(m_buttons[i], {100});
        m_counts[i] = findAs<eng::ui::Text>(m_buttons[i], {102});
        // Button 0 has no timer slot (-1 in kButtonTimer) and so gets no ring. The rings of the
        // other four are made from the same sprite.
        if (i >= 1 && ring && m_buttons[i]) {
            m_progress[i] = eng::ProgressTimer::create(ring);
            if (m_progress[i]) {
                m_progress[i]->setKind(eng::ProgressTimer::Kind::Radial);
                m_progress[i]->setReverse(true);
                const eng::Size s = m_buttons[i]->getContentSize();
                m_progress[i]->setPosition(eng::Vec2(s.width / 2, s.height / 2));
                m_buttons[i]->addChild(m_progress[i], 200);
            }
        }
    }
    initPauseButton(root, kPauseTag);

    // Small map.
    eng::Node* map = findWidget(root, {kMapPanelTag});
    for (int i = 0; i < 3; ++i) m_mapFrames[i] = findWidget(map, {101 + i});
    m_mapNode = eng::Node::create();
    if (map) {
        // Same size as the panel and anchored at its origin, so positions the world gives to map
        // marks are panel positions.
        m_mapNode->setContentSize(map->getContentSize());
        m_mapNode->setAnchorPoint(eng::Vec2(0, 0));
        m_mapNode->setPosition(eng::Vec2(0, 0));
        map->addChild(m_mapNode, 1);
    }
    return true;
}

// ---- entry and exit

void UI_GSnake::doEnterStart() {
    G_RoundPage::doEnterStart();
    // Has to run before resetShowRank, which writes the name of the hero that this call fetches.
    resetShowGame();
    resetShowButton();
    resetShowInfo();
    resetShowRank();
    resetShowMap();
    G_Music::getShared()->play_BG(G_ModeTable::track(G_GameRun::getShared()->m_modeIdx), true);
    SMS_Charge::sms_playAds_native(true);
}

// The teaching popup comes at each virus entry as long as the stored best stage is 0 or less.
// Without a mode record nothing opens.
void UI_GSnake::doEnterEnd() {
    G_RoundPage::doEnterEnd();
    if (G_GameRun::getShared()->m_modeIdx != ModeData::MODE_SNAKE_VIRUS) return;
    G_GDMode* record = G_GD::getShared()->getMode();
    if (record && record->getValue(ModeData::MODE_SNAKE_VIRUS, G_GDMode::VALUE_STAGE_BEST) <= 0) openPop<Pop_TeachVirus>(0);
}

// Sets up the world first and the display afterwards. Unless the virus mode changes them, a round
// has a square world of side 3072, 12 snakes and 512 pellets.
void UI_GSnake::resetShowGame() {
    G_GameRun* run = G_GameRun::getShared();
    const int mode = run->m_modeIdx;
    const int stage = run->m_stageIdx;
    float side = 3072;
    int snakes = 12, pellets = 512;
    if (mode == ModeData::MODE_SNAKE_VIRUS) {
        G_GC* gc = G_GC::getShared();
        const int rows = gc->getCnt(G_GC::CFG_VIRUS_SNAKE);
        if (rows > 0) {
            // The stage is clamped to the table, so with 10 rows stage 12 uses row 9 and a
            // negative stage uses row 0. The table counts rivals, so the hero is added: 5 rivals
            // make 6 snakes.
            const auto* row = static_cast<const VirusData*>(gc->get(G_GC::CFG_VIRUS_SNAKE, std::min(std::max(stage, 0), rows - 1)));
            if (row) snakes = row->rivalCount + 1;
        }
        // The first stage is small and rich: a third of the side is a ninth of the area, while the
        // pellets fall only from 512 to 150, about 2.6 times as many for the same area.
        if (stage == 0) {
            side = 1024;
            pellets = 150;
        }
    }
    // Size, view position and background are set before reset fills the world, and the hero is
    // fetched after it, so m_hero belongs to the new round.
    m_world->setWorldSize(eng::Size(side, side));
    m_world->setShowPosition(side / 2, side / 2);
    m_world->resetBg(run->m_bgIdx);
    m_world->reset(snakes, pellets);
    m_hero = m_world->getPlayer(0);

    setTime(m_timeText, timeLimit(mode));
    const bool virus = mode == ModeData::MODE_SNAKE_VIRUS;
    showNode(m_stageText, virus);
    showNode(m_virusStart, virus);
    if (virus) {
        if (m_virusStart) m_virusStart->setAction(0, false);
        setText(m_stageText, "%d", stage + 1);
    }
    showNode(m_killCounter, false);
    // Must match a new hero's 0 kills. A left-over 3 would count as a change, and updateShowKills
    // would play the counter on the first frame.
    m_killsShown = 0;
    // Dropping coins in mid-flight loses no gold, because addGoldFly adds the money before it
    // draws anything.
    if (m_flyLayer) m_flyLayer->removeAllChildren();
    if (m_bannerBox) m_bannerBox->removeAllChildren();   // banners of the last visit do not come back
    showNode(m_moveArrow, false);
    m_touchStart = eng::Vec2(0, 0);
    m_touching = false;
    m_arrowOffset = eng::Vec2(0, 0);
    if (m_gamePanel) m_gamePanel->setEnabled(true);   // a release lost with the last round cannot keep it dead
    showNode(m_movePanel, false);
    showNode(m_movePoint, false);
    // The skill button shows for two boss heads only; without a hero the head is -1 and it stays
    // hidden. Its visibility also decides in updateShowButton whether its ring may show.
    const int head = m_hero ? m_hero->getHead() : -1;
    const bool boss = head == G_ObjSnake::HEAD_BOSS_EAGLE || head == G_ObjSnake::HEAD_BOSS_BLAST;
    showNode(m_buttons[4], boss);
    showNode(m_progress[4], boss);
    // Differs from any balance of 0 or more, so the first frame writes the gold text even if the
    // amount has not changed since the last visit.
    m_lastGold = -1;
}

void UI_GSnake::resetShowButton() {
    for (int i = 0; i < kButtonCnt; ++i) {
        // The mark of button 0 also serves as the memory of whether the boost was held last frame,
        // so clearing it lets the next press sound again.
        showNode(m_marks[i], false);
        showNode(m_progress[i], false);
    }
}

void UI_GSnake::resetShowInfo() {
    const ModeData* row = modeRow(G_GameRun::getShared()->m_modeIdx);
    if (auto* hud = findAs<eng::ui::Text>(m_infoPanel, {300})) hud->setString(row ? row->hudText : "");
}

void UI_GSnake::resetShowRank() {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    // The virus mode shows neither board, the three-team mode the team board, and the remaining
    // modes the rank board.
    const bool rank = mode != ModeData::MODE_SNAKE_VIRUS && mode != ModeData::MODE_SNAKE_TEAM;
    showNode(m_rankBoard, rank);
    showNode(m_teamBoard, mode == ModeData::MODE_SNAKE_TEAM);
    if (rank) {
        if (auto* name = findAs<eng::ui::Text>(m_rankBoard, {402})) name->setString(m_hero ? m_hero->getNameStr() : "");
        // No real place is -1, so the first updateShowRank after this loads the place picture or
        // number afresh.
        m_rankShown = -1;
    }
}

void UI_GSnake::resetShowMap() {
    const bool virus = G_GameRun::getShared()->m_modeIdx == ModeData::MODE_SNAKE_VIRUS;
    showNode(m_mapFrames[0], !virus);
    showNode(m_mapFrames[1], virus);
    showNode(m_mapFrames[2], virus);
    // The inner frame starts as large as the outer one; updateShowMap then fits it to the safe
    // area.
    if (virus && m_mapFrames[1] && m_mapFrames[2]) m_mapFrames[2]->setContentSize(m_mapFrames[1]->getContentSize());
    showNode(m_mapNode, true);
}

// ---- the frame

void UI_GSnake::update(float dt) {
    // Runs before the world's step, so a boost requested here already counts for the same frame.
    updateShowButton();
    if (!G_UIMgr::getShared()->hasPop()) updateShowGame(dt);
    updateShowInfo();
    updateShowRank();
    updateShowMap();
}

void UI_GSnake::updateShowButton() {
    if (!m_hero) return;
    G_GDBase* base = G_GD::getShared()->getBase();
    if (m_buttons[0] && m_marks[0]) {
        // The mark still holds last frame's state, so the sound plays once when a press begins and
        // not on each frame of holding.
        const bool held = m_buttons[0]->isHighlighted();
        if (held && !m_marks[0]->isVisible()) G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_SPEED, false);
        m_marks[0]->setVisible(held);
    }
    for (int i = 1; i < kButtonCnt; ++i) {
        const G_Timer* timer = m_hero->getTimer(kButtonTimer[i]);
        // Button i stands for item i - 1, so 201 shows the stock of item 0. The skill button has
        // no stock and gets 0, as do the others when no base data exists.
        const int count = i < kButtonCnt - 1 && base ? base->getItem(i - 1) : 0;
        setText(m_counts[i], "%d", count);
        const bool running = !timer->isOver();
        showNode(m_marks[i], running);
        const float percent = 100.0f * timer->getRemaining_rate();
        if (m_progress[i]) {
            // The skill ring also needs its button to be visible, since the timer runs regardless
            // of whether this hero has the button.
            m_progress[i]->setVisible(running && (i < kButtonCnt - 1 || (m_buttons[i] && m_buttons[i]->isVisible())));
            m_progress[i]->setPercentage(percent);
        }
        // A button stays disabled while its timer has time left, so an effect cannot be started
        // again from the button before it ends. A remaining rate of 0.25 gives a ring of 25
        // percent and a disabled button.
        if (m_buttons[i]) m_buttons[i]->setEnabled(percent <= 0);
    }
    // The boost costs score: it runs only while the round runs, never under a popup.
    if (m_marks[0] && m_marks[0]->isVisible() && !G_UIMgr::getShared()->hasPop()) m_hero->doBlust();
}

void UI_GSnake::updateShowGame(float dt) {
    // A true result freezes the round: clock, world, gold and arrow all keep their state for this
    // frame.
    if (checkRunState()) return;
    G_GameRun* run = G_GameRun::getShared();
    const int limit = timeLimit(run->m_modeIdx);
    const int t = static_cast<int>(m_world->getRoundClock().m_elapsed);
    int shown = t;
    // With a limit the clock counts down in whole seconds, without one it counts up. A limit of
    // 180 and 61.7 seconds elapsed show 119. At 180 it shows 0 and sets the run state, which
    // checkRunState picks up on the next frame; the world still takes this step.
    if (limit >= 1) {
        shown = limit - t;
        if (shown < 1) {
            shown = 0;
            run->m_runState = G_GameRun::RUN_TIME_UP;
        }
    }
    setTime(m_timeText, shown);
    m_world->update(dt);
    if (G_GDBase* base = G_GD::getShared()->getBase()) {
        const int gold = base->getMoney(G_GDBase::MONEY_GOLD);
        // The text is rewritten only on a change, whatever caused it, so gold added elsewhere
        // appears here too.
        if (gold != m_lastGold) {
            m_lastGold = gold;
            setText(m_goldText, "%d", gold);
        }
    }
    updateShowKills();
    if (m_virusStart && m_virusStart->isVisible() && m_virusStart->isActionOver()) m_virusStart->setVisible(false);
    updateShowArrow();
}

void UI_GSnake::updateShowKills() {
    if (!m_hero) return;
    const int k = m_hero->getKills();
    if (k == m_killsShown) return;
    // Pays for each kill since the last frame: from 2 shown to 4 now, two coins fly, each worth
    // the snake level. A count that falls pays nothing but still refreshes the counter.
    if (k > m_killsShown) {
        G_GDSnake* snake = G_GD::getShared()->getSnake();
        const int level = snake ? snake->m_level : 0;
        for (int i = m_killsShown; i < k; ++i) addGoldFly(kScreenCentre, level);
    }
    m_killsShown = k;
    if (!m_killCounter) return;
    m_killCounter->setVisible(true);
    if (auto* arm = dynamic_cast<eng::arm::Armature*>(m_killCounter->getDisplay())) {
        char name[16];
        // Bones score1 to score3 hold units, tens and hundreds; places above the number's first
        // digit get display 10. So 42 sets 2, 4, 10, and 105 sets 5, 0, 1. The units always get a
        // digit, and from 1000 on only the last three digits show.
        for (int d = 1, div = 1; d <= 3; ++d, div *= 10) {
            std::snprintf(name, sizeof name, "score%d", d);
            if (eng::arm::Bone* bone = arm->bone(name)) bone->changeDisplay(k >= div || d == 1 ? (k / div) % 10 : 10, true);
        }
    }
    m_killCounter->setAction(5, false);
}

void UI_GSnake::updateShowArrow() {
    if (!m_moveArrow) return;
    if (m_touching && m_hero) {
        m_moveArrow->setVisible(true);
        const int o = m_moveArrow->getOpacity();
        // Fades in by 20 a frame, whatever dt is: from 0 it passes 20 to 240 and then jumps to
        // 255, which keeps the sum within a byte.
        m_moveArrow->setOpacity(o >= 235 ? 255 : o + 20);
        m_moveArrow->setPosition(m_hero->getHeadPos_show() + m_world->getWorldPos_world() + m_arrowOffset);
        // Turns radians into the picture's degrees: heading right (0) gives 90 and heading up
        // (half pi) gives 0. The rotation follows the snake's current angle, while m_arrowOffset
        // follows the angle it was told to take.
        m_moveArrow->setRotation(90.0f - m_hero->getAngle() * G_ObjSnake::kRadToDeg);
        if (m_movePanel) {
            m_movePanel->setVisible(true);
            m_movePanel->setPosition(m_touchStart);
        }
        if (m_movePoint) {
            m_movePoint->setVisible(true);
            m_movePoint->setPosition(m_touchStart + m_arrowOffset);
        }
        return;
    }
    // Raising the value to at least 20 before subtracting keeps it from going below 0 and
    // wrapping: 255 falls to 15 in twelve frames, then to 0, where the arrow is hidden.
    const int o = std::max<int>(m_moveArrow->getOpacity(), 20) - 20;
    m_moveArrow->setOpacity(static_cast<uint8_t>(o));
    if (o == 0) m_moveArrow->setVisible(false);
    showNode(m_movePanel, false);
    showNode(m_movePoint, false);
}

// ---- run states and the end of the round

bool UI_GSnake::checkRunState() {
    G_GameRun* run = G_GameRun::getShared();
    // A reference, so the assignments below change the shared state. The leaving cases set it to
    // playing before they call leave, so the same request is not carried out again next frame.
    int& s = run->m_runState;
    switch (s) {
        case G_GameRun::RUN_EXIT_ENTRY:
        case G_GameRun::RUN_RESULT_DONE:
            s = G_GameRun::RUN_PLAYING;
            clearBooking();
            leave(false);
            return false;
        case G_GameRun::RUN_EXIT_MENU:
            s = G_GameRun::RUN_PLAYING;
            clearBooking();
            leave(true);
            return false;
        case G_GameRun::RUN_PLAYING:
            clearBooking();
            return false;
        default:
            return checkBannerEnd();   // 2, 3, 5, 6 and 7, 8, 9
    }
}

// The hero's place in the single-player modes; after a won round of three teams, the team's.
void UI_GSnake::showRankBanner(bool won) {
    // Places count from 0 and become the popup's index. The virus mode and a lost team round open
    // nothing.
    const int mode = G_GameRun::getShared()->m_modeIdx;
    if (!m_hero) return;
    if (mode == ModeData::MODE_SNAKE || mode == ModeData::MODE_SNAKE_BOSS1 || mode == ModeData::MODE_SNAKE_BOSS2)
        openPop<Pop_Rank>(m_world->getRank_player(m_hero->getId()));
    else if (won && mode == ModeData::MODE_SNAKE_TEAM)
        openPop<Pop_Rank>(m_world->getRank_team(m_hero->getTeam()));
}

void UI_GSnake::reviveWorld() {
    if (m_hero) m_hero->doRevive();
}

// The virus stages are entered from the level selection (its virus list), the others from the
// pre-game page: the mode table's screen to leave to.
void UI_GSnake::leave(bool toMenu) {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    if (toMenu)
        leaveTo(G_RoundScreens::PAGE_MENU, 0);
    else
        leaveTo(G_ModeTable::leaveTo(mode), G_ModeTable::leaveIndex(mode));
}

// Books the round. The results stand in G_GameRun before the statistics open, then the mode
// record, achievements and event tasks follow. A null hero books zeros.
void UI_GSnake::doGameOver(bool won) {
    markBooked();
    G_GameRun* run = G_GameRun::getShared();
    const int mode = run->m_modeIdx;
    G_PlayerSnake* hero = m_hero;
    const int kills = hero ? hero->getKills() : 0;
    const int viruses = hero ? hero->getVirusCount() : 0;
    // The virus mode takes the hero's round total, the others the score. Both are divided by 200
    // below, as updateShowInfo does, so the booked number matches the display: 5000 becomes 25.
    const int score = !hero ? 0 : mode == ModeData::MODE_SNAKE_VIRUS ? hero->getRoundTotal() : hero->getScore();
    const int stage = m_world->getStage();
    run->m_resultTime = static_cast<int>(m_world->getRoundClock().m_elapsed);
    run->m_resultScore = score / 200;
    run->m_resultStage = stage;
    run->m_resultStats[G_GameRun::STAT_KILLS] = kills;
    run->m_resultStats[G_GameRun::STAT_FOODS] = hero ? hero->getFoodsEaten() : 0;
    run->m_resultStats[G_GameRun::STAT_VIRUSES] = viruses;
    showStatistics(MUSIC_EF_SNAKE_STATISTIC);   // without the popup the results count as done

    // The record keeps modes 0-15: the three-team mode changes nothing.
    G_GDMode* record = recordRound(won, stage + 1, score / 200, run->m_resultTime);
    record->setKills(mode, kills);
    record->save();
    // Needs more than a won round: the hero's own team must also stand in first place, which is 0.
    const bool teamWon = won && mode == ModeData::MODE_SNAKE_TEAM && hero && m_world->getRank_team(hero->getTeam()) == 0;
    if (teamWon) addAchi(ACHI_TEAMBOSS_0);
    addAchi(ACHI_ROUND_0);
    // Mode decides the task. The nokill task counts a won round without kills in which the hero
    // did not come first. MODE_SNAKE_BOSS2 has no branch because addKillEffect counts its boss
    // kills as they happen.
    if (G_GDEvent* event = G_GD::getShared()->getEvent()) {
        if (mode == ModeData::MODE_SNAKE) {
            event->setValueMax(EVENT_SNAKE_SCORE, score / 200, true);
        } else if (mode == ModeData::MODE_SNAKE_VIRUS) {
            event->addValue(EVENT_VIRUS, viruses, true);
        } else if (mode == ModeData::MODE_SNAKE_BOSS1) {
            if (won && kills <= 0 && hero && m_world->getRank_player(hero->getId()) != 0)
                event->addValue(EVENT_SNAKE_NOKILL, 1, true);
        } else if (mode == ModeData::MODE_SNAKE_TEAM) {
            if (teamWon) event->addValue(EVENT_TEAMBOSS, 1, true);
        }
    }
}

// ---- gold, items, joystick, buttons

void UI_GSnake::addGoldFly(eng::Vec2 from, int gold) {
    // The gold is added first, so a picture that fails to load or a missing layer costs the player
    // nothing.
    if (G_GDBase* base = G_GD::getShared()->getBase()) base->addMoney(G_GDBase::MONEY_GOLD, gold, true);
    eng::Sprite* coin = eng::Sprite::create("img/pair/award_gold.png");
    if (!coin || !m_flyLayer) return;
    coin->setPosition(from);
    coin->setScale(0.5f);
    m_flyLayer->addChild(coin);
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%d", gold);
    if (eng::Label* label = eng::Label::createTTF(buf, "word/handel_gothic_d.ttf", 54)) {
        // The amount hangs on the coin, 3 units to the right of its edge, and therefore moves and
        // scales with it.
        const eng::Size s = coin->getContentSize();
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(eng::Vec2(s.width + 3, s.height / 2));
        label->setTextColor(eng::Color4B(255, 255, 0, 255));
        coin->addChild(label);
    }
    // Flight of 1.3 seconds: up 60 while growing slightly in 0.5, up to 100 and back to half size
    // in 0.3, then without the amount to the gold icon in 0.5, where the coin removes itself.
    coin->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(0.5, from + eng::Vec2(0, 60)), eng::ScaleTo::create(0.5, 0.55f)}),
         eng::Spawn::create({eng::MoveTo::create(0.3, from + eng::Vec2(0, 100)), eng::ScaleTo::create(0.3, 0.5f)}),
         eng::CallFunc::create([coin] { coin->removeAllChildren(); }), eng::MoveTo::create(0.5, m_goldTarget),
         eng::RemoveSelf::create()}));
}

// Taking one from the stock is also the test for having one: if addItem refuses, the shop opens,
// provided the caller asked for it.
void UI_GSnake::doUseItem(int item, bool shopIfNone) {
    G_GDBase* base = G_GD::getShared()->getBase();
    if (!base || !m_hero) return;
    if (base->addItem(item, -1, true)) {
        static constexpr int kSlot[3] = {G_PlayerSnake::TIMER_SHIELD, G_PlayerSnake::TIMER_DOUBLE, G_PlayerSnake::TIMER_MAGNET};
        static constexpr float kTime[3] = {10.0f, 20.0f, 20.0f};
        static constexpr int kEffect[3] = {MUSIC_EF_SNAKE_SHIELD, MUSIC_EF_SNAKE_GROWTH, MUSIC_EF_SNAKE_MAGNET};
        if (item < 0 || item > 2) return;
        G_Timer* timer = m_hero->getTimer(kSlot[item]);
        // Restarts the timer at full length, so leftover time is not added on: item 0 runs 10
        // seconds, items 1 and 2 run 20.
        timer->m_elapsed = 0;
        timer->m_duration = kTime[item];
        G_Music::getShared()->play_EF(kEffect[item], false);
    } else if (shopIfNone) {
        if (G_UINode* shop = PopRoles::get(PopRoles::POP_SHOP)) shop->setIn(1, true);
    }
}

void UI_GSnake::setMoveArrow(eng::Vec2 p) {
    if (!m_hero) return;
    const eng::Vec2 d = p - m_touchStart;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    float heading = m_hero->getAngle();
    // Drags of 10 or less keep the current heading, so a resting or slightly shaking finger does
    // not turn the snake.
    if (len > 10) heading = std::atan2(d.y, d.x);
    m_hero->setAngle(heading, true);
    // Read back from the hero, so the arrow shows the target the hero holds and not the raw finger
    // direction.
    heading = m_hero->getTargetAngle();
    // Keeps the arrow clear of the head and within reach: with a head height of 30, a drag of 5
    // gives 50, one of 60 gives 90 and one of 300 gives 130.
    const float r = std::min(std::max(len, 20.0f), 100.0f) + m_hero->getHeadHeight();
    m_arrowOffset = eng::Vec2(r * std::cos(heading), r * std::sin(heading));
}

void UI_GSnake::touchEvent_game(eng::Ref*, eng::ui::TouchPhase phase) {
    if (!m_gamePanel) return;
    switch (phase) {
        case eng::ui::TouchPhase::Began:
            if (!isTouchEnable()) return;
            m_touching = true;
            m_touchStart = m_gamePanel->touchBeganPos();
            m_arrowOffset = eng::Vec2(0, 0);
            // Called with the start point itself, so the drag is 0 and the arrow appears at its
            // shortest distance along the current heading.
            setMoveArrow(m_touchStart);
            // Keeps a second finger from starting a new joystick during a drag. The release
            // enables the panel again, and resetShowGame does so for a release that never came.
            m_gamePanel->setEnabled(false);
            break;
        case eng::ui::TouchPhase::Moved:
            if (!isTouchEnable()) return;
            setMoveArrow(m_gamePanel->touchMovePos());
            break;
        default:   // a release only clears the joystick: taken whatever the page's state
            m_touching = false;
            m_gamePanel->setEnabled(true);
            break;
    }
}

void UI_GSnake::doTouchAction_btn(int tag) {
    // Tag 200 falls through to the default because the boost works by holding: updateShowButton
    // polls its highlight instead.
    switch (tag) {
        case 201:
        case 202:
        case 203:
            doUseItem(tag - 201, true);
            break;
        case kButtonSkill:
            if (m_hero) m_world->doUseSkill(m_hero, 5);
            break;
        default:
            break;
    }
}

// ---- info, boards, map

void UI_GSnake::updateShowInfo() {
    if (!m_hero) return;
    const int mode = G_GameRun::getShared()->m_modeIdx;
    // Modes not listed below show 0 in both places.
    int len = 0, second = 0;
    if (mode == ModeData::MODE_SNAKE_VIRUS) {
        len = m_hero->getRoundTotal() / 200;
        second = m_world->getVirusVal_all();
    } else if (mode == ModeData::MODE_SNAKE || mode == ModeData::MODE_SNAKE_BOSS1 || mode == ModeData::MODE_SNAKE_BOSS2 ||
               mode == ModeData::MODE_SNAKE_TEAM) {
        len = m_hero->getScore() / 200;
        second = m_hero->getKills();
    }
    setText(findAs<eng::ui::Text>(m_infoPanel, {201}), "%d", len);
    setText(findAs<eng::ui::Text>(m_infoPanel, {301}), "%d", second);
}

void UI_GSnake::updateShowRank() {
    if (!m_hero) return;
    if (m_rankBoard && m_rankBoard->isVisible()) {
        for (int i = 0; i < 5; ++i) {
            G_PlayerSnake* p = m_world->getRankPlayer_player(i);
            if (auto* name = findAs<eng::ui::Text>(m_rankBoard, {300 + i})) name->setString(p ? p->getNameStr() : "");
            setText(findAs<eng::ui::Text>(m_rankBoard, {500 + i}), "%d", p ? p->getScore() / 200 : 0);
        }
        // The hero is player 0, so this is the hero's own place, counted from 0.
        const int c = m_world->getRank_player(0);
        if (c != m_rankShown) {
            m_rankShown = c;
            eng::Node* image = findWidget(m_rankBoard, {400});
            auto* text = findAs<eng::ui::Text>(m_rankBoard, {401});
            // The first three places are pictures, the rest numbers: place 0 loads rank_1.png,
            // place 3 shows the text 4. Doing this only on a change avoids loading a picture each
            // frame.
            if (c > 2) {
                setText(text, "%d", c + 1);
                showNode(image, false);
                showNode(text, true);
            } else {
                const std::string file = "img/rank_" + std::to_string(c + 1) + ".png";
                if (auto* view = dynamic_cast<eng::ui::ImageView*>(image))
                    view->loadTexture(file);
                else if (auto* sprite = dynamic_cast<eng::Sprite*>(image))
                    sprite->initWithFile(file);
                showNode(image, true);
                showNode(text, false);
            }
        }
        setText(findAs<eng::ui::Text>(m_rankBoard, {403}), "%d", m_hero->getScore() / 200);
    }
    if (m_teamBoard && m_teamBoard->isVisible()) {
        const std::vector<G_SnakeGame::RankInfo>& teams = m_world->getRankTeams();
        // k is the place and picks the row, while the id found there picks name and colour, so a
        // team keeps its colour when it changes rows.
        for (int k = 0; k < 3 && k < static_cast<int>(teams.size()); ++k) {
            const int id = teams[k].id;
            if (id < 0 || id > 2) continue;
            if (auto* name = findAs<eng::ui::Text>(m_teamBoard, {300 + k})) {
                name->setString(kTeamNames[id]);
                name->setTextColor(kTeamColours[id]);
            }
            if (auto* value = findAs<eng::ui::Text>(m_teamBoard, {400 + k})) {
                setText(value, "%d", teams[k].value);
                value->setTextColor(kTeamColours[id]);
            }
        }
        const int team = m_hero->getTeam();
        int value = 0;
        // The hero's own line is looked up by team id and stays 0 if the list does not hold that
        // team.
        for (const auto& t : teams)
            if (t.id == team) value = t.value;
        if (team >= 0 && team <= 2) {
            if (auto* name = findAs<eng::ui::Text>(m_teamBoard, {500})) {
                name->setString(kTeamNames[team]);
                name->setTextColor(kTeamColours[team]);
            }
            if (auto* v = findAs<eng::ui::Text>(m_teamBoard, {501})) {
                setText(v, "%d", value);
                v->setTextColor(kTeamColours[team]);
            }
        }
    }
}

void UI_GSnake::updateShowMap() {
    if (!m_mapNode || !m_mapNode->isVisible()) return;
    m_world->updateSmallMap(m_mapNode);
    if (G_GameRun::getShared()->m_modeIdx != ModeData::MODE_SNAKE_VIRUS || !m_mapFrames[1] || !m_mapFrames[2]) return;
    const float w = m_mapFrames[1]->getContentSize().width;
    const float worldW = m_world->getContentSize().width;
    if (worldW <= 0) return;
    const eng::Rect& safe = m_world->getSafeArea();
    // One factor, map width over world width, scales both sides, which fits the square world. With
    // a map 200 wide and a world of 3072, a safe area of 1536 gives 100.
    m_mapFrames[2]->setContentSize(eng::Size(safe.size.width * w / worldW, w * safe.size.height / worldW));
}

// ---- the world's listener

void UI_GSnake::addKillEffect(G_PlayerSnake* killer, G_PlayerSnake* victim) {
    if (!killer || !victim) return;
    if (KillEffectNode* banner = KillEffectNode::create()) {
        banner->set(killer, victim);
        if (m_bannerBox) m_bannerBox->addChild(banner);
    }
    // Kills 1 to 5 need their sound ids to be consecutive, so 3 gives KILL1 + 2. After that 10, 15
    // and 20 have their own, and from 25 on each fifth kill repeats one; counts between are
    // silent.
    const int k = killer->getKills();
    int effect = -1;
    if (k >= 1 && k <= 5)
        effect = MUSIC_EF_SNAKE_KILL1 + k - 1;
    else if (k == 10)
        effect = MUSIC_EF_SNAKE_KILL10;
    else if (k == 15)
        effect = MUSIC_EF_SNAKE_KILL15;
    else if (k == 20)
        effect = MUSIC_EF_SNAKE_KILL20;
    else if (k >= 25 && k % 5 == 0)
        effect = MUSIC_EF_SNAKE_KILL25;
    if (effect >= 0) G_Music::getShared()->play_EF(effect, false);
    const int head = victim->getHead();
    // The banner and sounds above serve any killer, but the achievement and task count only when
    // the hero brings down one of the three boss heads in this mode.
    if (killer == m_hero && G_GameRun::getShared()->m_modeIdx == ModeData::MODE_SNAKE_BOSS2 &&
        (head == G_ObjSnake::HEAD_BOSS_DRAGON || head == G_ObjSnake::HEAD_BOSS_EAGLE || head == G_ObjSnake::HEAD_BOSS_BLAST)) {
        addAchi(ACHI_TEAMBOSS_0);
        if (G_GDEvent* event = G_GD::getShared()->getEvent()) event->addValue(EVENT_TEAMBOSS, 1, true);
    }
}

void UI_GSnake::openChestPop() { openPop<Pop_Chest>(0); }

}  // namespace Y_Arcade
