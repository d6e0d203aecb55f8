// Writers for animation descriptor fixtures, so tests can build armatures and DragonBones data
// in a temporary folder. They serialise the layer's own data structs:
//
//   using namespace eng::testing;
//   eng::arm::ArmatureData a = armature("hero", 60);
//   a.bones.push_back(bone("body"));
//   a.bones.push_back(bone("blade", "body", {0, 40}));
//   a.animations.push_back(clip("001attack", 36, false, {{12, "hit", "blade"}}));
//   writeArmatureFile(dir.file("ani/hero.ExportJson"), {a});
//
//   writeDragonBones(dir.file("ani/skill"), dbSkeleton("skill", 24, {dbArmature("skill", {dbClip("001fly", 24, 0)})}));
//   // -> ani/skill_ske.json + ani/skill_tex.json
//
// Parent indices of bones are ignored (the files name parents); parent directories are created.
#pragma once
#include <string>
#include <vector>

#include "eng/arm/ArmatureData.h"
#include "eng/db/SkeletonData.h"

namespace eng::testing {

BoneData bone(const std::string& name, const std::string& parent = "", Vec2 pos = {}, float rotation = 0,
              Vec2 scale = {1, 1});
BoneData withDisplays(BoneData b, const std::vector<Rect>& boxes, int display = 0);
BoneData withCollider(BoneData b, const std::vector<Vec2>& polygon);

arm::ArmatureData armature(const std::string& name, double fps = 60);
arm::AnimationData clip(const std::string& name, int frames, bool loop = false,
                        const std::vector<arm::FrameEventData>& events = {});
std::string armatureJson(const std::vector<arm::ArmatureData>& armatures);
bool writeArmatureFile(const std::string& path, const std::vector<arm::ArmatureData>& armatures);

db::DbAnimationData dbClip(const std::string& name, int frames, int times = 1);
db::DbArmatureData dbArmature(const std::string& name, const std::vector<db::DbAnimationData>& clips,
                              const std::vector<BoneData>& bones = {});
db::SkeletonData dbSkeleton(const std::string& name, double fps, const std::vector<db::DbArmatureData>& armatures);
std::string dbSkeletonJson(const db::SkeletonData& skeleton);
std::string dbAtlasJson(const std::string& name, const std::string& image = "", Size size = {});
// Writes <stem>_ske.json and <stem>_tex.json.
bool writeDragonBones(const std::string& stemPath, const db::SkeletonData& skeleton);

}  // namespace eng::testing
