// Snakes for the object tests: a snake player set up like a world would (area, id, head and body,
// start of a round) without a world around it.
#pragma once
#include "arena/snake/G_PlayerSnake.h"
#include "eng/Node.h"

namespace arenatest {

inline Y_Arcade::G_PlayerSnake* makeSnake(eng::Node* parent, int id, int head, eng::Rect area = {0, 0, 3072, 3072}) {
    Y_Arcade::G_PlayerSnake* s = Y_Arcade::G_PlayerSnake::create();
    s->setActionArea(area);
    s->setId(id);
    s->setHead(head);
    s->setBody(head);
    s->doStart();
    if (parent) parent->addChild(s);
    return s;
}

// Lays a straight snake of the given length heading along angle from p (shield and attack delay off).
inline void layStraight(Y_Arcade::G_PlayerSnake* s, eng::Vec2 p, float angle, int len) {
    s->initBody(p, angle, len);
    s->setScore(s->getScore_len(len));
    for (int i = 0; i < 4 * len + 4; ++i) s->updateMove(5, s->getActionArea());
    s->getTimer(Y_Arcade::G_PlayerSnake::TIMER_SHIELD)->m_duration = 0;
    s->getTimer(Y_Arcade::G_PlayerSnake::TIMER_ATTACK)->m_duration = 0;
}

}  // namespace arenatest
