// The treasure chest that wanders across the snake world: hidden for some seconds after a reset,
// then drifting in straight runs of 3 to 4.9 s that bounce off the area's edges (35 points inside).
// The hero's head opens it once its hit points are gone; the world then asks its page for the
// chest popup.
//
// Decisions of this file:
// - The box animation and the hit-point label are optional (a missing one is not added); the chest's
//   rules do not depend on them.
#pragma once

#include "eng/Node.h"

namespace eng {
class Label;
}

namespace Y_Arcade {

class G_AniPlayer;
class G_Player;

class G_ObjChest : public eng::Node {
public:
    enum HIT_RESULT { HIT_NONE = 0, HIT_HIT = 1, HIT_OPEN = 2 };

    ENG_CREATE(G_ObjChest)
    G_ObjChest() = default;

    bool init() override;
    void update(float dt) override;

    void setArea(const eng::Rect& area) { m_area = area; }
    const eng::Rect& getArea() const { return m_area; }
    void reset(int hitPoints, float hiddenTime);
    int checkAttacked_player(const G_Player* player) const;
    void addHp(float d);
    void setHp(float hp);
    int getHp() const { return m_hp; }
    float getHiddenTime() const { return m_hiddenTime; }
    float getMoveSpeed() const { return m_moveSpeed; }
    float getMoveAngle() const { return m_moveAngle; }
    float getMoveTime() const { return m_moveTime; }
    void setMove(float speed, float angle, float time) {
        m_moveSpeed = speed;
        m_moveAngle = angle;
        m_moveTime = time;
    }
    G_AniPlayer* getBoxAni() const { return m_boxAni; }
    eng::Label* getHpLabel() const { return m_hpLabel; }

    void updateMove(float dt);

    // p mirrored back into bounds where it overshoots: angle := pi - angle for x, -angle for y.
    static eng::Vec2 bounceInside(eng::Vec2 p, const eng::Rect& bounds, float& angle);

private:
    G_AniPlayer* m_boxAni = nullptr;
    eng::Label* m_hpLabel = nullptr;
    eng::Rect m_area;
    float m_moveSpeed = 0;
    float m_moveAngle = 0;
    float m_moveTime = 0;
    float m_hiddenTime = 0;
    int m_hp = 1;
};

}  // namespace Y_Arcade
