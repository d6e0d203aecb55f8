// The file layer learns the resource tree once: lookups and misses under the resource root are
// answered from memory, the writable folder stays live, what readers parse from a resource file is
// kept until purge(); and the readers name a file they cannot find or refuse, once per name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Files.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/Particles.h"
#include "eng/SceneFile.h"
#include "eng/Sprite.h"
#include "eng/Streak.h"
#include "eng/arm/DataStore.h"
#include "eng/db/Factory.h"
#include "eng/host.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace eng;
using eng::testing::TempDir;

namespace {

// Written behind the layer's back (no purge), as a file that appears while the app runs.
void plainWrite(const std::string& path, const std::string& text) {
    Files::shared()->createDirectory(path.substr(0, path.rfind('/')));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string sceneText(int tag) {
    return R"({"format": "eng.scene/1", "root": {"kind": "node", "children": [{"kind": "node", "tag": )" +
           std::to_string(tag) + "}]}}";
}

size_t linesWith(const std::string& part) {
    size_t n = 0;
    for (const std::string& l : logLines()) n += l.find(part) != std::string::npos;
    return n;
}

class FileLayer : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(eng::testing::writePng(res.file("img/a.png"), 4, 4));
        ASSERT_TRUE(eng::testing::writeFile(res.file("ui/menu.csb"), sceneText(7)));
        Files::shared()->setResourceRoot(res.path());
        Files::shared()->setWritablePath(writable.path());
        Files::shared()->setSearchPaths({"", "ui", writable.path()});
    }
    TempDir res, writable;
};

TEST_F(FileLayer, AfterOneWalkNamesAndMissesCostNoSystemCall) {
    Files* f = Files::shared();
    EXPECT_EQ(f->fullPath("img/a.png"), res.file("img/a.png"));
    const Files::Counts first = f->counts();
    EXPECT_EQ(first.walks, 1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(f->fullPath("menu.csb"), res.file("ui/menu.csb"));             // found in the second folder
        EXPECT_EQ(f->fullPath(res.file("img/a.png")), res.file("img/a.png"));   // a full path handed back
        EXPECT_EQ(f->fullPath("ui/../img/a.png"), res.file("ui/../img/a.png"));   // as spelled, found
        EXPECT_FALSE(f->exists(res.file("img/none.png")));
    }
    EXPECT_EQ(f->counts().walks, 1);
    EXPECT_EQ(f->counts().stats, first.stats);   // nothing under the root asked of the file system again
    // A second boot on the same root keeps what was learnt.
    f->setResourceRoot(res.path());
    f->setSearchPaths({"", "ui"});
    EXPECT_EQ(f->fullPath("menu.csb"), res.file("ui/menu.csb"));
    EXPECT_EQ(f->counts().walks, 1);
}

TEST_F(FileLayer, NamesSpelledWithEmptyDotAndDotDotPartsMeetTheLearntTree) {
    Files* f = Files::shared();
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"img/a.png", true},          {"img//a.png", true},       {"img/./a.png", true},
        {"ui/../img/a.png", true},    {"img/.//./a.png", true},   {"ui/x/../../img/a.png", true},
        {"img/.a.png", false},        {"img/..a.png", false},     {"img/a..png", false},
        {"img/a.png/..", false},      {"img/...", false},         {"img/../ui/menu.csb", true},
        // Tidied by spelling alone, as the layer does: a trailing "." or "/" goes, and a name
        // tried in the "ui" folder may climb out of it.
        {"img/a.png/.", true},        {"ui/./menu.csb/", true},   {"ui/../../img/a.png", true},
    };
    for (const auto& c : cases) EXPECT_EQ(f->exists(c.name), c.found) << c.name;
    // A full path spelled the same ways.
    EXPECT_TRUE(f->exists(res.path() + "img//a.png"));
    EXPECT_TRUE(f->exists(res.path() + "ui/.././img/a.png"));
    EXPECT_FALSE(f->exists(res.path() + "img/a.png/.."));
    EXPECT_FALSE(f->exists(res.path() + "img/.a.png"));
}

TEST_F(FileLayer, TheWritableFolderStaysLiveAndTheTreeChangesOnlyWithAPurge) {
    Files* f = Files::shared();
    EXPECT_EQ(f->fullPath("late.csb"), "");
    plainWrite(writable.file("late.csb"), sceneText(1));   // unpacked at run time
    EXPECT_EQ(f->fullPath("late.csb"), writable.file("late.csb"));
    plainWrite(res.file("ui/added.csb"), sceneText(2));    // a resource added behind the layer's back
    EXPECT_EQ(f->fullPath("added.csb"), "");
    f->purge();
    EXPECT_EQ(f->fullPath("added.csb"), res.file("ui/added.csb"));
    EXPECT_EQ(f->counts().walks, 1);
}

TEST_F(FileLayer, AResourceIsReadOnceAndItsDocumentKeptUntilPurge) {
    Files* f = Files::shared();
    ASSERT_NE(SceneFile::loadNode("menu.csb"), nullptr);
    const long opens = f->counts().opens;
    for (int i = 0; i < 5; ++i) {
        Node* n = SceneFile::loadNode("menu.csb");
        ASSERT_NE(n, nullptr);
        EXPECT_NE(n->getChildByTag(7), nullptr);
        EXPECT_NE(SceneFile::loadTimeline("menu.csb"), nullptr);
    }
    EXPECT_EQ(f->counts().opens, opens);
    // Rewritten in place: the kept document holds until the purge the rewriting test calls.
    plainWrite(res.file("ui/menu.csb"), sceneText(8));
    EXPECT_NE(SceneFile::loadNode("menu.csb")->getChildByTag(7), nullptr);
    f->purge();
    Node* fresh = SceneFile::loadNode("menu.csb");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->getChildByTag(8), nullptr);
    // Outside the root nothing is kept: a file in the writable folder is read on every load.
    plainWrite(writable.file("w.csb"), sceneText(3));
    EXPECT_NE(SceneFile::loadNode("w.csb")->getChildByTag(3), nullptr);
    plainWrite(writable.file("w.csb"), sceneText(4));
    EXPECT_NE(SceneFile::loadNode("w.csb")->getChildByTag(4), nullptr);
    // Kept texts are shared, not copied.
    EXPECT_EQ(f->text("img/a.png"), f->text("img/a.png"));
}

TEST_F(FileLayer, ArmatureAndSkeletonDataOutliveTheirStoresAndComeBackWithoutARead) {
    eng::arm::ArmatureData a = eng::testing::armature("hero");
    a.animations.push_back(eng::testing::clip("run", 10));
    ASSERT_TRUE(eng::testing::writeArmatureFile(res.file("ani/hero.ExportJson"), {a}));
    ASSERT_TRUE(eng::testing::writeDragonBones(
        res.file("ani/skill"), eng::testing::dbSkeleton("skill", 24, {eng::testing::dbArmature("skill", {eng::testing::dbClip("fly", 24)})})));
    for (int boot = 0; boot < 3; ++boot) {
        ASSERT_TRUE(arm::DataStore::shared()->addFile("ani/hero.ExportJson"));
        ASSERT_TRUE(db::Factory::shared()->loadAtlas("ani/skill_tex.json"));
        ASSERT_TRUE(db::Factory::shared()->loadSkeleton("ani/skill_ske.json", "skill"));
        EXPECT_TRUE(arm::DataStore::shared()->has("hero"));
        EXPECT_NE(db::Factory::shared()->buildDisplay("skill"), nullptr);
        static long opens = 0;
        if (boot == 0) opens = Files::shared()->counts().opens;
        EXPECT_EQ(Files::shared()->counts().opens, opens) << "boot " << boot;
        arm::DataStore::shared()->clear();   // as at the end of a run
        db::Factory::shared()->clear();
    }
}

// Each reader names the file it cannot find or refuses in one line, however often it is asked.
TEST_F(FileLayer, ReadersNameAMissingOrDamagedFileOncePerName) {
    ASSERT_TRUE(eng::testing::writeFile(res.file("bad.png"), "no picture here, only text"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("bad.plist"), "<plist><dict><key>x</key></dict></plist>"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ani/bad.ExportJson"), R"({"format": "eng.armature/1"})"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ani/cut_ske.json"), R"({"format": "eng.dbskeleton/1", "arma)"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ani/cut_tex.json"), "{"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ui/parts.csb"),
                                        R"({"format": "eng.scene/1", "root": {"kind": "sprite", "file": "img/gone.png"}})"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ui/cut.csb"), R"({"format": "eng.scene/1", "root": {"ki)"));
    ASSERT_TRUE(eng::testing::writeFile(res.file("ui/view.csb"),
                                        R"({"format": "eng.scene/1", "root": {"kind": "imageView", "file": "img/noview.png"}})"));
    struct Case {
        const char* what;
        std::function<bool()> load;   // true when the load succeeded (it must not)
        const char* line;
    };
    const std::vector<Case> cases = {
        {"missing picture", [] { return Sprite::create("img/none.png") != nullptr; }, "\"img/none.png\" not found"},
        {"damaged picture", [] { return Sprite::create("bad.png") != nullptr; }, "\"bad.png\" is damaged"},
        {"missing particles", [] { return Particles::create("none.plist") != nullptr; }, "\"none.plist\" is missing"},
        {"damaged particles", [] { return Particles::create("bad.plist") != nullptr; }, "\"bad.plist\" is damaged"},
        {"missing armature", [] { return arm::DataStore::shared()->addFile("ani/none.ExportJson"); },
         "\"ani/none.ExportJson\" not found"},
        {"damaged armature", [] { return arm::DataStore::shared()->addFile("ani/bad.ExportJson"); },
         "\"ani/bad.ExportJson\" is damaged"},
        {"missing skeleton", [] { return db::Factory::shared()->loadSkeleton("ani/none_ske.json"); },
         "\"ani/none_ske.json\" not found"},
        {"cut skeleton", [] { return db::Factory::shared()->loadSkeleton("ani/cut_ske.json"); },
         "\"ani/cut_ske.json\" is damaged"},
        {"cut atlas", [] { return db::Factory::shared()->loadAtlas("ani/cut_tex.json"); }, "\"ani/cut_tex.json\" is damaged"},
        {"missing font", [] { return Label::createTTF("x", "word/none.ttf", 20) != nullptr; }, "\"word/none.ttf\" not found"},
        {"missing char map", [] { return Label::createCharMap("img/nomap.png", 10, 10, '0') != nullptr; },
         "\"img/nomap.png\" not found"},
        {"damaged char map", [] { return Label::createCharMap("bad.png", 10, 10, '0') != nullptr; }, "\"bad.png\" is damaged"},
        {"missing streak texture", [] { return Streak::create(1, 1, 1, Color3B{}, "img/nostreak.png") != nullptr; },
         "\"img/nostreak.png\" not found"},
        {"missing scene file", [] { return SceneFile::loadNode("ui/none.csb") != nullptr; }, "cannot load ui/none.csb: file not found"},
        {"damaged scene file", [] { return SceneFile::loadTimeline("ui/cut.csb") != nullptr; }, "cannot load ui/cut.csb: invalid JSON"},
        {"missing scene part", [] { return SceneFile::loadNode("parts.csb") == nullptr; }, "\"img/gone.png\" not found"},
        {"missing picture of a scene's image view", [] { return SceneFile::loadNode("view.csb") == nullptr; },
         "\"img/noview.png\" not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        EXPECT_FALSE(c.load());
        EXPECT_FALSE(c.load());
        EXPECT_EQ(linesWith(c.line), 1u);
    }
}

}  // namespace
