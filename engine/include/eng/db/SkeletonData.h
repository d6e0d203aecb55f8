// Parsed DragonBones descriptors: skeletons ("_ske.json", format "eng.dbskeleton/1") and
// atlases ("_tex.json", format "eng.dbatlas/1").
#pragma once
#include <string>
#include <vector>

#include "eng/BoneData.h"

namespace eng {
namespace db {

struct DbAnimationData {
    std::string name;
    int frames = 0;
    int times = 1;   // 0 = forever
};

struct DbArmatureData {
    std::string name;
    std::vector<BoneData> bones;   // parents resolved
    std::vector<DbAnimationData> animations;
    std::vector<std::string> animationNames;   // the animations' names in data order, shared by every display
};

struct SkeletonData {
    std::string name;
    double fps = 24;
    std::vector<DbArmatureData> armatures;
};

struct AtlasData {
    std::string name;
    std::string image;
    Size size;
};

}  // namespace db
}  // namespace eng
