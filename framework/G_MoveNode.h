// A node that follows a list of waypoints, each to be reached by a given time on the node's own
// clock, optionally turning towards it at a limited rate like a steered vehicle.
//
// The clock starts at 0 and advances by dt on every update that works on a waypoint. A waypoint's
// end time is absolute on that clock, not a duration. Between waypoints the node covers the rest of
// the way at an even pace that arrives at the end time; in the frame that reaches (or passes) the end
// time it lands exactly on the target. A smooth waypoint turns the heading by at most
// max(dt * pi / 0.2, 10 degrees) per update and, while the needed turn exceeds that, advances at most
// 15 points per update. Positions are in the parent's coordinates; headings are radians, 0 along +x,
// counter-clockwise.
//
// Once every waypoint is reached the node marks itself over (setOver) and on its next update calls
// doOver, which by default clears the waypoints and removes the node from its parent. The update runs
// only while scheduled; subclasses schedule it when they are ready to fly.
//
// Decisions of this file:
// - clearActions() empties the list and leaves the waypoint index alone; an index at or past the end
//   of the list means "no waypoint left".
#pragma once
#include <vector>

#include "eng/Node.h"

namespace Y_Arcade {

class G_MoveNode : public eng::Node {
public:
    struct MoveAction {
        eng::Vec2 target;     // in the parent's coordinates
        float endTime = 0;    // seconds on the node's clock
        bool smooth = false;  // turn towards the target at a limited rate
    };

    G_MoveNode();
    ~G_MoveNode() override;

    void update(float dt) override;

    virtual void addAction(const eng::Vec2& target, float endTime, bool smooth);
    virtual void clearActions();
    virtual void setAngle(float angle);
    virtual void setStart(const eng::Vec2& pos, float angle);
    virtual void doMove(const eng::Vec2& pos);
    virtual void setOver();
    virtual void doOver();

    const std::vector<MoveAction>& getMoveActions() const { return m_moveActions; }
    float getMoveAngle() const { return m_moveAngle; }
    int getMoveIndex() const { return m_moveIndex; }
    float getMoveTime() const { return m_moveTime; }
    bool isMoveOver() const { return m_moveOver; }

protected:
    std::vector<MoveAction> m_moveActions;
    float m_moveAngle = 0;
    int m_moveIndex = 0;
    float m_moveTime = 0;
    bool m_moveOver = false;
};

}  // namespace Y_Arcade
