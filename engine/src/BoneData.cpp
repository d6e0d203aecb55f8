#include "eng/BoneData.h"

namespace eng {

Affine boneLocalTransform(const Vec2& pos, float rotationDeg, const Vec2& scale) {
    const float r = rotationDeg * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Clockwise rotation: (x, y) -> (x cos + y sin, -x sin + y cos), after the scale.
    Affine t;
    t.a = cs * scale.x;
    t.b = -sn * scale.x;
    t.c = sn * scale.y;
    t.d = cs * scale.y;
    t.tx = pos.x;
    t.ty = pos.y;
    return t;
}

}  // namespace eng
