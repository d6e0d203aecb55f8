// The armature of a DragonBones display: its bones by name. advanceTime(t) moves the animation
// by t (scaled by its time scale) and refreshes the bones; advanceTime(0) only refreshes them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "eng/db/DbBone.h"
#include "eng/db/SkeletonData.h"

namespace eng {
namespace db {

class DbAnimation;

class DbArmature {
public:
    DbArmature(const DbArmatureData& data, DbAnimation* animation);
    DbArmature(const DbArmature&) = delete;
    DbArmature& operator=(const DbArmature&) = delete;

    const std::string& name() const { return m_name; }
    DbBone* bone(const std::string& name) const;
    const std::vector<DbBone*>& bones() const { return m_list; }
    void advanceTime(float t);

private:
    std::string m_name;
    std::vector<std::unique_ptr<DbBone>> m_owned;
    std::vector<DbBone*> m_list;
    DbAnimation* m_animation;
};

}  // namespace db
}  // namespace eng
