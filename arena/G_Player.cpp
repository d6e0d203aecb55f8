#include "arena/G_Player.h"

namespace Y_Arcade {

G_Player::~G_Player() = default;

void G_Player::setDie(float time, eng::Node* layer, float angle) {
    m_dieTime = time;
    m_dieLayer = layer;
    m_dieState = DIE_DYING;
    m_dieAngle = angle;
}

int G_Player::getSmallMapColor() const {
    static const int kTeamColors[3] = {0xFF0000, 0xFFFF00, 0x29A1E3};
    unsigned team = static_cast<unsigned>(m_team);
    if (team < 3) return kTeamColors[team];
    return isHero() ? 0x00FF00 : 0xFFFF00;
}

}  // namespace Y_Arcade
