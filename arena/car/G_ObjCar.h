// The body of every car of the car arena: the car's armature, a heading that turns toward a target
// by a fixed step per update, an eased speed along the heading, hit points, and the collision
// circles taken from the armature bone "range" of the current skin. Motion is counted per update
// (50 updates a second): a speed of 10 moves 10 points each update, and update(dt) ignores dt.
//
// World points, y up; headings in radians in [0, 2pi), 0 along +x, counter-clockwise. The node's
// rotation is 90 - heading x 57.295776 degrees, so the car art is drawn facing up.
//
// Collision circles: a range box wider or taller than square by more than 4 points gives two
// circles of the smaller half-side, one each side of the centre; otherwise one circle of the larger
// half-side. Each circle keeps its direction from the car as an angle added to the heading as it
// is (no quarter turn), and its current offset is refreshed by every update, so a collision test
// only compares centres.
//
// Decisions of this file:
// - A missing "car" armature is not added: the car still moves and has hit points, its actions do
//   nothing, and without a "range" bone its one circle has radius 0.
// - The maximum hit points start at 1 (with 1 hit point), so the bounds hold before the first
//   setHpFull.
// - A speed step that ends within 1e-4 of the target speed lands on it, so the float sum of fifty
//   steps of 0.2 reaches 10 in the fiftieth update.
// - The circles live in a vector reserved for two at init, so a new skin allocates nothing.
#pragma once
#include <vector>

#include "eng/Node.h"

namespace Y_Arcade {

class G_AniPlayer;

class G_ObjCar : public eng::Node {
public:
    enum CAR_STATE { CAR_STAND = 0, CAR_SPEED = 1 };

    struct ColCircle {
        float dist;     // distance of the centre from the car's position
        float angle;    // direction of the centre relative to the heading
        float radius;
        float x, y;     // current offset of the centre from the car's position
    };

    static constexpr float kRadToDeg = 57.295776f;

    ENG_CREATE(G_ObjCar)
    G_ObjCar() = default;

    bool init() override;
    void update(float dt) override;

    virtual void setSkin(int n);
    virtual int setSkin() const { return m_skin; }   // the skin shown
    virtual void setState(int s);
    virtual int getState() const { return m_state; }
    virtual bool isState(int s) const { return m_state == s; }
    virtual void updateState();
    virtual eng::Rect getArea_col() const { return m_colArea; }
    virtual void setSpeed(float v) { m_speed = v; }
    virtual void setSpeedMax(float v) { m_speedMax = v; }
    virtual void setSpeedRate(float v) { m_speedRate = v; }
    virtual void setAngle(float a, bool smooth);
    virtual float getAngle() const { return m_angle; }
    virtual void setAngleAdd(float a) { m_angleAdd = a; }
    virtual void setHpFull(int n);
    virtual void setHpMax(int n);
    virtual void setHp(int n);
    virtual bool addHp(int n);
    virtual int getHp() const { return m_hp; }
    virtual bool isHpEmpty() const { return m_hp <= 0; }
    virtual float getHpRate() const;
    virtual bool checkCol(G_ObjCar* other, float& dir);

    G_AniPlayer* getCarAni() const { return m_carAni; }
    const std::vector<ColCircle>& getColCircles() const { return m_colCircles; }
    float getSpeed() const { return m_speed; }
    float getSpeedMax() const { return m_speedMax; }
    float getSpeedRate() const { return m_speedRate; }
    float getAngleDst() const { return m_angleDst; }
    float getAngleAdd() const { return m_angleAdd; }
    int getHpMax() const { return m_hpMax; }

protected:
    ~G_ObjCar() override = default;

    G_AniPlayer* m_carAni = nullptr;
    int m_skin = -1;
    eng::Rect m_colArea;
    std::vector<ColCircle> m_colCircles;
    float m_speed = 0;
    float m_speedMax = 0;
    float m_speedRate = 1.0f;
    float m_angle = 0;
    float m_angleDst = 0;
    float m_angleAdd = 0;
    int m_hpMax = 1;
    int m_hp = 1;
    int m_state = CAR_STAND;
};

}  // namespace Y_Arcade
