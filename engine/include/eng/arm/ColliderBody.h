// One collider polygon of a bone: vertices in bone-local space; calculatedVertices() maps them
// through the bone's armature transform (the parent chain), not the armature node's transform.
#pragma once
#include <vector>

#include "eng/Types.h"

namespace eng {
namespace arm {

class Bone;

struct ColliderBody {
    std::vector<Vec2> vertices;
    const Bone* bone = nullptr;

    std::vector<Vec2> calculatedVertices() const;
    void calculatedVertices(std::vector<Vec2>& out) const;   // reuses out's storage
};

}  // namespace arm
}  // namespace eng
