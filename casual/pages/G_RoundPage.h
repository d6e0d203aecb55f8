// What the in-game pages of the stage games (knife, pair) share over the screen skeleton: the
// run-state table they act on each frame while no popup shows, the end of a round (the mode
// record, the round achievements, the statistics popup), the pause button and the background.
//
// A page class T derives from G_RoundPage<T> and gives:
//     void reviveWorld();          // run state 9: the world goes on after a revive
//     void nextStage();            // run state 14: the next stage starts
//     void doGameOver(bool win);   // the round's results and records (it calls bookRound)
// and enters each round through G_RoundPage::doEnterStart, which starts a new round's booking.
//
// Run states (checkRunState; true means the page acted and the world does not move this frame):
//   2, 3     doGameOver(false), the state is left as it is (the statistics popup now shows)
//   5, 6     analytics (10002, 1, mode), doGameOver(true)
//   7        state 8, the revive offer
//   8        nothing (a popup decides)
//   9        state 0, reviveWorld()
//   11, 12   state 0, the page leaves and the pre-game page enters (setIn(0, true))
//   13       state 0, the page leaves and the head menu enters (setIn(0, true))
//   14       state 0, nextStage()
//   others   nothing, false
//
// Decisions of this file:
// - A round is booked once: a second doGameOver of the same round (its statistics popup missing,
//   or the state written again) books nothing.
// - Without the revive popup a revive offer is a declined one (state 2); without the statistics
//   popup the results count as done at once (state 12), so the page leaves instead of standing on
//   a round that nothing can close.
// - The pages a round leaves to are reached through G_RoundScreens; one not in the build is
//   skipped there (logged once) and the page has left all the same.
#pragma once
#include <string>

#include "casual/pages/G_RoundScreens.h"
#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "framework/G_Screen.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/Pop_Revive.h"

namespace Y_Arcade {

template <class T>
class G_RoundPage : public G_Screen<T> {
public:
    static constexpr int kPauseTag = 400;

    void doEnterStart() override {
        G_Screen<T>::doEnterStart();
        m_booked = false;
    }

    bool checkRunState() {
        G_GameRun* run = G_GameRun::getShared();
        T* page = static_cast<T*>(this);
        switch (run->m_runState) {
            case G_GameRun::RUN_LOST:
            case G_GameRun::RUN_OVER_LOSE:
                page->doGameOver(false);
                return true;
            case G_GameRun::RUN_TIME_UP:
            case G_GameRun::RUN_OVER_WIN:
                SMS_Charge::firebaseEvents(FIREBASE_UI, 1, run->m_modeIdx, 0, 0, 0);
                page->doGameOver(true);
                return true;
            case G_GameRun::RUN_REVIVE_OFFER:
                run->m_runState = G_GameRun::RUN_WAIT_POP;
                if (Pop_Revive* revive = Pop_Revive::getShared()) {
                    revive->setIn(0, true);
                } else {
                    run->m_runState = G_GameRun::RUN_LOST;   // no offer to make: declined
                }
                return true;
            case G_GameRun::RUN_WAIT_POP:
                return true;
            case G_GameRun::RUN_REVIVE:
                run->m_runState = G_GameRun::RUN_PLAYING;
                page->reviveWorld();
                return true;
            case G_GameRun::RUN_EXIT_ENTRY:
            case G_GameRun::RUN_RESULT_DONE:
                run->m_runState = G_GameRun::RUN_PLAYING;
                leaveTo(G_RoundScreens::PAGE_PREPARE);
                return true;
            case G_GameRun::RUN_EXIT_MENU:
                run->m_runState = G_GameRun::RUN_PLAYING;
                leaveTo(G_RoundScreens::PAGE_MENU);
                return true;
            case G_GameRun::RUN_NEXT_STAGE:
                run->m_runState = G_GameRun::RUN_PLAYING;
                page->nextStage();
                return true;
            default:
                return false;
        }
    }

    bool isBooked() const { return m_booked; }

protected:
    // The mode record of the round (plays; on a win also wins and the next stage; score and time,
    // saved) and the round achievements 36-38 (saved with the last). False when the round was
    // booked already: the caller then writes nothing either.
    bool bookRound(int stage, int score, int seconds, bool win) {
        if (m_booked) return false;
        m_booked = true;
        const int mode = G_GameRun::getShared()->m_modeIdx;
        G_GDMode* rec = G_GD::getShared()->getMode();
        rec->addValue(mode, G_GDMode::VALUE_PLAYS, 1);
        if (win) {
            rec->addValue(mode, G_GDMode::VALUE_WINS, 1);
            rec->setStage(mode, stage + 1);
        }
        rec->setScore(mode, score);
        rec->setTime(mode, seconds);
        rec->save();
        addAchi(ACHI_ROUND_0);
        return true;
    }

    // Counters id, id + 1 and id + 2 each + 1, saved with the last.
    static void addAchi(int id) {
        G_GDAchi* achi = G_GD::getShared()->getAchi();
        achi->addValue(id, 1, false);
        achi->addValue(id + 1, 1, false);
        achi->addValue(id + 2, 1, true);
    }

    // The statistics popup (setIn(1, true)) with the page's effect; without it the results count
    // as done.
    void showStatistics(int effect) {
        if (Pop_OverStatistics* stats = Pop_OverStatistics::getShared()) {
            stats->setIn(1, true);
        } else {
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_RESULT_DONE;
        }
        G_Music::getShared()->play_EF(effect, false);
    }

    // The pause button (root child 400): zoom -0.1, the click effect on touch-down, the pause
    // popup on release, only while the page is touchable.
    void initPauseButton() {
        auto* button = this->template findAs<eng::ui::Button>(this->m_root, {kPauseTag});
        this->bindButton(button, kPauseTag, [](int) {
            if (Pop_Pause* pause = Pop_Pause::getShared()) pause->setIn(0, true);
        });
    }

    // The holder shows "img/<prefix><bg index>.png" centred in it (nothing when the picture is
    // missing).
    static void setBackground(eng::Node* holder, const char* prefix) {
        if (!holder) return;
        holder->removeAllChildren();
        const std::string file =
            "img/" + G_Tools::makeStr("%s%d", prefix, G_GameRun::getShared()->m_bgIdx) + ".png";
        if (eng::Sprite* bg = eng::Sprite::create(file)) {
            bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            const eng::Size size = holder->getContentSize();
            bg->setPosition(size.width / 2, size.height / 2);
            holder->addChild(bg);
        }
    }

    // A touch-down on a widget of the page while it is touchable: true with its design point.
    bool takeGameTouch(eng::Ref* sender, eng::ui::TouchPhase type, eng::Vec2& at) {
        if (!this->isTouchEnable() || type != eng::ui::TouchPhase::Began) return false;
        auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
        if (!widget) return false;
        at = widget->touchBeganPos();
        return true;
    }

private:
    void leaveTo(G_RoundScreens::SCREEN_ID screen) {
        this->setOut(
            [screen] {
                if (G_UINode* next = G_RoundScreens::get(screen)) next->setIn(0, true);
            },
            true);
    }

    bool m_booked = false;
};

}  // namespace Y_Arcade
