// The shipped resource tree against the runtimes: every armature descriptor, DragonBones pair
// and particle file under the runtime "res" folder loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "eng/Files.h"
#include "eng/Particles.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "eng/host.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Walks the runtime resource tree and picks a loader by the end of each file name, through this
// suffix test. Armature and skeleton files are first parsed directly, which yields an error text
// and the names inside, and then loaded into the shared stores from which each named object is
// built. Particle files are simply created. The test is skipped when the tree does not exist.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ShippedAnimations, EveryDescriptorInTheResourceTreeLoads) {
    const fs::path root = TAZZLE_RES_DIR;
    if (!fs::exists(root)) GTEST_SKIP() << "no runtime resource tree at " << root;
    host::Config c;
    c.resourceRoot = root.string();
    host::configure(c);
    int armatures = 0, skeletons = 0, plists = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string path = e.path().string();
        SCOPED_TRACE(path);
        // The three endings exclude each other, and files with any other ending are ignored.
        if (endsWith(path, ".ExportJson")) {
            std::vector<arm::ArmatureData> data;
            std::string error;
            EXPECT_TRUE(arm::DataStore::parse(Files::shared()->readText(path), data, &error)) << error;
            // Armature::create looks names up in the shared store, so the file must be added
            // before the loop below.
            ASSERT_TRUE(arm::DataStore::shared()->addFile(path));
            for (const auto& a : data) EXPECT_NE(arm::Armature::create(a.name), nullptr) << a.name;
            ++armatures;
        } else if (endsWith(path, "_ske.json")) {
            db::SkeletonData sk;
            std::string error;
            ASSERT_TRUE(db::Factory::parseSkeleton(Files::shared()->readText(path), sk, 1, &error)) << error;
            ASSERT_TRUE(db::Factory::shared()->loadSkeleton(path));
            // "_ske.json" has nine characters: "hero_ske.json" becomes "hero_tex.json". The atlas
            // is loaded before the displays are built.
            const std::string atlas = path.substr(0, path.size() - 9) + "_tex.json";
            EXPECT_TRUE(db::Factory::shared()->loadAtlas(atlas));
            for (const auto& a : sk.armatures) EXPECT_NE(db::Factory::shared()->buildDisplay(a.name, sk.name), nullptr);
            ++skeletons;
        } else if (endsWith(path, ".plist")) {
            EXPECT_NE(Particles::create(path), nullptr);
            ++plists;
        }
    }
    // The counts are only reported, not checked, so a tree with no files of a kind still passes.
    RecordProperty("armatures", armatures);
    RecordProperty("skeletons", skeletons);
    RecordProperty("plists", plists);
    // There is no fixture here, so the test clears the shared stores itself.
    host::resetAll();
}

}  // namespace
