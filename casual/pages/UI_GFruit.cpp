/*
 * Plays a round of fruit cutting by joining a world object to the widgets around it. Entry picks
 * the mode and builds the world first, because the button and info resets read both. Each frame
 * then refreshes the item buttons, advances the world unless a popup shows, and copies the world's
 * numbers into the widgets. The run state in G_GameRun links the parts: the world, the life marks
 * and the popups write it, and the next unblocked frame acts on it before the world moves again. A
 * finished round is booked once, and a later exit state leaves the page.
 */
#include "casual/pages/UI_GFruit.h"

#include <cstdio>

#include "casual/fruit/G_FruitGame_Grid.h"
#include "casual/fruit/G_FruitGame_Throw.h"
#include "eng/Hide.h"
#include "eng/MoveTo.h"
#include "eng/ProgressTimer.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "framework/G_ModeTable.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopRoles.h"

namespace Y_Arcade {

namespace {

// Indexed by slot, which is the item number minus kFirstItem, so item 3 runs 20 s, item 4 runs 10
// s and item 5 runs 5 s.
constexpr float kItemSeconds[UI_GFruit::kItemCnt] = {20.0f, 10.0f, 5.0f};
// The double-score panel waits 150 units above its shown place (726 against 576) and slides
// straight down, since x is the same in both.
const eng::Vec2 kX2Out{90, 726};
const eng::Vec2 kX2In{90, 576};
constexpr float kX2Move = 0.2f;

void playMark(eng::arm::Armature* mark, int action) {
    if (mark && mark->animation()) mark->animation()->playByIndex(action);
}

// Gates the step of a life mark from state 1 to 2 in updateShowInfo. Answering true for a missing
// mark lets the last one still lead to the revive offer.
bool markDone(eng::arm::Armature* mark) {
    // A mark without its figure has nothing to play: struck at once.
    return !mark || !mark->animation() || mark->animation()->isComplete();
}

void setText(eng::ui::Text* t, const char* s) {
    if (t) t->setString(s);
}
void setText(eng::ui::TextAtlas* t, const char* s) {
    if (t) t->setString(s);
}

}  // namespace

bool UI_GFruit::initShow() {
    m_bgHolder = findWidget(m_root, {100});
    m_gamePanel = findAs<eng::ui::Widget>(m_root, {200});
    if (m_gamePanel) {
        // The phase travels as an int because that is what touchEvent_game takes; it is cast back
        // to TouchPhase there.
        m_gamePanel->setTouchListener([this](eng::Ref*, eng::ui::TouchPhase phase) { touchEvent_game(int(phase)); });
    }
    eng::Node* info = findWidget(m_root, {300});
    m_scorePanel = findWidget(info, {100});
    m_scoreText = findAs<eng::ui::Text>(m_scorePanel, {200});
    m_scorePanelLv = findWidget(info, {102});
    m_scoreTextLv = findAs<eng::ui::Text>(m_scorePanelLv, {200});
    m_x2Show = findWidget(info, {101});
    m_x2Number = findAs<eng::ui::TextAtlas>(m_x2Show, {100});
    m_markPanel = findWidget(info, {200});
    for (int i = 0; i < kMarkCnt; ++i) m_marks[i] = findAs<eng::arm::Armature>(m_markPanel, {100 + i});
    m_timePanel = findWidget(info, {201});
    m_timeText = findAs<eng::ui::TextAtlas>(m_timePanel, {100});
    m_openPanel = findWidget(info, {202});
    m_openText = findAs<eng::ui::TextAtlas>(m_openPanel, {100});

    eng::Node* bar = findWidget(info, {300});
    // Button i stands for item kFirstItem + i. The true lets a press without stock open the shop.
    bindButtons(bar, 100, kItemCnt, m_itemBtn, [this](int i) { doUseItem(kFirstItem + i, true); });
    for (int i = 0; i < kItemCnt; ++i) {
        eng::ui::Button* btn = m_itemBtn[i];
        if (!btn) continue;
        m_itemOn[i] = findWidget(btn, {100});
        m_itemCount[i] = findAs<eng::ui::Text>(btn, {300});
        eng::Sprite* face = eng::Sprite::create("img/io_item_prog.png");
        m_itemProg[i] = face ? eng::ProgressTimer::create(face) : nullptr;
        // The ring is a child of the button, so its position is the button's centre in the
        // button's own coordinates. updateShowButton sets its percentage and hides it when the
        // item is not running.
        if (m_itemProg[i]) {
            m_itemProg[i]->setKind(eng::ProgressTimer::Kind::Radial);
            m_itemProg[i]->setReverse(true);
            m_itemProg[i]->setPosition(eng::Vec2{btn->getContentSize().width / 2, btn->getContentSize().height / 2});
            btn->addChild(m_itemProg[i], 1, 400);
        }
    }
    initPauseButton(info, 400);
    return true;
}

// resetShowGame must run before the other two resets: they choose what to show by m_mode, and
// resetShowInfo ends by reading the new world.
void UI_GFruit::doEnterStart() {
    G_RoundPage::doEnterStart();
    resetShowGame();
    resetShowButton();
    resetShowInfo();
    G_Music::getShared()->play_BG(MUSIC_BG_FRUIT, true);
}

// With a popup up, neither the world nor the run state check runs, so a state written meanwhile
// waits until the popup has gone. The info comes last so that it shows the score of this frame's
// world update.
void UI_GFruit::update(float dt) {
    updateShowButton();
    G_UIMgr* mgr = G_UIMgr::peekShared();
    if (!mgr || !mgr->hasPop()) updateShowGame(dt);
    updateShowInfo();
}

void UI_GFruit::resetShowGame() {
    G_GameRun* run = G_GameRun::getShared();
    m_mode = run->m_modeIdx;
    m_touchLive = false;
    setBackground(m_bgHolder, "bg_fruit_");
    // m_world points to a child of the panel, so it is cleared together with the removal and does
    // not outlive the old world.
    if (m_world) {
        m_world->removeFromParent();
        m_world = nullptr;
    }
    G_FruitGame* world = nullptr;
    if (m_mode == ModeData::MODE_FRUIT_GRID)
        world = G_FruitGame_Grid::create();
    else
        world = G_FruitGame_Throw::create();
    // Without a panel or a world m_world stays null. The frame update, touches and item use all
    // test for that and do nothing.
    if (world && m_gamePanel) {
        world->setPosition(eng::Vec2{0, 0});
        m_gamePanel->addChild(world);
        m_world = world;
        m_world->reset();
        m_world->setPlayTime((m_mode == ModeData::MODE_FRUIT_TIME || m_mode == ModeData::MODE_FRUIT_CLIMB) ? 60 : -1);
    }
    // The level's target score; a level without its row has none.
    m_target = -1;
    // The index is checked against the table size before the row is read. When m_target stays -1,
    // the win test in updateShowGame is skipped and the score text shows 0 as the target.
    if (m_mode == ModeData::MODE_FRUIT_LEVEL) {
        G_GC* gc = G_GC::getShared();
        if (run->m_stageIdx >= 0 && run->m_stageIdx < gc->getCnt(G_GC::CFG_FRUIT_LV)) {
            if (auto* row = static_cast<FruitLvData*>(gc->get(G_GC::CFG_FRUIT_LV, run->m_stageIdx)))
                m_target = row->targetScore;
        }
    }
}

// The third item is not offered in grid mode. A shown count of -1 makes the next updateShowButton
// write the number again.
void UI_GFruit::resetShowButton() {
    for (int i = 0; i < kItemCnt; ++i) {
        showNode(m_itemBtn[i], !(i == 2 && m_mode == ModeData::MODE_FRUIT_GRID));
        showNode(m_itemOn[i], false);
        showNode(m_itemProg[i], false);
        m_shownCount[i] = -1;
    }
}

void UI_GFruit::resetShowInfo() {
    showNode(m_timePanel, m_mode == ModeData::MODE_FRUIT_TIME || m_mode == ModeData::MODE_FRUIT_CLIMB);
    showNode(m_openPanel, m_mode == ModeData::MODE_FRUIT_GRID);
    showNode(m_markPanel, m_mode == ModeData::MODE_FRUIT_LEVEL);
    showNode(m_scorePanelLv, m_mode == ModeData::MODE_FRUIT_LEVEL);
    showNode(m_scorePanel, m_mode != ModeData::MODE_FRUIT_LEVEL);
    for (int i = 0; i < kMarkCnt; ++i) {
        m_markState[i] = 0;
        playMark(m_marks[i], 0);
    }
    if (m_x2Show) {
        // A slide-out left from the last round ends in a Hide, which would later blank the panel
        // of the new round if it were not stopped.
        m_x2Show->stopAllActions();
        m_x2Show->setVisible(false);
    }
    m_x2Shown = false;
    m_shownScore = m_shownX2 = m_shownOpen = -1;
    // The caches start at values that should differ from the first real ones, so the call below
    // writes the texts anew. The seconds need a far larger mark than -1, because updateShowInfo
    // also handles a countdown below zero.
    m_shownSeconds = 1 << 30;
    updateShowInfo();
}

bool UI_GFruit::popupShows() {
    G_UIMgr* mgr = G_UIMgr::peekShared();
    return mgr && mgr->hasPop();
}

void UI_GFruit::updateShowButton() {
    G_UINode* gift = PopRoles::get(PopRoles::POP_GIFT);
    const bool holdBack = gift && gift->isShowing();
    G_GDBase* base = G_GD::getShared()->getBase();
    for (int i = 0; i < kItemCnt; ++i) {
        const int count = base->getItem(kFirstItem + i);
        if (count != m_shownCount[i]) {
            m_shownCount[i] = count;
            char s[16];
            std::snprintf(s, sizeof s, "%d", count);
            setText(m_itemCount[i], s);
        }
        // One timer drives the glow, the ring and the button. A remaining rate of 0.25 gives 25
        // percent and a disabled button, so an item cannot be started again until its time has run
        // out. Without a world the percentage is 0.
        G_Timer* t = m_world ? m_world->getTimer(i) : nullptr;
        const bool running = t && !t->isOver();
        const float percent = t ? t->getRemaining_rate() * 100.0f : 0.0f;
        showNode(m_itemOn[i], running);
        showNode(m_itemProg[i], running);
        if (m_itemProg[i]) m_itemProg[i]->setPercentage(percent);
        if (m_itemBtn[i]) m_itemBtn[i]->setEnabled(percent <= 0 && !holdBack);
    }
}

void UI_GFruit::updateShowGame(float dt) {
    if (checkRunState() || !m_world) return;
    m_world->update(dt);
    // A level whose target is reached is won, whatever the update wrote: a cut during a bomb's
    // explosion may reach it in the update that ends the explosion (the world's revive offer).
    if (m_mode == ModeData::MODE_FRUIT_LEVEL && m_target >= 0 && m_world->getScore() >= m_target)
        G_GameRun::getShared()->m_runState = G_GameRun::RUN_OVER_WIN;
}

bool UI_GFruit::checkRunState() {
    G_GameRun* run = G_GameRun::getShared();
    switch (run->m_runState) {
        case G_GameRun::RUN_LOST:
        case G_GameRun::RUN_OVER_LOSE:
            doGameOver(false);
            return true;
        case G_GameRun::RUN_TIME_UP:
        case G_GameRun::RUN_OVER_WIN:
            // The end state can still be set when this runs again, so the win is reported only
            // before the round is booked. doGameOver then moves the state on.
            if (!isBooked()) reportWin(m_mode);
            doGameOver(true);
            return true;
        case G_GameRun::RUN_EXIT_ENTRY:
        case G_GameRun::RUN_RESULT_DONE:
        case G_GameRun::RUN_EXIT_MENU:
            leaveRound(run->m_runState);
            // Reset after leaving, so that the next frame does not leave a second time; leaveRound
            // gets the old state because it picks the target screen.
            run->m_runState = G_GameRun::RUN_PLAYING;
            return true;
        default:
            return checkReviveState();   // 7, 8, 9
    }
}

void UI_GFruit::reviveWorld() {
    if (m_world) m_world->doRevive();
}

// The level mode is entered from the level selection, the others from the pre-game page.
void UI_GFruit::leaveRound(int state) {
    if (state == G_GameRun::RUN_EXIT_MENU)
        leaveTo(G_RoundScreens::PAGE_MENU, 0);
    else
        leaveTo(G_ModeTable::leaveTo(m_mode), G_ModeTable::leaveIndex(m_mode));
}

// The first call books the round and later ones only pass on to RUN_RESULT_DONE. Without a world
// there is nothing to record, so it takes the same way out.
void UI_GFruit::doGameOver(bool won) {
    G_GameRun* run = G_GameRun::getShared();
    if (isBooked() || !m_world) {
        // Booked already: the statistics popup that should hold the round is not there.
        run->m_runState = G_GameRun::RUN_RESULT_DONE;
        return;
    }
    markBooked();
    const int m = m_mode;
    G_FruitGame* w = m_world;
    const int time = int(w->getPlayTimer()->m_elapsed);
    const int score = w->getScore();
    const int stage = w->getStage();
    // The results are in the run before showStatistics is called below.
    run->m_resultTime = time;
    run->m_resultScore = score;
    run->m_resultStage = stage;
    run->m_resultStats[G_GameRun::STAT_CHAIN_BEST] = w->getCombo1_max();
    run->m_resultStats[G_GameRun::STAT_COMBOS] = w->getCombo2_times();
    run->m_resultStats[G_GameRun::STAT_HITS] = w->getCount_cut();
    run->m_resultStats[G_GameRun::STAT_MISSES] = w->getCount_miss();

    showStatistics(MUSIC_EF_FRUIT_STATISTIC);   // without it the round goes on as the popup's end would

    // The level mode reaches the level after the one played; the others the world's stage, which
    // a lost round records as well.
    G_GDMode* rec = recordRound(won, m == ModeData::MODE_FRUIT_LEVEL ? run->m_stageIdx + 1 : stage + 1, score, time);
    // Must come after recordRound and before save. A won round at stage 4 hands 5 to recordRound;
    // a lost one then sets the stage to 4.
    if (m != ModeData::MODE_FRUIT_LEVEL && !won) rec->setStage(m, stage);
    rec->save();
    addAchi(ACHI_ROUND_0);

    // At most one event gains from a round. Only the mode 6 event asks for a win, and that without
    // a miss; the other three count for lost rounds too.
    G_GDEvent* event = G_GD::getShared()->getEvent();
    if (m == ModeData::MODE_FRUIT_LEVEL)
        event->addValue(EVENT_FRUIT5_CUT, w->getCuts(5), true);
    else if (m == 6 && won && w->getCount_miss() == 0)
        event->addValue(EVENT_FRUIT_NOMISS, 1, true);
    else if (m == 7)
        event->addValue(EVENT_BLITZ, w->getCombo2_times(), true);
    else if (m == ModeData::MODE_FRUIT_GRID)
        event->addValue(EVENT_GRID_TASK, w->getTasks(), true);
}

// The checks come before addItem so that no item is spent on a bad slot or a world that is over.
// The timer starts only when addItem accepts the -1.
void UI_GFruit::doUseItem(int item, bool openShop) {
    const int slot = item - kFirstItem;
    if (slot < 0 || slot >= kItemCnt || !m_world || m_world->isOver()) return;
    if (G_GD::getShared()->getBase()->addItem(item, -1, true)) {
        m_world->setTimer(slot, kItemSeconds[slot]);
        G_Music::getShared()->play_EF(MUSIC_EF_FRUIT_PRO, false);
    } else if (openShop) {
        if (G_UINode* shop = PopRoles::get(PopRoles::POP_SHOP)) shop->setIn(1, true);
    }
}

void UI_GFruit::touchEvent_game(int phase) {
    if (!m_world || !m_gamePanel) return;
    const auto p = eng::ui::TouchPhase(phase);
    if (p == eng::ui::TouchPhase::Began) {
        m_touchLive = isTouchEnable() && !popupShows();
        if (m_touchLive) m_world->doTouchBegan(m_gamePanel->touchBeganPos());
    } else if (p == eng::ui::TouchPhase::Moved) {
        if (m_touchLive && isTouchEnable() && !popupShows()) m_world->doTouchMove(m_gamePanel->touchMovePos());
    } else if (m_touchLive) {
        m_touchLive = false;
        m_world->doTouchEnd(m_gamePanel->touchEndPos());
    }
}

// Texts are rewritten only when their value differs from the cached one. This is more than
// display: in level mode the life marks below can write the run state.
void UI_GFruit::updateShowInfo() {
    if (!m_world) return;
    char s[32];
    const int score = m_world->getScore();
    if (score != m_shownScore) {
        m_shownScore = score;
        if (m_mode == ModeData::MODE_FRUIT_LEVEL) {
            std::snprintf(s, sizeof s, "%d/%d", score, m_target < 0 ? 0 : m_target);
            setText(m_scoreTextLv, s);
        } else {
            std::snprintf(s, sizeof s, "%d", score);
            setText(m_scoreText, s);
        }
    }

    if (m_x2Show) {
        G_Timer* x2 = m_world->getTimer(G_FruitGame::TIMER_DOUBLE);
        if (x2 && !x2->isOver()) {
            // Only a hidden panel is put at the start position. If the bonus returns while the
            // panel is still sliding out, it turns back from where it is instead of jumping.
            if (!m_x2Show->isVisible()) {
                m_x2Show->stopAllActions();
                m_x2Show->setPosition(kX2Out);
                m_x2Show->setVisible(true);
            }
            // m_x2Shown holds the direction last ordered, so the slide starts once and is not
            // restarted in each frame of the bonus.
            if (!m_x2Shown) {
                m_x2Shown = true;
                m_x2Show->stopAllActions();
                m_x2Show->runAction(eng::MoveTo::create(kX2Move, kX2In));
            }
            const int x2Score = m_world->getScore_x2();
            if (x2Score != m_shownX2) {
                m_shownX2 = x2Score;
                std::snprintf(s, sizeof s, "%d", x2Score);
                setText(m_x2Number, s);
            }
        } else if (m_x2Shown) {
            m_x2Shown = false;
            m_x2Show->stopAllActions();
            // Hide has to follow the move, or the panel would vanish before sliding out.
            m_x2Show->runAction(eng::Sequence::create({eng::MoveTo::create(kX2Move, kX2Out), eng::Hide::create()}));
        }
    }

    if (m_mode == ModeData::MODE_FRUIT_TIME || m_mode == ModeData::MODE_FRUIT_CLIMB) {
        const int sec = int(m_world->getPlayTimer()->getRemaining());
        if (sec != m_shownSeconds) {
            m_shownSeconds = sec;
            std::snprintf(s, sizeof s, "%d/%02d", sec / 60, sec % 60);
            // The remaining time is cut to whole seconds, so 59.9 shows as 0/59. The range test
            // keeps the opening 60 silent, as 60 % 60 is 0 and would pass the test for 9 or less.
            // The cache check above limits the sound to once per change of second.
            if (sec >= -59 && sec <= 59) {
                if (sec % 60 == 1)
                    G_Music::getShared()->play_EF(MUSIC_EF_FRUIT_TIME_END, false);
                else if (sec % 60 <= 9)
                    G_Music::getShared()->play_EF(MUSIC_EF_FRUIT_TIME, false);
            }
            setText(m_timeText, s);
        }
    } else if (m_mode == ModeData::MODE_FRUIT_GRID) {
        // This cast, and the one to G_FruitGame_Throw below, hold because resetShowGame picks the
        // world's class by the same m_mode.
        auto* grid = static_cast<G_FruitGame_Grid*>(m_world);
        const int hundredths = int(grid->getStageTime_remaining() * 100.0f);
        if (hundredths != m_shownOpen) {
            m_shownOpen = hundredths;
            std::snprintf(s, sizeof s, "%.02f", grid->getStageTime_remaining());
            setText(m_openText, s);
        }
    } else if (m_mode == ModeData::MODE_FRUIT_LEVEL) {
        const int n = static_cast<G_FruitGame_Throw*>(m_world)->getMisses();
        for (int i = 0; i < kMarkCnt; ++i) {
            if (i < n) {
                // A mark goes from 0 (resting) to 1 (strike playing) to 2 (struck), at most one
                // step a frame.
                if (m_markState[i] == 0) {
                    m_markState[i] = 1;
                    playMark(m_marks[i], 1);
                } else if (m_markState[i] == 1 && markDone(m_marks[i])) {
                    if (i == kMarkCnt - 1) {
                        G_GameRun* run = G_GameRun::getShared();
                        // Leaving the mark at 1 makes the next frame try again. The state test
                        // also keeps a win written earlier in this frame from being replaced by
                        // the offer.
                        if (popupShows() || run->m_runState != G_GameRun::RUN_PLAYING) break;
                        // State 2 stops the offer from being written again in later frames; it can
                        // come back only after the misses have dropped and the mark has returned
                        // to 0.
                        m_markState[i] = 2;
                        run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
                        break;
                    }
                    m_markState[i] = 2;
                }
            } else if (m_markState[i] != 0) {
                // Fewer misses than before, as a revive may bring, put the mark back to rest so
                // that it can be struck anew.
                m_markState[i] = 0;
                playMark(m_marks[i], 0);
            }
        }
    }
}

}  // namespace Y_Arcade
