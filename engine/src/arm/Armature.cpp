/*
 * Builds an armature from data registered in DataStore and passes each time step on to its
 * Animation. m_owned owns the bones, while m_boneList and m_bones hold plain pointers to them by
 * index and by name. The data is shared, so it stays alive for a running armature even after the
 * store is cleared.
 */
#include "eng/arm/Armature.h"

#include "eng/Log.h"
#include "eng/arm/DataStore.h"

namespace eng {
namespace arm {

Armature* Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = DataStore::shared()->find(name);
    if (!data) {
        log("arm::Armature: \"%s\" is not registered", name.c_str());
        return nullptr;
    }
    Armature* a = new (std::nothrow) Armature();
    if (!a || !a->init() || !a->initWithData(std::move(data))) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool Armature::initWithData(std::shared_ptr<const ArmatureData> data) {
    m_data = std::move(data);
    setAnchorPoint(Vec2{0.5f, 0.5f});
    m_owned.reserve(m_data->bones.size());
    for (const BoneData& b : m_data->bones) {
        m_owned.push_back(std::make_unique<Bone>(this, b));
        Bone* bone = m_owned.back().get();
        m_boneList.push_back(bone);
        m_bones[b.name] = bone;
    }
    // Parents are linked in a second pass, when all bones exist, so a parent may stand anywhere in
    // the list. A negative index leaves the bone without a parent.
    for (size_t i = 0; i < m_data->bones.size(); ++i) {
        const int p = m_data->bones[i].parentIndex;
        if (p >= 0) m_boneList[i]->setParentBone(m_boneList[static_cast<size_t>(p)]);
    }
    m_animation = std::make_unique<Animation>(this, m_data);
    setAdvanceEnabled(true);
    return true;
}

Armature::~Armature() = default;

Bone* Armature::bone(const std::string& name) const {
    auto it = m_bones.find(name);
    return it == m_bones.end() ? nullptr : it->second;
}

void Armature::advance(float dt) { m_animation->advance(dt); }

}  // namespace arm
}  // namespace eng
