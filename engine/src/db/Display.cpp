/*
 * Assembles a node that owns one armature and its animation, shares the skeleton data they are
 * built from, and passes frame time on to the animation.
 */
#include "eng/db/Display.h"

namespace eng {
namespace db {

Display* Display::create(std::shared_ptr<const SkeletonData> skeleton, const DbArmatureData* armature) {
    Display* d = new (std::nothrow) Display();
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->m_skeleton = std::move(skeleton);
    // The animation must exist before the armature, which receives a plain pointer to it.
    d->m_animation = std::make_unique<DbAnimation>(d->m_skeleton, armature);
    d->m_armature = std::make_unique<DbArmature>(*armature, d->m_animation.get());
    d->setAnchorPoint(Vec2{0.5f, 0.5f});
    d->setAdvanceEnabled(true);
    d->autorelease();
    return d;
}

Display::~Display() = default;

void Display::advance(float dt) { m_animation->advance(dt); }

}  // namespace db
}  // namespace eng
