// What every in-game page shares over the screen skeleton: the booking of a round (once per
// round), the pieces of the run-state table (the end of a round after its rank banner, the revive
// offer, the revive, the way out of the round), the end of a round (the mode record, the round
// achievements, the statistics popup), and the widgets every round shows (pause button,
// background, round clock, joystick, the point flying gold ends at). Every screen the page opens
// or leaves to is reached through G_RoundScreens, the pages' one door; one not in the build is
// skipped there (logged once), and the decisions below say how the round goes on without it.
//
// A page class T derives from G_RoundPage<T> and gives:
//     void reviveWorld();          // run state 9: the world goes on after a revive
//     void doGameOver(bool win);   // the round's results and records
// The stage games (knife, pair) and the differences page act on the whole table below
// (checkRunState); a staged page sets kStaged and gives nextStage() (run state 14), a page whose
// round is entered from elsewhere than the pre-game page names that screen in kEntryScreen and
// kEntryIndex. The arena pages and the fruit page, whose tables differ in their end and exit
// states, write those cases themselves and leave the others to checkBannerEnd (snake, car: they
// give showRankBanner(won)) or checkReviveState.
//
// Run states (checkRunState; true means the page acted and the world does not move this frame):
//   2, 3     doGameOver(false), the state is left as it is (the statistics popup now shows)
//   5, 6     analytics (10002, 1, mode), doGameOver(true)
//   (2, 3, 5 and 6 act once a round: a state the popup leaves standing books and reports nothing more)
//   7        state 8, the revive offer
//   8        nothing (a popup decides)
//   9        state 0, reviveWorld()
//   11, 12   state 0, the page leaves and the entry screen enters (the pre-game page at 0)
//   13       state 0, the page leaves and the head menu enters (setIn(0, true))
//   14       staged pages: state 0, nextStage(); others: nothing, false
//   others   nothing, false
//
// Decisions of this file:
// - A round is booked once: bookRound of a booked round books nothing; the booking is forgotten at
//   every entry (and where the page's own table says so).
// - Without the revive popup a revive offer is a declined one (state 2); without the statistics
//   popup the results count as done at once (state 12), so the page leaves instead of standing on
//   a round that nothing can close.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/G_RoundScreens.h"
#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "framework/G_Screen.h"
#include "framework/G_Tools.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"

namespace Y_Arcade {

template <class T>
class G_RoundPage : public G_Screen<T> {
public:
    static constexpr bool kStaged = false;
    static constexpr G_RoundScreens::SCREEN_ID kEntryScreen = G_RoundScreens::PAGE_PREPARE;
    static constexpr int kEntryIndex = 0;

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
                if (!m_booked) page->doGameOver(false);
                m_booked = true;
                return true;
            case G_GameRun::RUN_TIME_UP:
            case G_GameRun::RUN_OVER_WIN:
                if (!m_booked) {
                    reportWin(run->m_modeIdx);
                    page->doGameOver(true);
                }
                m_booked = true;
                return true;
            case G_GameRun::RUN_EXIT_ENTRY:
            case G_GameRun::RUN_RESULT_DONE:
                run->m_runState = G_GameRun::RUN_PLAYING;
                leaveTo(T::kEntryScreen, T::kEntryIndex);
                return true;
            case G_GameRun::RUN_EXIT_MENU:
                run->m_runState = G_GameRun::RUN_PLAYING;
                leaveTo(G_RoundScreens::PAGE_MENU, 0);
                return true;
            case G_GameRun::RUN_NEXT_STAGE:
                if constexpr (T::kStaged) {
                    run->m_runState = G_GameRun::RUN_PLAYING;
                    page->nextStage();
                    return true;
                }
                return false;
            default:
                return checkReviveState();
        }
    }

    bool isBooked() const { return m_booked; }

protected:
    // ---- pieces of the run-state table

    // The end states of a round that shows its rank banner first and is booked on the first
    // frame the page runs after it (snake, car): 2 -> 3 and 5 -> 6 with T::showRankBanner(won);
    // at 3 and 6 the round is booked (doGameOver) unless it is already, a win with its analytics.
    // Any other state goes to checkReviveState.
    bool checkBannerEnd() {
        G_GameRun* run = G_GameRun::getShared();
        T* page = static_cast<T*>(this);
        switch (run->m_runState) {
            case G_GameRun::RUN_LOST:
                run->m_runState = G_GameRun::RUN_OVER_LOSE;
                page->showRankBanner(false);
                return true;
            case G_GameRun::RUN_OVER_LOSE:
                if (!m_booked) page->doGameOver(false);
                return true;
            case G_GameRun::RUN_TIME_UP:
                run->m_runState = G_GameRun::RUN_OVER_WIN;
                page->showRankBanner(true);
                return true;
            case G_GameRun::RUN_OVER_WIN:
                if (!m_booked) {
                    reportWin(run->m_modeIdx);
                    page->doGameOver(true);
                }
                return true;
            default:
                return checkReviveState();
        }
    }

    // The states every round acts on alike; true for them, false for any other:
    //   7   state 8 and the revive popup; without it the offer is a declined one (state 2)
    //   8   nothing (a popup decides)
    //   9   state 0, T::reviveWorld()
    bool checkReviveState() {
        G_GameRun* run = G_GameRun::getShared();
        switch (run->m_runState) {
            case G_GameRun::RUN_REVIVE_OFFER:
                run->m_runState = G_GameRun::RUN_WAIT_POP;
                if (!G_RoundScreens::show(G_RoundScreens::POP_REVIVE, 0))
                    run->m_runState = G_GameRun::RUN_LOST;
                return true;
            case G_GameRun::RUN_WAIT_POP:
                return true;
            case G_GameRun::RUN_REVIVE:
                run->m_runState = G_GameRun::RUN_PLAYING;
                static_cast<T*>(this)->reviveWorld();
                return true;
            default:
                return false;
        }
    }

    // The page slides out; once it has gone, the screen enters at index.
    void leaveTo(G_RoundScreens::SCREEN_ID screen, int index) {
        this->setOut([screen, index] { G_RoundScreens::show(screen, index); }, true);
    }

    // The analytics of a won round (or a cleared stage) of the mode.
    static void reportWin(int mode) { SMS_Charge::firebaseEvents(FIREBASE_UI, 1, mode, 0, 0, 0); }

    // ---- the end of a round

    void markBooked() { m_booked = true; }
    void clearBooking() { m_booked = false; }

    // The mode record of the round: one more play; on a win one more win and `stageReached` as
    // the stage reached; the score and the time. Not saved: the caller adds its own and saves.
    static G_GDMode* recordRound(bool win, int stageReached, int score, int seconds) {
        const int mode = G_GameRun::getShared()->m_modeIdx;
        G_GDMode* rec = G_GD::getShared()->getMode();
        rec->addValue(mode, G_GDMode::VALUE_PLAYS, 1);
        if (win) {
            rec->addValue(mode, G_GDMode::VALUE_WINS, 1);
            rec->setStage(mode, stageReached);
        }
        rec->setScore(mode, score);
        rec->setTime(mode, seconds);
        return rec;
    }

    // The mode record of the round (plays; on a win also wins and the next stage; score and time,
    // saved) and the round achievements 36-38 (saved with the last). False when the round was
    // booked already: the caller then writes nothing either.
    bool bookRound(int stage, int score, int seconds, bool win) {
        if (m_booked) return false;
        m_booked = true;
        recordRound(win, stage + 1, score, seconds)->save();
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

    // The statistics popup (setIn(1, true)) with the page's effect. Without the popup the results
    // count as done (state 12).
    static void showStatistics(int effect) {
        if (!G_RoundScreens::show(G_RoundScreens::POP_OVER_STATISTICS, 1))
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_RESULT_DONE;
        G_Music::getShared()->play_EF(effect, false);
    }

    // ---- widgets

    static void showNode(eng::Node* node, bool on) {
        if (node) node->setVisible(on);
    }

    // The round clock "mm:ss" in the text.
    static void setTime(eng::ui::Text* text, int seconds) {
        if (!text) return;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
        text->setString(buf);
    }

    // The mode's table row; null without it.
    static const ModeData* modeRow(int mode) {
        return static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, mode));
    }

    // The round time of the mode's table row in seconds; 0 (no limit) without the row.
    static int timeLimit(int mode) {
        const ModeData* row = modeRow(mode);
        return row ? std::max(row->timeLimit, 0) : 0;
    }

    // The pause button (child `tag` of holder): zoom -0.1, the click effect on touch-down, the
    // pause popup on release, only while the page is touchable.
    void initPauseButton(eng::Node* holder, int tag) {
        auto* button = this->template findAs<eng::ui::Button>(holder, {tag});
        this->bindButton(button, tag, [](int) { G_RoundScreens::show(G_RoundScreens::POP_PAUSE, 0); });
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

    // The joystick's two sprites, "img/move_panel.png" (z 20) and "img/move_point.png" (z 21),
    // added to the holder when there is one.
    static void addJoystick(eng::Node* holder, eng::Sprite*& panel, eng::Sprite*& point) {
        panel = eng::Sprite::create("img/move_panel.png");
        point = eng::Sprite::create("img/move_point.png");
        if (!holder) return;
        if (panel) holder->addChild(panel, 20);
        if (point) holder->addChild(point, 21);
    }

    // Where something flies to an icon of a panel, in screen points: the panel's place on screen
    // less its anchor point, plus the icon's place in it.
    static eng::Vec2 iconPoint(eng::Node* panel, eng::Node* icon) {
        const eng::Vec2 at =
            panel->getParent() ? panel->getParent()->convertToWorldSpace(panel->getPosition()) : panel->getPosition();
        return at - panel->getAnchorPointInPoints() + icon->getPosition();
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
    bool m_booked = false;
};

}  // namespace Y_Arcade
