/*
 * Handles death in two stages: setDie() only records it, and stepDying() acts on it later.
 */
#include "arena/G_Player.h"

#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

G_Player::~G_Player() = default;

void G_Player::setDie(float time, eng::Node* layer, float angle) {
    m_dieTime = time;
    m_dieLayer = layer;
    m_dieState = DIE_DYING;
    m_dieAngle = angle;
}

bool G_Player::stepDying(float dt) {
    if (m_dieState == DIE_ALIVE) return false;
    if (m_dieState == DIE_DYING) {
        if (isHero()) {
            m_dieState = DIE_WAIT_REVIVE;
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_REVIVE_OFFER;
        } else {
            // The override has to move the state on from DIE_DYING, or doDie() runs again at the
            // next step.
            doDie();
        }
    }
    if (!isHero()) {
        m_dieTime -= dt;
        if (m_dieTime <= 0) doReborn();
    }
    return true;
}

int G_Player::getSmallMapColor() const {
    static const int kTeamColors[3] = {0xFF0000, 0xFFFF00, 0x29A1E3};
    // The cast turns TEAM_NONE (-1) into a huge number, so one comparison rejects negative and too
    // large teams.
    unsigned team = static_cast<unsigned>(m_team);
    if (team < 3) return kTeamColors[team];
    return isHero() ? 0x00FF00 : 0xFFFF00;
}

}  // namespace Y_Arcade
