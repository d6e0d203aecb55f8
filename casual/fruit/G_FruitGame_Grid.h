// The grid world of mode 8: nine boxes on a 3 x 3 grid open together each stage, each with one
// fruit or bomb; the player has 2.0 s to cut the fruits two tasks ask for before the boxes close.
// A stage with its tasks done leads to the next; a task left, or a cut bomb's explosion, ends the
// game as lost (run state 3). Points per fruit rise with the stage; there is no revive and no
// time limit.
//
// One update, in order: the base update; a running bomb explosion (nothing else moves); the start
// effect (nothing else moves); the play timer and effect timers; the boxes and the step machine
// (closed 0.5 s, opening, opened 2.0 s, closing); the task counts.
//
// Decisions of this file:
// - While an explosion runs, a cut bomb just disappears (its holder hidden, the sound plays): one
//   explosion at a time.
// - Crit copies hand their creation reference to layer 7 and remove themselves.
// - The task labels are rewritten only when their count changes.
// - Without the "fruit_effect" figure there is no start effect: the closed step starts at once.
#pragma once
#include "casual/fruit/G_FruitGame.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;
class G_BombBoom;
class G_GridUnit;

class G_FruitGame_Grid : public G_FruitGame {
public:
    enum STAGE_STEP { STEP_CLOSED = 0, STEP_OPENING = 1, STEP_OPENED = 2, STEP_CLOSING = 3 };
    static constexpr int kUnitCnt = 9;
    static constexpr int kTaskCnt = 2;
    static constexpr float kClosedTime = 0.5f;
    static constexpr float kOpenTime = 2.0f;

    ENG_CREATE(G_FruitGame_Grid)
    bool init() override;
    void update(float dt) override;
    ~G_FruitGame_Grid() override;

    void reset() override;
    void setTimer(int slot, float seconds) override;
    bool doTouchBegan(const eng::Vec2& p) override;
    bool doTouchMove(const eng::Vec2& p) override;
    bool doTouchEnd(const eng::Vec2& p) override;
    void doRevive() override;

    float getStageTime_remaining() const;
    void doFruitCut(int i);
    void initStageInfo();
    // Points of a kind cut at a stage, without the crit.
    static int getStagePoints(int stage);
    // The range [lo, hi) that a stage draws its task total from, and the range [lo, hi) of its bombs.
    static void getStageTaskRange(int stage, int& lo, int& hi);
    static void getStageBombRange(int stage, int& lo, int& hi);

    int getStageStep() const { return m_stageStep; }
    const G_Timer& getStageTimer() const { return m_stageTimer; }
    int getTaskKind(int i) const { return m_taskKind[i]; }
    int getTaskCount(int i) const { return m_taskCount[i]; }
    G_GridUnit* getUnit(int i) const { return i >= 0 && i < kUnitCnt ? m_units[i] : nullptr; }
    G_BombBoom* getBombBoom() const { return m_bombBoom; }
    static eng::Vec2 getUnitPosition(int i);

protected:
    G_FruitGame_Grid() = default;

private:
    void updateStep(float dt);
    void refreshTaskInfoShow(bool full);
    void initTaskInfo();
    bool allUnitsIn(int state) const;
    void cutWhere(const eng::Vec2* a, const eng::Vec2& p);

    G_GridUnit* m_units[kUnitCnt] = {};
    eng::Sprite* m_taskSlot[kTaskCnt] = {};
    eng::Sprite* m_taskIcon[kTaskCnt] = {};
    eng::Label* m_taskLabel[kTaskCnt] = {};
    int m_taskShown[kTaskCnt] = {};
    int m_taskKind[kTaskCnt] = {};
    int m_taskCount[kTaskCnt] = {};
    int m_stageStep = STEP_CLOSED;
    G_Timer m_stageTimer;
    G_BombBoom* m_bombBoom = nullptr;
    G_AniPlayer* m_effStart = nullptr;
};

}  // namespace Y_Arcade
