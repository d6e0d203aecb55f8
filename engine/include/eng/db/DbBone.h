// A DragonBones bone. Bone space is the display's node space, y up, rotations clockwise like
// nodes. globalPosition() follows the parent chain of T(pos) * R(rotation + offset) * S(scale)
// and is computed on demand, so invalidate() only exists for callers that ask for a refresh.
#pragma once
#include <string>

#include "eng/BoneData.h"

namespace eng {
namespace db {

class DbBone {
public:
    explicit DbBone(const BoneData& data);
    DbBone(const DbBone&) = delete;
    DbBone& operator=(const DbBone&) = delete;

    const std::string& name() const { return m_name; }
    DbBone* parentBone() const { return m_parent; }
    void setParentBone(DbBone* p) { m_parent = p; }
    Vec2 position() const { return m_pos; }

    Affine globalTransform() const;
    Vec2 globalPosition() const;
    void setOffsetRotation(float radians) { m_offsetRotation = radians; }
    float getOffsetRotation() const { return m_offsetRotation; }
    void invalidate() {}

private:
    std::string m_name;
    DbBone* m_parent = nullptr;
    Vec2 m_pos;
    float m_rotation = 0;   // degrees
    Vec2 m_scale{1, 1};
    float m_offsetRotation = 0;   // radians
};

}  // namespace db
}  // namespace eng
