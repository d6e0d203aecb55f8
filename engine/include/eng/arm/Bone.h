// A bone of an armature node: local position, rotation and scale, the armature transform (the
// parent chain of T(pos) * R(rotation) * S(scale)), displays with bounding boxes and collider
// bodies. position() is local (armature space for root bones).
// changeDisplay: 0 <= i < count shows display i, -1 shows none; any other index is ignored and
// logged once per bone and index.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "eng/BoneData.h"
#include "eng/arm/ColliderBody.h"

namespace eng {
namespace arm {

class Armature;

class Bone {
public:
    Bone(Armature* owner, const BoneData& data);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const std::string& name() const { return m_name; }
    Armature* armature() const { return m_owner; }
    Bone* parentBone() const { return m_parent; }
    void setParentBone(Bone* p) { m_parent = p; }

    Vec2 position() const { return m_pos; }
    void setPosition(const Vec2& p) { m_pos = p; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    Vec2 getScale() const { return m_scale; }
    void setScale(const Vec2& s) { m_scale = s; }

    Affine localTransform() const;
    Affine armatureTransform() const;
    const std::vector<ColliderBody>& colliderBodies() const { return m_colliders; }

    void changeDisplay(int index, bool force);
    int displayIndex() const { return m_display; }
    int displayCount() const { return static_cast<int>(m_displays.size()); }
    Rect displayBoundingBox() const;   // zero rect without a shown display

private:
    Armature* m_owner;
    Bone* m_parent = nullptr;
    std::string m_name;
    Vec2 m_pos;
    float m_rotation = 0;
    Vec2 m_scale{1, 1};
    std::vector<Rect> m_displays;
    int m_display = -1;
    std::vector<ColliderBody> m_colliders;
    std::set<int> m_reported;
};

}  // namespace arm
}  // namespace eng
