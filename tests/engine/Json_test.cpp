// The shared JSON parse: its depth limit, checked while reading (a document of a million nested
// brackets is refused without deep recursion), and every reader of the layer going through it.
#include <gtest/gtest.h>

#include <string>

#include "eng/Files.h"
#include "eng/Json.h"
#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/arm/DataStore.h"
#include "eng/db/Factory.h"
#include "eng/host.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace eng;

namespace {

// Feeds documents around the depth limit to the shared JSON parse, then to the scene, armature and
// skeleton readers, and counts the refusals in the log. This helper builds the input from depth
// copies of open followed by depth copies of close: nested(2) gives "[[]]". A pair that opens both
// an object and an array adds two levels per copy. The counts hold only from the last clearLog().
std::string nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string s;
    s.reserve(depth * (open.size() + close.size()));
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Each matching line adds 1, as the comparison converts to 0 or 1. The text spells out 1024, so it
// has to change together with Json::kMaxDepth.
int refusals() {
    int n = 0;
    for (const std::string& l : logLines()) n += l.find("JSON: document nested deeper than 1024 levels refused") != std::string::npos;
    return n;
}

class JsonTest : public ::testing::Test {
protected:
    void SetUp() override { clearLog(); }
    void TearDown() override { host::resetAll(); }
};

TEST_F(JsonTest, NestingUpToTheLimitParsesAndOneLevelMoreIsRefused) {
    rapidjson::Document doc;
    std::string error;
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth), doc, &error)) << error;
    EXPECT_TRUE(doc.IsArray());
    // An object and an array per copy, so half of kMaxDepth copies reach the limit exactly; the
    // full number in the loop below goes twice as deep.
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth / 2, "{\"a\":[", "]}"), doc, &error)) << error;
    EXPECT_EQ(refusals(), 0);

    for (const std::string& deep : {nested(Json::kMaxDepth + 1), nested(Json::kMaxDepth, "{\"a\":[", "]}"),
                                    nested(1000000)}) {   // the last one: 2 MB of brackets
        clearLog();
        EXPECT_FALSE(Json::parse(deep, doc, &error));
        EXPECT_NE(error.find("nested deeper than 1024"), std::string::npos) << error;
        // On the first pass doc still holds the object parsed above, so null shows that a refusal
        // clears it.
        EXPECT_TRUE(doc.IsNull());
        EXPECT_EQ(refusals(), 1);
    }
}

TEST_F(JsonTest, SyntaxAndItsTwoFlavours) {
    rapidjson::Document doc;
    std::string error;
    // The comment and the trailing comma pass by default and fail under kStrict.
    const std::string relaxed = "{ /* note */ \"a\": [1, 2,], }";
    EXPECT_TRUE(Json::parse(relaxed, doc, &error)) << error;
    EXPECT_EQ(doc["a"].Size(), 2u);
    EXPECT_FALSE(Json::parse(relaxed, doc, &error, Json::kStrict));
    EXPECT_NE(error.find("JSON error"), std::string::npos);
    EXPECT_TRUE(Json::parse("[{\"k\": \"v\", \"n\": -3.5}]", doc, nullptr, Json::kStrict));
    EXPECT_EQ(std::string(doc[0]["k"].GetString()), "v");
    EXPECT_EQ(doc[0]["n"].GetDouble(), -3.5);
    EXPECT_FALSE(Json::parse("", doc, &error));
    EXPECT_FALSE(Json::parse("[1] 2", doc, &error));
    EXPECT_EQ(refusals(), 0);
}

// Scene files, armature descriptors and skeleton descriptors all refuse the deep document and
// log the refusal.
TEST_F(JsonTest, EveryReaderRefusesADeeplyNestedDocument) {
    eng::testing::TempDir dir;
    Files::shared()->setResourceRoot(dir.path());
    const std::string deep = nested(1000000);
    // Unlike bare brackets this starts out as a proper scene, so no format check can turn it away
    // before the depth does.
    const std::string deepScene = "{\"format\": \"eng.scene/1\", \"root\": " + nested(100000, "{\"kind\": \"node\", \"children\": [", "]}") + "}";
    for (const std::string& text : {deep, deepScene}) {
        ASSERT_TRUE(eng::testing::writeFile(dir.file("deep.csb"), text));
        clearLog();
        EXPECT_EQ(SceneFile::loadNode("deep.csb"), nullptr);
        EXPECT_EQ(SceneFile::loadTimeline("deep.csb"), nullptr);
        // One from each loader, as both parse the file for themselves.
        EXPECT_EQ(refusals(), 2);
    }
    clearLog();
    std::vector<arm::ArmatureData> arms;
    EXPECT_FALSE(arm::DataStore::parse(deep, arms));
    db::SkeletonData sk;
    EXPECT_FALSE(db::Factory::parseSkeleton(deep, sk));
    EXPECT_EQ(refusals(), 2);

    // A scene tree as deep as the scene reader allows still loads.
    const std::string okScene = "{\"format\": \"eng.scene/1\", \"root\": " + nested(200, "{\"kind\": \"node\", \"children\": [", "]}") + "}";
    // 200 nodes of two levels each, plus the outer object, make 401 levels, below the parse limit.
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ok.csb"), okScene));
    EXPECT_NE(SceneFile::loadNode("ok.csb"), nullptr);
}

}  // namespace
