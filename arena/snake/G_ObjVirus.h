// A virus blob of the virus stages: a value the hero wears down with its head, a drift that bounces
// off the area's edges (one radius inside) and slows by 4 % an update, and, for a main virus, a split
// timer after which it sheds a smaller piece. Emptied, it shows its hit, bursts and finishes; the
// world removes finished viruses. Radius: node scale x 120.
//
// Decisions of this file:
// - The three animations and two labels are optional (a missing one is not added). A missing core
//   counts as a finished hit and a missing burst as a finished burst, so an emptied virus always
//   finishes. Whether the split timer runs is kept here, not read from the timer label.
#pragma once
#include <algorithm>

#include "eng/Node.h"
#include "framework/G_Timer.h"

namespace eng {
class Label;
}

namespace Y_Arcade {

class G_AniPlayer;

class G_ObjVirus : public eng::Node {
public:
    enum STATE { STATE_ALIVE = 0, STATE_EMPTIED = 1, STATE_BURSTING = 2, STATE_FINISHED = 3 };

    ENG_CREATE(G_ObjVirus)
    G_ObjVirus() = default;

    bool init() override;
    void update(float dt) override;

    void setArea(const eng::Rect& area) { m_area = area; }
    const eng::Rect& getArea() const { return m_area; }
    void setVal(int value, bool hit);
    void addVal(int d, bool hit) { setVal(m_value + d, hit); }
    int getVal() const { return m_value; }
    void setMain(bool main);
    bool isMain() const { return m_main; }
    void setSplitTime(float t);
    G_Timer& getSplitTimer() { return m_splitTimer; }
    G_ObjVirus* doSplit(float scale) { return doSplit(scale, nullptr); }
    // The same split into spare, a virus made ahead and never used (null: one is made now).
    G_ObjVirus* doSplit(float scale, G_ObjVirus* spare);
    void addMove(float speed, float angle);
    // The drift speed, lowered to at most maxSpeed.
    void limitMove(float maxSpeed) { m_moveSpeed = std::min(m_moveSpeed, maxSpeed); }
    void updateMove();
    float getRudius() const { return getScale() * 120.0f; }

    int getSizeLevel() const { return m_sizeLevel; }
    int getState() const { return m_state; }
    bool isHit() const { return m_hit; }
    bool isTimerShown() const { return m_timerShown; }
    float getMoveSpeed() const { return m_moveSpeed; }
    float getMoveAngle() const { return m_moveAngle; }
    G_AniPlayer* getCore() const { return m_core; }
    G_AniPlayer* getThorn() const { return m_thorn; }
    eng::Label* getValueLabel() const { return m_valueLabel; }
    eng::Label* getTimerLabel() const { return m_timerLabel; }

private:
    void showTimer(bool on);

    G_AniPlayer* m_thorn = nullptr;
    G_AniPlayer* m_core = nullptr;
    G_AniPlayer* m_burst = nullptr;
    eng::Label* m_valueLabel = nullptr;
    eng::Label* m_timerLabel = nullptr;
    eng::Rect m_area;
    int m_value = -1;
    bool m_main = false;
    G_Timer m_splitTimer;
    int m_sizeLevel = 0;
    int m_state = STATE_ALIVE;
    bool m_hit = false;
    float m_moveSpeed = 0;
    float m_moveAngle = 0;
    bool m_timerShown = true;
};

}  // namespace Y_Arcade
