// The in-game page of spot-the-differences (mode 13), built from "ui13game12.csb". It owns the
// two pictures and holds the whole rules of the game: the 120-second clock (it runs only while no
// popup shows), a find on either picture counting on both and sending a sparkle to the next
// progress marker, 20 s off per wrong tap, the win once every difference is found and the last
// sparkle has gone, the revive offer when the clock runs out, the hint bought with rewarded ad
// 13, the tutorial of level 0 until the player has once won it, the low-time warning and the
// round's records.
//
// It acts on the run-state table of G_RoundPage (a round leaves to the level selection, at its
// index 2). Screens it opens or leaves to are reached through G_RoundScreens; one that is not in
// the build is skipped (logged once there):
// - without the revive popup a time-out ends the round as a declined revive (state 2);
// - without the statistics popup the results count as done at once (state 12), so the page
//   leaves to the level selection instead of booking the round again in the next frame.
//
// Decisions of this file:
// - A find of the ninth or later difference counts but has no marker, so no sparkle flies.
// - Every round start stops a low-time warning still playing and empties the effect layer, so
//   nothing of an earlier round (a warning id, a sparkle in flight) reaches the new one.
// - Once every difference is found, further finds and wrong taps of the same frame are ignored.
// - A missing sparkle (no particle file) lights its tick at once.
#pragma once
#include "casual/differences/G_DiffListener.h"
#include "framework/G_ModeTable.h"
#include "framework/G_RoundPage.h"
#include "framework/data/ModeData.h"

namespace eng {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class DifferencesNode;
class TeachDifferNode;

class UI_GDifferences : public G_RoundPage<UI_GDifferences>, public G_DiffListener {
public:
    static constexpr const char* kSceneFile = "ui13game12.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kMode = ModeData::MODE_DIFFERENCES;
    static constexpr G_RoundScreens::SCREEN_ID kEntryScreen = G_ModeTable::leaveTo(kMode);
    static constexpr int kEntryIndex = G_ModeTable::leaveIndex(kMode);
    static constexpr float kRoundTime = 120.0f;
    static constexpr float kPenalty = 20.0f;
    static constexpr float kLowTime = 10.0f;
    static constexpr int kMarkerCnt = 8;
    static constexpr float kSparkleSpeed = 500.0f;
    static constexpr float kSparkleDelay = 0.1f;

    ~UI_GDifferences() override;
    bool initShow();

    void doEnterStart() override;
    void doExitStart() override;
    void update(float dt) override;

    // G_DiffListener: what the pictures ask.
    bool isTouchEnable() override { return G_UINode::isTouchEnable(); }
    bool doError() override;
    void doFound(int i, eng::Vec2 screenPos) override;

    void resetShowGame();
    void doGameOver(bool won);
    void reviveWorld() { m_timeLeft = kRoundTime; }   // run state 9: the clock starts again
    void playLowTimeSound(bool on);
    void refreshShowTime();
    void updateShowBase(float dt);
    void updateShowGame(float dt);
    void doTouchAction_btn(int index);

    // Read by tests.
    DifferencesNode* getPicture(int i) const { return (i == 0 || i == 1) ? m_pictures[i] : nullptr; }
    TeachDifferNode* getTeach() const { return m_teach; }
    float getTimeLeft() const { return m_timeLeft; }
    void setTimeLeft(float t) { m_timeLeft = t; }
    int getDiffFound() const { return m_diffFound; }
    int getDiffTotal() const { return m_diffTotal; }
    int getLowTimeSound() const { return m_lowTimeSound; }
    eng::Node* getEffectLayer() const { return m_effectLayer; }
    eng::Node* getMarker(int k) const { return (k >= 0 && k < kMarkerCnt) ? m_markers[k] : nullptr; }
    eng::Node* getMarkerTick(int k) const { return (k >= 0 && k < kMarkerCnt) ? m_markerTicks[k] : nullptr; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::ui::Text* getLvText() const { return m_lvText; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::ui::Button* getTipButton() const { return m_btnTip; }
    eng::ui::Button* getPauseButton() const { return m_btnPause; }

private:
    void initShowBase();
    void initShowGame();
    void dropTeach();
    void flySparkle(int k, eng::Vec2 from);

    eng::ui::Button* m_btnPause = nullptr;
    eng::ui::Button* m_btnTip = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    DifferencesNode* m_pictures[2] = {};
    eng::ui::Text* m_timeText = nullptr;
    eng::ui::Text* m_lvText = nullptr;
    eng::Node* m_markers[kMarkerCnt] = {};
    eng::Node* m_markerTicks[kMarkerCnt] = {};
    eng::Node* m_effectLayer = nullptr;
    int m_diffTotal = 0;
    int m_diffFound = 0;
    float m_timeLeft = kRoundTime;
    TeachDifferNode* m_teach = nullptr;
    int m_lowTimeSound = -1;   // -1: none playing
    eng::Node* m_teachParent = nullptr;
};

}  // namespace Y_Arcade
