// The in-game page of the knife-throwing mode (mode 9), built from "ui13game09.csb". It owns one
// knife world, built with the page and reset at every entry, drives it each frame while no popup
// shows, throws on touch-downs of its game panel, shows score (pulsing when it changes), stage,
// knives left and gold, and acts on the run state (G_RoundPage). A cleared stage shows the stage
// reward popup through the world's listener; the world moves on once it has closed (state 14).
//
// Widgets (root children): 100 background holder, 200 game panel (the world at (512, 288)),
// 300 -> 100 score pulse and 300 -> 200 score text, 301 -> 200 stage text, 302 -> 200 and
// 303 -> 200 knives-left texts, 103 gold panel -> 300 gold text and 225 gold icon (where flying
// gold ends), 400 pause button.
//
// Entering: new background "img/bg_fruit_<bg index>.png", the world back at stage 0, score "0",
// the knife track, the native ad shown (nothing hides it when the page leaves).
//
// Decisions of this file:
// - The round is booked once (G_RoundPage); without the statistics popup the page leaves to the
//   pre-game page once the round is booked.
#pragma once
#include "casual/knife/G_KnifeListener.h"
#include "framework/G_RoundPage.h"

namespace eng::ui {
class Text;
}

namespace Y_Arcade {

class G_KnifeGame;

class UI_GKnife : public G_RoundPage<UI_GKnife>, public G_KnifeListener {
public:
    static constexpr const char* kSceneFile = "ui13game09.csb";
    static constexpr bool kIsPop = false;
    static constexpr bool kStaged = true;   // run state 14: the next stage

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    void touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase type);
    void doGameOver(bool win);
    void reviveWorld();
    void nextStage();

    // G_KnifeListener: a stage was cleared.
    void showStageReward(int stage) override;

    G_KnifeGame* getWorld() const { return m_world; }
    eng::Node* getGamePanel() const { return m_gamePanel; }
    eng::ui::Text* getScoreText() const { return m_scoreText; }
    eng::ui::Text* getStageText() const { return m_stageText; }
    eng::ui::Text* getKnivesText(int i) const { return (i == 0 || i == 1) ? m_knivesText[i] : nullptr; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::Node* getScorePulse() const { return m_scorePulse; }

private:
    void initShowGame();
    void resetShowGame();
    void updateShowInfo();

    eng::Node* m_scorePulse = nullptr;
    eng::ui::Text* m_scoreText = nullptr;
    eng::ui::Text* m_stageText = nullptr;
    eng::ui::Text* m_knivesText[2] = {};
    eng::ui::Text* m_goldText = nullptr;
    int m_shownScore = 0;
    eng::Node* m_bgHolder = nullptr;
    eng::Node* m_gamePanel = nullptr;
    G_KnifeGame* m_world = nullptr;
};

}  // namespace Y_Arcade
