/*
 * Loads the coin figure and tests whether a car is close enough to pick the coin up.
 */
#include "arena/car/G_ObjItem.h"

#include "arena/car/G_ObjCar.h"
#include "framework/G_AniPlayer.h"

namespace Y_Arcade {

bool G_ObjItem::init() {
    if (!eng::Node::init()) return false;
    m_icon = G_AniPlayer::create("money_icon", G_AniPlayer::ANI_ARMATURE);
    if (m_icon) {
        m_icon->setAction(0, true);
        m_icon->setScale(0.5f);
        m_icon->setPosition(0, 0);
        addChild(m_icon, 0);
    }
    m_life = 0;
    return true;
}

bool G_ObjItem::checkGot(G_ObjCar* car) const {
    if (!car) return false;
    eng::Vec2 p = getPosition(), c = car->getPosition();
    for (const G_ObjCar::ColCircle& k : car->getColCircles()) {
        eng::Vec2 d = p - (c + eng::Vec2(k.x, k.y));
        // The coin counts as a circle of radius 20: with a car circle of radius 30, a centre 49
        // points away is picked up, one at exactly 50 is not.
        float reach = k.radius + kPickReach;
        if (d.lengthSquared() < reach * reach) return true;
    }
    return false;
}

}  // namespace Y_Arcade
