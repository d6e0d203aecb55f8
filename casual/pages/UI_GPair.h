// The in-game page of the two pair-matching modes (10: one board, no clock; 11: the stage table,
// each stage against its clock), built from "ui13game11.csb". It owns one pair board, built with
// the page and reset at every entry (to the mode's last stage), drives it each frame while no
// popup shows, forwards touch-downs of its board panel, offers the three items (reshuffle, hint,
// clock reset), shows score, gold, rounds played and either the elapsed time (mode 10) or the stage
// and the countdown (mode 11), and acts on the run state (G_RoundPage). A passed stage of mode 11
// shows the stage reward popup through the board's listener; the board moves on once it has
// closed (state 14).
//
// Widgets (root children): 100 background holder; 101 board panel (the board at (552, 288) while
// entering, (562, 278) from its first update on); 200 info panel -> 100/300 score, 101/300 rounds
// played, 102 stage panel -> 300, 103 gold panel -> 300 text and 200 icon, 200 elapsed-time panel
// -> 300, 201 countdown panel -> 300 seconds, 101 bar, 200 clock icon; 300 -> 100, 101, 102 item
// buttons (items 6, 7, 8), each -> 100 kept hidden and 300 count; 400 pause; 500 and 501 hidden.
//
// Decisions of this file:
// - The round is booked once (G_RoundPage); without the statistics popup the page leaves to the
//   pre-game page once the round is booked.
// - Item uses act at once on release; nothing is deferred, so nothing waits for the pack popup.
// - An item with none in stock opens the shop popup through its role; without it nothing opens.
#pragma once
#include <string>

#include "framework/G_RoundPage.h"
#include "casual/pair/G_PairListener.h"

namespace eng::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class G_PairGame;

class UI_GPair : public G_RoundPage<UI_GPair>, public G_PairListener {
public:
    static constexpr const char* kSceneFile = "ui13game11.csb";
    static constexpr bool kIsPop = false;
    static constexpr bool kStaged = true;   // run state 14: the next stage
    static constexpr int kItemCnt = 3;
    static constexpr int kFirstItem = 6;   // items 6 reshuffle, 7 hint, 8 clock reset

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void update(float dt) override;

    void touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase type);
    void doTouchAction_btn(int k);
    void doUseItem(int item, bool openShop);
    void doGameOver(bool win);
    void reviveWorld();
    void nextStage();

    // G_PairListener: a stage of mode 11 was passed.
    void showStageReward(int stage) override;

    G_PairGame* getWorld() const { return m_world; }
    eng::ui::Button* getItemButton(int k) const { return (k >= 0 && k < kItemCnt) ? m_itemBtn[k] : nullptr; }
    eng::ui::Text* getItemCount(int k) const { return (k >= 0 && k < kItemCnt) ? m_itemCount[k] : nullptr; }
    eng::ui::Text* getScoreText() const { return m_scoreText; }
    eng::ui::Text* getPlaysText() const { return m_playsText; }
    eng::ui::Text* getStageText() const { return m_stageText; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::ui::Text* getClockText() const { return m_clockText; }
    eng::ui::LoadingBar* getClockBar() const { return m_clockBar; }
    eng::Node* getStagePanel() const { return m_stagePanel; }
    eng::Node* getTimePanel() const { return m_timePanel; }
    eng::Node* getClockPanel() const { return m_clockPanel; }

private:
    void initShowGame();
    void initShowButton();
    void initShowInfo();
    void resetShowButton();
    void resetShowInfo();
    void updateShowButton();
    void updateShowInfo();

    eng::ui::Button* m_itemBtn[kItemCnt] = {};
    eng::Node* m_itemOn[kItemCnt] = {};
    eng::ui::Text* m_itemCount[kItemCnt] = {};
    int m_shownCount[kItemCnt] = {};
    eng::Node* m_bgHolder = nullptr;
    eng::Node* m_gamePanel = nullptr;
    G_PairGame* m_world = nullptr;
    eng::ui::Text* m_scoreText = nullptr;
    eng::ui::Text* m_playsText = nullptr;
    eng::Node* m_stagePanel = nullptr;
    eng::ui::Text* m_stageText = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    eng::Node* m_timePanel = nullptr;
    eng::ui::Text* m_timeText = nullptr;
    eng::Node* m_clockPanel = nullptr;
    eng::ui::Text* m_clockText = nullptr;
    eng::ui::LoadingBar* m_clockBar = nullptr;
    std::string m_shownTime;
};

}  // namespace Y_Arcade
