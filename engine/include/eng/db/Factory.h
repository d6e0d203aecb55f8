// The shared DragonBones factory: skeleton and atlas data by name, and displays built from them.
// - Files resolve through the search paths. Skeleton and atlas load in either order; the atlas
//   image need not exist. A name given as "" means the data's own name. Loading a name that is
//   already loaded keeps the first data (true). scale multiplies bone positions.
// - buildDisplay(armature, data): data "" searches every loaded skeleton, first loaded first;
//   an unknown armature or data name gives null.
// - Purged when the director tears down and at a full reset.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "eng/db/SkeletonData.h"

namespace eng {
namespace db {

class Display;

class Factory {
public:
    static Factory* shared();

    bool loadSkeleton(const std::string& file, const std::string& name = "", float scale = 1);
    bool loadAtlas(const std::string& file, const std::string& name = "", float scale = 1);
    Display* buildDisplay(const std::string& armature, const std::string& data = "");
    bool hasSkeleton(const std::string& name) const;
    const AtlasData* atlas(const std::string& name) const;
    void clear();

    static bool parseSkeleton(const std::string& text, SkeletonData& out, float scale = 1,
                              std::string* error = nullptr);

private:
    Factory() = default;
    std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> m_skeletons;   // load order
    // Sorted by name, shared with the parse kept per file; a vector, so a boot after a purge
    // refills the room the last one left instead of allocating a node per atlas.
    std::vector<std::pair<std::string, std::shared_ptr<const AtlasData>>> m_atlases;
};

}  // namespace db
}  // namespace eng
