/*
 * Keeps a bone's pose, display boxes and colliders and places them in the armature's space.
 * armatureTransform serves both the bounding box and the collider vertices; it walks up the
 * parents on each call, so a moved parent shows at once.
 */
#include "eng/arm/Bone.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {
namespace arm {

Bone::Bone(Armature* owner, const BoneData& data)
    : m_owner(owner),
      m_name(data.name),
      m_pos(data.pos),
      m_rotation(data.rotation),
      m_scale(data.scale),
      m_displays(data.displays),
      m_display(data.display) {
    m_colliders.reserve(data.colliders.size());
    // Each collider points back to this bone, so the bone must not be copied or moved to another
    // address.
    for (const auto& poly : data.colliders) m_colliders.push_back(ColliderBody{poly, this});
}

Affine Bone::localTransform() const { return boneLocalTransform(m_pos, m_rotation, m_scale); }

Affine Bone::armatureTransform() const {
    Affine t = localTransform();
    // The order matters: with root R, parent P and bone B the result is R * P * B.
    for (const Bone* p = m_parent; p; p = p->m_parent) t = p->localTransform() * t;
    return t;
}

void Bone::changeDisplay(int index, bool) {
    // Index -1 is valid and means no display; displayBoundingBox then returns a default Rect.
    if (index >= -1 && index < displayCount()) {
        m_display = index;
        return;
    }
    if (m_reported.insert(index).second)
        log("arm::Bone %s: display index %d out of range (%d displays); ignored", m_name.c_str(), index,
            displayCount());
}

Rect Bone::displayBoundingBox() const {
    if (m_display < 0 || m_display >= displayCount()) return Rect{};
    const Rect& box = m_displays[static_cast<size_t>(m_display)];
    const Affine t = armatureTransform();
    const Vec2 c[4] = {t.apply(box.origin), t.apply(Vec2{box.getMaxX(), box.getMinY()}),
                       t.apply(Vec2{box.getMaxX(), box.getMaxY()}), t.apply(Vec2{box.getMinX(), box.getMaxY()})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // A rotation can make any corner the outermost, so all four are compared.
    for (const Vec2& v : c) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace arm
}  // namespace eng
