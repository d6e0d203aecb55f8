/*
 * Computes a bone's place on demand by walking its parent chain, so nothing is cached and a moved
 * parent shows at the next call.
 */
#include "eng/db/DbBone.h"

namespace eng {
namespace db {

DbBone::DbBone(const BoneData& data)
    : m_name(data.name), m_pos(data.pos), m_rotation(data.rotation), m_scale(data.scale) {}

Affine DbBone::globalTransform() const {
    constexpr float kDeg = 180.0f / 3.14159265358979323846f;
    // m_offsetRotation is in radians and is converted to degrees before the sum: 0.5 adds about
    // 28.65.
    Affine t = boneLocalTransform(m_pos, m_rotation + m_offsetRotation * kDeg, m_scale);
    for (const DbBone* p = m_parent; p; p = p->m_parent)
        t = boneLocalTransform(p->m_pos, p->m_rotation + p->m_offsetRotation * kDeg, p->m_scale) * t;
    return t;
}

Vec2 DbBone::globalPosition() const {
    const Affine t = globalTransform();
    return Vec2{t.tx, t.ty};
}

}  // namespace db
}  // namespace eng
