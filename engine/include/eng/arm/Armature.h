// An editor-armature node, created by name from the shared data store. It owns its bones and
// animation player and advances the animation in the internal-advance phase while it runs.
// Anchor (0.5, 0.5). Scene files may give it ordinary children.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/Node.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Bone.h"

namespace eng {
namespace arm {

class Armature : public Node {
public:
    static Armature* create(const std::string& name);   // null for a name not in the store

    const std::string& armatureName() const { return m_data->name; }
    Animation* animation() const { return m_animation.get(); }
    Bone* bone(const std::string& name) const;
    const std::map<std::string, Bone*>& bones() const { return m_bones; }
    const std::vector<Bone*>& boneList() const { return m_boneList; }   // data order
    double fps() const { return m_data->fps; }

    void advance(float dt) override;
    const char* drawKind() const override { return "armature"; }

protected:
    Armature() = default;
    ~Armature() override;

private:
    bool initWithData(std::shared_ptr<const ArmatureData> data);

    std::shared_ptr<const ArmatureData> m_data;
    std::vector<std::unique_ptr<Bone>> m_owned;
    std::vector<Bone*> m_boneList;
    std::map<std::string, Bone*> m_bones;
    std::unique_ptr<Animation> m_animation;
};

}  // namespace arm
}  // namespace eng
