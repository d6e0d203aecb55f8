// The visible fighter of the sword arena: a node carrying the fighter's animated figure (an editor
// armature "fight_heroNN"), a name label, a current and a target heading turned 9 degrees an update,
// movement that never leaves its rectangle, an action state with one-shot actions handed back to a
// queued state, and hit geometry read from the armature's collider bodies. It knows nothing of score,
// rivals or rounds; the sword player derives from it.
//
// Action states are the figure's animations by list position: 0 right after a figure is loaded,
// 1 the looping state in play, 2 the attack (once); 2 and 3 play once, every other state loops.
// Every frame event of the figure calls doAttack(), whatever its bone and name.
//
// Hit geometry: bones whose names start with '0' carry body polygons, those starting with '1' blade
// polygons; every collider body of at least 3 vertices gives one polygon, taken through the bone
// chain and then through the figure's rotation and scale, in the fighter's own coordinates.
//
// Decisions of this file:
// - A figure that fails to load (or a font that is missing) leaves the fighter without it: no frame
//   events, no hit polygons, checkAttack() false; headings, movement and states go on. The name is
//   kept on the fighter as well as on its label, so it reads back without a font.
// - Loading another skin restarts at state 0 even when state 0 was showing before.
#pragma once
#include <string>
#include <vector>

#include "arena/G_Steering.h"
#include "eng/Node.h"
#include "framework/G_Polygon.h"

namespace eng {
class Label;
namespace arm {
class Armature;
class Bone;
}  // namespace arm
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;

class G_ObjSword : public eng::Node {
public:
    enum ACTION_STATE { STATE_NONE = -1, STATE_SHOW = 0, STATE_PLAY = 1, STATE_ATTACK = 2, STATE_ONCE = 3 };

    static constexpr float kRadToDeg = 57.295776f;

    ENG_CREATE(G_ObjSword)
    G_ObjSword() = default;

    bool init() override;

    virtual void setHead(int i);
    virtual int getHead() const { return m_head; }
    virtual void setNameStr(const std::string& s);
    virtual std::string getNameStr() const;
    virtual void setAngle(float a, bool dstOnly);
    virtual void updateAngle();
    virtual void updateMove(float step, const eng::Rect& area);
    virtual eng::Vec2 adjustPos(const eng::Vec2& p, const eng::Rect& area) const;
    virtual float getScaleDst() const { return 0.5f; }
    virtual float getScaleCur() const;
    virtual int checkWarning(const eng::Rect& area, float margin);
    virtual int getCollisionFlag(const eng::Rect& area, float margin) const;
    virtual void setState(int s, bool queueOnly);
    virtual int getState() const { return m_state; }
    virtual void updateState(float dt);
    virtual void frameEvent(eng::arm::Bone* bone, const std::string& name, int originFrame, int currentFrame);
    virtual void doAttack() {}
    virtual bool checkAttack(G_ObjSword* other);

    std::vector<G_Polygon> getCollideZones() const { return zonesOf('0'); }
    std::vector<G_Polygon> getAttackZones() const { return zonesOf('1'); }
    std::vector<G_Polygon> getBoneCalculatedCollisionZones(const eng::arm::Bone* bone) const;

    float getAngle() const { return m_angle; }
    float getAngleDst() const { return m_angleDst; }
    int getStateNext() const { return m_stateNext; }
    G_AniPlayer* getAni() const { return m_ani; }
    eng::arm::Armature* getArmature() const { return m_armature; }
    eng::Label* getNameLabel() const { return m_nameLabel; }

protected:
    ~G_ObjSword() override;

private:
    std::vector<G_Polygon> zonesOf(char lead) const;

    int m_head = -1;
    G_AniPlayer* m_ani = nullptr;
    eng::arm::Armature* m_armature = nullptr;
    eng::Label* m_nameLabel = nullptr;
    std::string m_nameStr;
    float m_angle = 0;
    float m_angleDst = 0;
    int m_state = STATE_NONE;
    int m_stateNext = STATE_NONE;
};

}  // namespace Y_Arcade
