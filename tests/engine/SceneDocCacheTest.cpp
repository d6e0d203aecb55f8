// One parse serves a file's tree and timeline, but a file rewritten between loads (same size,
// same moment) is read afresh, and a bad rewrite fails as before.
#include <gtest/gtest.h>

#include "eng/Files.h"
#include "eng/Node.h"
#include "eng/SceneFile.h"
#include "eng/Timeline.h"
#include "eng/host.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace eng;

namespace {

std::string sceneWithTag(int tag, int fps) {
    return R"({"format": "eng.scene/1", "root": {"kind": "node", "children": [{"kind": "node", "tag": )" +
           std::to_string(tag) + R"(}]}, "timeline": {"fps": )" + std::to_string(fps) +
           R"(, "animations": [{"name": "animation0", "start": 0, "end": 15}]}})";
}

class SceneDocCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Files::shared()->setSearchPaths({dir.path()}); }
    void TearDown() override { host::resetAll(); }
    eng::testing::TempDir dir;
};

TEST_F(SceneDocCacheTest, RewrittenFilesAreReadAfresh) {
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/a.csb"), sceneWithTag(11, 30)));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/b.csb"), sceneWithTag(22, 40)));
    for (int round = 0; round < 3; ++round) {
        Node* a = SceneFile::loadNode("ui/a.csb");
        Timeline* ta = SceneFile::loadTimeline("ui/a.csb");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(ta, nullptr);
        EXPECT_NE(a->getChildByTag(11), nullptr);
        EXPECT_EQ(ta->fps(), 30);
        EXPECT_NE(SceneFile::loadNode("ui/b.csb")->getChildByTag(22), nullptr);
        EXPECT_NE(SceneFile::loadNode("ui/a.csb"), a);   // a fresh tree per call
    }
    // Same length, new content, written at once.
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/a.csb"), sceneWithTag(33, 50)));
    Node* again = SceneFile::loadNode("ui/a.csb");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getChildByTag(33), nullptr);
    EXPECT_EQ(SceneFile::loadTimeline("ui/a.csb")->fps(), 50);

    ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/a.csb"), "{ not json"));
    EXPECT_EQ(SceneFile::loadNode("ui/a.csb"), nullptr);
    EXPECT_EQ(SceneFile::loadTimeline("ui/a.csb"), nullptr);
    EXPECT_NE(SceneFile::lastError().find("ui/a.csb"), std::string::npos);
}

}  // namespace
