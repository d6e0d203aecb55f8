// The visible body of a snake: the head animation, a row of segments cut from a skin strip, the
// name label and, for the dragon boss, a tail. It keeps the path the head travelled (newest first,
// always 4 x length points after a move) and lays one segment on every fourth point, turns the head
// toward a target heading at 9 degrees an update, sizes head and segments by the length, and answers
// the collision and avoidance questions of the world. It knows nothing of scores or players; only
// the snake player derives from it.
//
// World points, y up; headings in radians, 0 along +x, kept in [0, 2pi). A node's rotation is
// 90 - heading x 57.295776 degrees (the images point up).
//
// Decisions of this file:
// - The head's position and scale are kept here as well as on the head animation, so a snake whose
//   armature is missing (not added) still has a head for every rule; the segments are plain sprites
//   and exist with or without their strip.
// - A missing body strip gives 0 x 0 frames (zero-size segments), as a row with 0 frames does.
// - The head height factor of the skin table is read once per head kind.
#pragma once
#include <string>
#include <vector>

#include "arena/G_Steering.h"
#include "eng/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;

class G_ObjSnake : public eng::Node {
public:
    enum HEAD_KIND { HEAD_NONE = -1, HEAD_BOSS_DRAGON = 18, HEAD_BOSS_EAGLE = 19, HEAD_BOSS_BLAST = 20 };
    enum KILL_RESULT { KILL_NONE = 0, KILL_OTHER = 1, KILL_SELF = 2, KILL_BOTH = 3 };

    struct PathInfo {
        float x, y, angle;
    };

    static constexpr float kDegree = 0.017453292f;
    static constexpr float kTurnStep = 0.15707964f;     // 9 degrees
    static constexpr float kTurnLimit = 6.2657323f;     // a full turn less 1 degree
    static constexpr float kPi = 3.1415927f;
    static constexpr float kRadToDeg = 57.295776f;

    bool init() override;

    virtual void setHead(int kind);
    virtual int getHead() const { return m_headKind; }
    virtual void setBody(int skin);
    virtual int getBody() const { return m_bodySkin; }
    virtual void setNameStr(const std::string& name);
    virtual std::string getNameStr() const { return m_nameStr; }
    virtual void setLenLimit(int minLen, int maxLen);
    virtual void setLen(int n);
    virtual int getLen() const { return m_len; }
    virtual void setAngle(float a, bool smooth);
    virtual void updateAngle();
    virtual void initBody(const eng::Vec2& p, float a, int len);
    virtual void addBody(int n, bool atTail);
    virtual void updateMove(float step);
    virtual void updateMove(float step, const eng::Rect& area);
    virtual eng::Vec2 getHeadPos() const;
    virtual eng::Vec2 getHeadPos_show() const;
    virtual float getHeadScale(int len) const;
    virtual float getHeadRadius(float scale) const;
    virtual float getBodyRadius(float scale) const;
    virtual float getHeadHeight() const;
    virtual eng::Rect getForceArea() const { return m_forceArea; }
    virtual bool isInForceArea(const G_ObjSnake* other) const;
    virtual int checkKill(const G_ObjSnake* other, float r) const;
    virtual int checkKilled(const eng::Rect& area, float margin) const { return getCollisionFlag(area, margin); }
    virtual bool checkWarning(G_ObjSnake* other, float r);
    virtual bool checkWarning2(G_ObjSnake* other, float r);
    virtual int checkWarning(const eng::Rect& area, float margin);
    virtual int checkKilled(const G_ObjSnake* other, float r2, float& nearest, eng::Vec2& where) const;
    virtual int getCollisionFlag(const eng::Rect& area, float margin) const;
    virtual eng::Sprite* createBody(int i);
    virtual void moveBodys(const eng::Vec2& head);
    virtual eng::Vec2 adjustPos(const eng::Vec2& p, const eng::Rect& area) const;

    float getAngle() const { return m_angle; }
    float getTargetAngle() const { return m_targetAngle; }
    int getMinLen() const { return m_minLen; }
    int getMaxLen() const { return m_maxLen; }
    const std::vector<PathInfo>& getPath() const { return m_path; }
    const std::vector<eng::Sprite*>& getBodies() const { return m_bodies; }
    eng::Node* getBodyLayer() const { return m_bodyLayer; }
    G_AniPlayer* getHeadAni() const { return m_headAni; }
    G_AniPlayer* getBossTail() const { return m_bossTail; }
    eng::Label* getNameLabel() const { return m_nameLabel; }
    float getCurHeadScale() const { return m_headScale; }
    int getFrameWidth() const { return m_frameW; }
    int getFrameHeight() const { return m_frameH; }
    int getFrameCount() const { return m_frameCnt; }
    bool isBossHead() const { return m_headKind == HEAD_BOSS_EAGLE || m_headKind == HEAD_BOSS_BLAST; }

    static float rotationOf(float heading) { return 90.0f - heading * kRadToDeg; }

protected:
    G_ObjSnake() = default;
    ~G_ObjSnake() override;

private:
    void placeHead(const eng::Vec2& p, float scale);

    int m_headKind = HEAD_NONE;
    G_AniPlayer* m_headAni = nullptr;
    eng::Node* m_tailHolder = nullptr;
    G_AniPlayer* m_bossTail = nullptr;
    int m_bodySkin = -1;
    eng::Sprite* m_skinHolder = nullptr;
    int m_frameW = 0;
    int m_frameH = 0;
    int m_frameCnt = 0;
    eng::Label* m_nameLabel = nullptr;
    std::string m_nameStr;
    eng::Node* m_bodyLayer = nullptr;
    std::vector<eng::Sprite*> m_bodies;
    std::vector<PathInfo> m_path;
    int m_len = 0;
    int m_minLen = 4;
    int m_maxLen = 500;
    float m_angle = 0;
    float m_targetAngle = 0;
    eng::Rect m_forceArea;

    eng::Vec2 m_headPos;
    float m_headScale = 1.0f;
    float m_headHeightFactor = 0;
    bool m_tailShown = false;
};

}  // namespace Y_Arcade
