// A DragonBones display node, built by the factory. A normal node otherwise (tint, fade,
// actions, cascade like any node); its animation advances in the internal-advance phase while it
// runs. Anchor (0.5, 0.5).
#pragma once
#include <memory>
#include <string>

#include "eng/Node.h"
#include "eng/db/DbAnimation.h"
#include "eng/db/DbArmature.h"

namespace eng {
namespace db {

class Display : public Node {
public:
    DbAnimation* animation() const { return m_animation.get(); }
    DbArmature* armature() const { return m_armature.get(); }
    const std::string& armatureName() const { return m_armature->name(); }
    const std::string& dataName() const { return m_skeleton->name; }

    void advance(float dt) override;
    const char* drawKind() const override { return "dbDisplay"; }

protected:
    Display() = default;
    ~Display() override;

private:
    friend class Factory;
    static Display* create(std::shared_ptr<const SkeletonData> skeleton, const DbArmatureData* armature);

    std::shared_ptr<const SkeletonData> m_skeleton;
    std::unique_ptr<DbAnimation> m_animation;
    std::unique_ptr<DbArmature> m_armature;
};

}  // namespace db
}  // namespace eng
