// The shared DragonBones factory: skeleton and atlas data by name, and displays built from them.
// - Files resolve through the search paths. Skeleton and atlas load in either order; the atlas
//   image need not exist. A name given as "" means the data's own name. Loading a name that is
//   already loaded keeps the first data (true). scale multiplies bone positions.
// - buildDisplay(armature, data): data "" searches every loaded skeleton, first loaded first;
//   an unknown armature or data name gives null.
// - loadSkeletonLater / loadAtlasLater look the file up at once (a missing file is named then, as
//   by the loads) but read and parse it only when the factory's data is first needed: the next
//   load, lookup or build runs every waiting load first, in the order asked, so the registration
//   order is that of the calls. A damaged file is named when its load runs.
// - Purged when the director tears down and at a full reset (waiting loads are dropped too).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "eng/TextList.h"
#include "eng/db/SkeletonData.h"

namespace eng {
namespace db {

class Display;

class Factory {
public:
    static Factory* shared();

    bool loadSkeleton(const std::string& file, const std::string& name = "", float scale = 1);
    bool loadAtlas(const std::string& file, const std::string& name = "", float scale = 1);
    bool loadSkeletonLater(const std::string& file);   // false for a missing file
    bool loadAtlasLater(const std::string& file);
    Display* buildDisplay(const std::string& armature, const std::string& data = "");
    bool hasSkeleton(const std::string& name);
    const AtlasData* atlas(const std::string& name);
    void clear();

    static bool parseSkeleton(const std::string& text, SkeletonData& out, float scale = 1,
                              std::string* error = nullptr);

private:
    Factory() = default;
    bool defer(const std::string& file, bool skeleton);
    void runWaitingLoads();
    bool loadSkeletonFrom(const std::string& file, const std::string& path, const std::string& name, float scale);
    bool loadAtlasFrom(const std::string& file, const std::string& path, const std::string& name);

    // Loads asked for later, in order: the file as named, its resolved path and whether it is a
    // skeleton. Kept end to end, so a boot's hundred figure files cost no string each.
    TextList m_waitingFiles;
    TextList m_waitingPaths;
    std::vector<bool> m_waitingSkeleton;
    std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> m_skeletons;   // load order
    // Sorted by name, shared with the parse kept per file; a vector, so a boot after a purge
    // refills the room the last one left instead of allocating a node per atlas.
    std::vector<std::pair<std::string, std::shared_ptr<const AtlasData>>> m_atlases;
};

}  // namespace db
}  // namespace eng
