/*
 * Hands out wheel-mark sprites from a ring that grows only when no sprite is free. lay searches
 * from m_next for a sprite without a parent and asks makeMark for a new entry if there is none. It
 * then resets the sprite and runs its stored fade, whose last step detaches the sprite and so
 * frees it for a later call.
 */
#include "arena/car/G_CarMarkPool.h"

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/FadeOut.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"

namespace Y_Arcade {

namespace {

constexpr double kStandSeconds = 0.5;
constexpr double kFadeSeconds = 0.2;
constexpr float kMarkScale = 0.25f;

}  // namespace

// The fade's last step holds a bare sprite pointer, so actions stop before either object is
// released. The releases pair with the retains in makeMark.
G_CarMarkPool::~G_CarMarkPool() {
    for (Mark& m : m_marks) {
        m.sprite->stopAllActions();
        if (m.sprite->getParent()) m.sprite->removeFromParent();
        m.fade->release();
        m.sprite->release();
    }
}

bool G_CarMarkPool::makeMark() {
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    // The sprite is the pool's for good, so the fade's last step may name it.
    eng::Sequence* fade = eng::Sequence::create({eng::Delay::create(kStandSeconds), eng::FadeOut::create(kFadeSeconds),
                                                 eng::CallFunc::create([sprite]() { sprite->removeFromParent(); })});
    if (!fade) return false;
    sprite->retain();
    fade->retain();
    // Into the ring just before the oldest, so marks keep being handed out oldest first.
    m_marks.insert(m_marks.begin() + static_cast<long>(m_next), Mark{sprite, fade});
    return true;
}

eng::Sprite* G_CarMarkPool::lay(eng::Node* layer, eng::Texture* texture, const eng::Vec2& pos, float rotation) {
    if (!layer || !texture) return nullptr;
    size_t n = m_marks.size(), k = 0;
    for (; k < n; ++k)
        if (!m_marks[(m_next + k) % n].sprite->getParent()) break;
    size_t at;
    if (k < n) {
        at = (m_next + k) % n;
    } else {
        if (!makeMark()) return nullptr;
        // With three marks all laid and m_next 1, the new one takes index 1, the oldest moves to 2
        // and m_next becomes 2.
        at = m_next;
    }
    m_next = (at + 1) % m_marks.size();
    Mark& m = m_marks[at];
    m.sprite->setTexture(texture);
    m.sprite->setScale(kMarkScale, kMarkScale);
    m.sprite->setRotation(rotation);
    m.sprite->setPosition(pos);
    m.sprite->setOpacity(255);
    layer->addChild(m.sprite);
    m.sprite->runAction(m.fade);
    return m.sprite;
}

}  // namespace Y_Arcade
