// Parsed editor-armature descriptors (".ExportJson", format "eng.armature/1").
#pragma once
#include <string>
#include <vector>

#include "eng/BoneData.h"

namespace eng {
namespace arm {

struct FrameEventData {
    int frame = 0;
    std::string name;
    std::string bone;   // "" = no bone
};

struct AnimationData {
    std::string name;
    int frames = 0;
    bool loop = false;
    std::vector<FrameEventData> events;   // sorted by frame (file order within a frame)
};

struct ArmatureData {
    std::string name;
    double fps = 60;
    std::vector<BoneData> bones;            // file order; parents resolved
    std::vector<AnimationData> animations;  // file order = action index order
};

}  // namespace arm
}  // namespace eng
