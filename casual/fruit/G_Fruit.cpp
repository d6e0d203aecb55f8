/*
 * Builds a fruit's body, moves it, ends its life and answers hit tests. set chooses the body,
 * setMove starts the path, and update carries it on while m_dieStep is DIE_NONE. setDie, the
 * screen bounds or the lifetime move m_dieStep on, and after DIE_LEFT or DIE_DONE update does
 * nothing more than unschedule itself. Swipes use the same hit circle for the test and for the
 * point from which a struck fruit is pushed away.
 */
#include "casual/fruit/G_Fruit.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {
const char* const kFigureNames[] = {"ani_fruit_score", "ani_fruit_bomb", "ani_fruit_frozen", "ani_fruit_x2",
                                    "ani_fruit_crazy"};
// Indexed by kind. The values stay within 0-4, the range of splash effects that the game loads.
const int kKindColors[G_Fruit::FRUIT_KIND_CNT] = {0, 1, 4, 1, 1, 1, 3, 2, 0, 1, 0};
}  // namespace

bool G_Fruit::init() {
    if (!eng::Node::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

int G_Fruit::colorIndexOf(int type) { return isKind(type) ? kKindColors[type] : -1; }

void G_Fruit::set(int type, int part) { set(type, part, nullptr); }

void G_Fruit::set(int type, int part, eng::Texture* sprite) {
    // Only the type is compared, so a further call with the same type keeps the body and part it
    // already has.
    if (type == m_type) return;
    m_type = type;
    if (m_body) {
        m_body->removeFromParent();
        m_body = nullptr;
    }
    eng::Node* body = nullptr;
    if (isKind(type) && sprite) {
        body = eng::Sprite::createWithTexture(sprite);
    } else if (isKind(type)) {
        char name[64];
        std::snprintf(name, sizeof name, "img/fruit/fruit_%d_%d.png", type, part);
        body = eng::Sprite::create(name);
    } else if (isAnimated(type)) {
        // The table starts at type 11, so a bomb (12) takes entry 1. For these types part is the
        // action to loop, not an image number.
        G_AniPlayer* figure = G_AniPlayer::create(kFigureNames[type - FRUIT_SCORE], G_AniPlayer::ANI_ARMATURE);
        if (figure) figure->setAction(part, true);
        body = figure;
    }
    if (!body) return;
    body->setPosition(0, 0);
    addChild(body);
    m_body = body;
}

void G_Fruit::setMove(const eng::Vec2& velocity, const eng::Vec2& accel) {
    m_velocity = velocity;
    m_accel = accel;
    // The path restarts from the current position, while m_elapsed runs on, so a new move does not
    // extend the lifetime.
    m_moveTime = 0;
}

void G_Fruit::setAngleRD() {
    m_angle = static_cast<float>(G_Tools::getRandom(360));
    m_spin = static_cast<float>(120 + G_Tools::getRandom(120));
    if (m_body) m_body->setRotation(m_angle);
}

void G_Fruit::setDie() {
    if (isAnimated(m_type)) {
        m_angle = 0;
        m_spin = 0;
        setRotation(0);
        if (m_body) {
            // The cast holds because set gives animated types no other body than a G_AniPlayer.
            // Action 1 plays once, and update moves the step to DIE_DONE when it is over.
            static_cast<G_AniPlayer*>(m_body)->setAction(1, false);
            m_body->setVisible(true);
        }
        m_dieStep = DIE_PLAYING;
    } else {
        m_dieStep = DIE_DONE;
        if (m_body) m_body->setVisible(false);
    }
}

bool G_Fruit::isDieActionOver() const {
    return !m_body || static_cast<G_AniPlayer*>(m_body)->isActionOver();
}

void G_Fruit::update(float dt) {
    float before = m_elapsed;
    m_elapsed += dt;
    // m_elapsed counts the wait as well, so a lifetime has to cover the wait plus the flight.
    if (m_elapsed < m_waitTime) return;
    if (m_dieStep == DIE_LEFT || m_dieStep == DIE_DONE) {
        // A finished half stepped by the engine stays in its layer; it needs no more updates.
        if (isUpdateScheduled()) unscheduleUpdate();
        return;
    }
    // True only in the update that crosses the wait, so the throw sounds once. With a wait of 0 it
    // is never true, which keeps cut halves silent.
    if (before < m_waitTime) {
        G_Music::getShared()->play_EF(m_type == FRUIT_BOMB ? MUSIC_EF_FRUIT_THROW_BOMB : MUSIC_EF_FRUIT_THROW, false);
    }
    if (m_dieStep == DIE_NONE) {
        // With an acceleration of -100, two steps of 0.5 s give k = 0.125 and 0.375, together -50,
        // the same as one second of a*t^2/2.
        float k = dt * (m_moveTime + dt / 2);
        eng::Vec2 pos = getPosition();
        pos.x += m_velocity.x * dt + m_accel.x * k;
        pos.y += m_velocity.y * dt + m_accel.y * k;
        setPosition(pos);
        m_moveTime += dt;
        setRotation(m_angle + m_moveTime * m_spin);
    }
    float y = getPositionY();
    // Checked during a die animation too, so a lifetime that runs out then ends it early with
    // DIE_LEFT.
    if (y < kBottom || y > kTop || isLifeTimeOver()) {
        m_dieStep = DIE_LEFT;
        if (m_body) m_body->setVisible(false);
    }
    if (m_dieStep == DIE_PLAYING && isAnimated(m_type) && isDieActionOver()) {
        m_dieStep = DIE_DONE;
        if (m_body) m_body->setVisible(false);
    }
}

bool G_Fruit::isTouch(const eng::Vec2& p) const { return getPosition().distance(p) < getColRadius(); }

bool G_Fruit::isCross(const eng::Vec2& a, const eng::Vec2& b) const {
    // The radius is cut to a whole number here and in the swipe form of doStrikeFly, so the test
    // and the entry point use the same circle.
    return G_Tools::isLineIntersectCircle(getPosition(), static_cast<int>(getColRadius()), a, b);
}

void G_Fruit::doStrikeFly(const eng::Vec2& p) {
    float theta = G_Tools::getAngle_Hor_R(p, getPosition());
    m_velocity = eng::Vec2(kStrikeSpeed * std::cos(theta), kStrikeSpeed * std::sin(theta));
    // The strike replaces the velocity but keeps m_accel; restarting the time keeps the curve
    // exact from the new starting point.
    m_moveTime = 0;
}

void G_Fruit::doStrikeFly(const eng::Vec2& a, const eng::Vec2& b) {
    doStrikeFly(getEntryPoint(getPosition(), static_cast<int>(getColRadius()), a, b));
}

// Puts the swipe's line into the circle's equation and solves the quadratic. Centre (0, 0), radius
// 50 and a swipe from (-100, 30) to (100, 30) give k = 0, m = 30, qc = -1600, disc = 6400 and root
// = 80; moving right takes the smaller u, -40, so the entry is (-40, 30).
eng::Vec2 G_Fruit::getEntryPoint(const eng::Vec2& c, int radius, const eng::Vec2& a, const eng::Vec2& b) {
    const double r = radius;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The line as v = k*u + m over the main axis u; (cu, cv) the centre on the same axes.
    auto cross = [r](double k, double m, double cu, double cv, bool smaller) {
        double qa = 1 + k * k;
        double qb = 2 * (k * (m - cv) - cu);
        double qc = cu * cu + (m - cv) * (m - cv) - r * r;
        double disc = qb * qb - 4 * qa * qc;
        if (disc < 0) disc = 0;   // grazing swipe: the nearest point of the circle
        double root = std::sqrt(disc);
        double u = smaller ? (-qb - root) / (2 * qa) : (-qb + root) / (2 * qa);
        return std::make_pair(u, k * u + m);
    };
    if (std::fabs(dx) > 0.1) {
        double k = dy / dx, m = a.y - k * a.x;
        auto uv = cross(k, m, c.x, c.y, dx >= 0);
        return eng::Vec2(static_cast<float>(uv.first), static_cast<float>(uv.second));
    }
    // A nearly vertical swipe would divide by a dx close to 0, so y becomes the main axis. The
    // centre goes in with its axes swapped, and the result is swapped back.
    if (std::fabs(dy) > 0.1) {
        double k = dx / dy, m = a.x - k * a.y;
        auto uv = cross(k, m, c.y, c.x, dy >= 0);
        return eng::Vec2(static_cast<float>(uv.second), static_cast<float>(uv.first));
    }
    return eng::Vec2(0, 0);
}

}  // namespace Y_Arcade
