/*
 * Gives a collider's polygon in the armature's space, using the bone's transform at the time of
 * the call.
 */
#include "eng/arm/ColliderBody.h"

#include "eng/arm/Bone.h"

namespace eng {
namespace arm {

std::vector<Vec2> ColliderBody::calculatedVertices() const {
    std::vector<Vec2> out;
    calculatedVertices(out);
    return out;
}

// Refills out, so a caller can reuse one vector and its storage.
void ColliderBody::calculatedVertices(std::vector<Vec2>& out) const {
    out.clear();
    const Affine t = bone ? bone->armatureTransform() : Affine{};
    for (const Vec2& v : vertices) out.push_back(t.apply(v));
}

}  // namespace arm
}  // namespace eng
