/*
 * Turns the bone records of one armature into linked DbBone objects and forwards time to an
 * animation it points to but does not own. The bones belong to m_owned, while m_list holds plain
 * pointers in the same order for linking and lookup.
 */
#include "eng/db/DbArmature.h"

#include "eng/db/DbAnimation.h"

namespace eng {
namespace db {

DbArmature::DbArmature(const DbArmatureData& data, DbAnimation* animation) : m_name(data.name), m_animation(animation) {
    m_owned.reserve(data.bones.size());
    for (const BoneData& b : data.bones) {
        m_owned.push_back(std::make_unique<DbBone>(b));
        m_list.push_back(m_owned.back().get());
    }
    // Linking needs its own pass because a parentIndex may name a bone further down the list. A
    // negative index leaves the bone without a parent.
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const int p = data.bones[i].parentIndex;
        if (p >= 0) m_list[i]->setParentBone(m_list[static_cast<size_t>(p)]);
    }
}

DbBone* DbArmature::bone(const std::string& name) const {
    for (DbBone* b : m_list)
        if (b->name() == name) return b;
    return nullptr;
}

void DbArmature::advanceTime(float t) {
    // Bone positions are computed on demand, so only the animation clock moves.
    if (t > 0 && m_animation) m_animation->advanceBy(t);
}

}  // namespace db
}  // namespace eng
