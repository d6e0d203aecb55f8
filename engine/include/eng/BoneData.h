// A bone as both animation descriptors describe it (bone-local units: points, degrees clockwise):
// name, parent ("" = root), position, rotation, scale, display boxes, the shown display
// (-1 none) and collider polygons.
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"

namespace eng {

struct BoneData {
    std::string name;
    std::string parent;
    int parentIndex = -1;        // index in the armature's bone list, -1 for a root bone
    Vec2 pos;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<Rect> displays;  // each display's box
    int display = 0;             // -1 none (also when there are no displays)
    std::vector<std::vector<Vec2>> colliders;
};

// Local transform T(pos) * R(rotation) * S(scale), rotation clockwise in degrees.
Affine boneLocalTransform(const Vec2& pos, float rotationDeg, const Vec2& scale);

}  // namespace eng
