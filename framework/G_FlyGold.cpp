/*
 * Launches a ring of gems and carries each one's trail and landing. flyGolds_boom queues two
 * waypoints for a gem and places it at the start; the mover base class then steps it through the
 * overrides here. doMove shifts the trail against each step, setOver starts the landing animation,
 * and doOver delays the base class's ending until that animation is done.
 */
#include "framework/G_FlyGold.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "eng/Streak.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"

namespace Y_Arcade {

namespace {
constexpr float kTwoPi = 6.28318530717959f;
constexpr float kBurstRadius = 100.0f;
constexpr float kBurstTime = 0.2f;
constexpr float kFlySpeed = 500.0f;  // points per second on the way to the purse
constexpr float kFlyMinEnd = 0.2f;
constexpr float kFlyMaxEnd = 0.6f;
constexpr int kSoundTag = 1;  // the gem that plays the landing sound
}  // namespace

G_FlyGold* G_FlyGold::create() {
    G_FlyGold* p = new (std::nothrow) G_FlyGold();
    if (p && p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

G_FlyGold::G_FlyGold() = default;

G_FlyGold::~G_FlyGold() = default;

bool G_FlyGold::init() {
    if (!eng::Node::init()) return false;

    m_trailHolder = eng::Node::create();
    // The holder is required because setStart and doMove use it unchecked; the streak and the gem
    // figure may be missing.
    if (!m_trailHolder) return false;
    m_trailHolder->setPosition(eng::Vec2(0, 0));
    addChild(m_trailHolder, 0);

    if (eng::Streak* streak = eng::Streak::create(0.2f, 1.0f, 16.0f, eng::Color3B(255, 255, 255),
                                                  "img/eff_move_light.png")) {
        streak->setBlendFunc(eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::One});
        streak->setPosition(eng::Vec2(0, 0));
        m_trailHolder->addChild(streak);
    }

    m_gem = G_AniPlayer::create("gem_icon", G_AniPlayer::ANI_ARMATURE);
    if (m_gem) {
        m_gem->setPosition(eng::Vec2(0, 0));
        addChild(m_gem);
        m_gem->setAction(0, true);
    }

    scheduleUpdate();
    return true;
}

void G_FlyGold::setStart(const eng::Vec2& pos, float /*angle*/) {
    // The heading is left as it is: the first waypoint sets it without smoothing.
    m_trailHolder->setPosition(eng::Vec2(0, 0));
    // Clears the offsets doMove has built up, so holder and streak start back on the gem.
    for (eng::Node* child : m_trailHolder->getChildren()) {
        child->setPosition(eng::Vec2(0, 0));
        if (auto* streak = dynamic_cast<eng::Streak*>(child)) streak->reset();
    }
    setPosition(pos);
}

void G_FlyGold::doMove(const eng::Vec2& pos) {
    const eng::Vec2 delta = pos - getPosition();
    // For a step of (10, 0) the holder goes from (0, 0) to (-10, 0) and the streak to (10, 0); the
    // offsets cancel, so the streak stays on the gem.
    m_trailHolder->setPosition(m_trailHolder->getPosition() - delta);
    for (eng::Node* child : m_trailHolder->getChildren()) child->setPosition(child->getPosition() + delta);
    setPosition(pos);
}

void G_FlyGold::setOver() {
    G_MoveNode::setOver();
    if (m_gem) m_gem->setAction(1, false);
}

void G_FlyGold::doOver() {
    if (m_gem && !m_gem->isActionOver()) return;
    // The tag is read before the base call, which takes the gem off its parent.
    if (getTag() == kSoundTag) G_Music::getShared()->play_EF(MUSIC_EF_UI_GOLD_OVER, false);
    G_MoveNode::doOver();
}

void G_FlyGold::flyGolds_boom(eng::Node* parent, const eng::Vec2& from, const eng::Vec2& to, int count) {
    for (int i = 0; parent && i < count; ++i) {
        // With 8 gems, i = 2 is a quarter turn, so burst is from + (0, 100). A count of 0 never
        // gets here to divide.
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        const eng::Vec2 burst = from + eng::Vec2(std::cos(a), std::sin(a)) * kBurstRadius;
        G_FlyGold* gold = G_FlyGold::create();
        if (!gold) continue;
        parent->addChild(gold, 0, i);
        gold->addAction(burst, kBurstTime, false);
        // 200 points take 200 / 500 = 0.4 s; 50 points are raised to 0.2 s, the end of the burst,
        // and 400 are cut to 0.6 s.
        const float end = std::min(std::max((to - burst).length() / kFlySpeed, kFlyMinEnd), kFlyMaxEnd);
        gold->addAction(to, end, true);
        gold->setStart(from, a);
    }
    G_Music::getShared()->play_EF(MUSIC_EF_UI_GOLD_APPEAR, false);
}

}  // namespace Y_Arcade
