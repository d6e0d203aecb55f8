// The level reader: a table of level-file fixtures (the documented example, numbers out of range,
// wrong root, parse errors, empty files), the choice of file by progress, the caps on counts and
// records, and deep nesting refused without recursion.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "eng/Json.h"
#include "plant/PlantTestSupport.h"
#include "plant/data/FileData.h"
#include "plant/data/ReadData.h"

namespace {

struct Want {
    int wave;
    bool heavy;
    float delay;
};

class ReadDataTest : public planttest::PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        // A resource folder searched first: its "data/level1.json" stands for the file under test.
        eng::Files::shared()->addSearchPath(dir + "res/", true);
        eng::Files::shared()->createDirectory(dir + "res/data");
        rd->getZombiesDataMap().clear();
    }
    void TearDown() override {
        rd->getZombiesDataMap().clear();
        PlantFixture::TearDown();
    }
    void putLevel(const std::string& text) { std::ofstream(dir + "res/data/level1.json", std::ios::binary) << text; }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(TAZZLE_FIXTURES_DIR) + "/plant/levels/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void expectRecords(const std::vector<Want>& want) {
        ASSERT_EQ(rd->getZombiesDataMap().size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            SCOPED_TRACE(k);
            ZombiesLevelData* d = rd->getZombiesData(static_cast<int>(k) + 1);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->id, static_cast<int>(k) + 1);
            EXPECT_EQ(d->wave, want[k].wave);
            if (want[k].heavy) {
                EXPECT_TRUE(d->type == 5 || d->type == 6) << d->type;
            } else {
                EXPECT_TRUE(d->type >= 1 && d->type <= 4) << d->type;
            }
            EXPECT_FLOAT_EQ(d->delay, want[k].delay);
        }
    }
    ReadData* rd = ReadData::getInstance();
};

TEST_F(ReadDataTest, LevelFixtures) {
    struct Case {
        const char* file;
        bool accepted;   // readandCreat
        std::vector<Want> records;
    };
    const Case cases[] = {
        // The documented example: wave 1 two light then one heavy from 9 s, wave 2 none, wave 3 one light at 7 s.
        {"example.json", true, {{1, false, 9.0f}, {1, false, 9.1f}, {1, true, 9.2f}, {3, false, 7.0f}}},
        {"object_root.json", false, {}},
        // The engine's one JSON parse steps over a UTF-8 byte-order mark.
        {"bom.json", true, {{1, false, 9.0f}}},
        {"parse_error.json", false, {}},
        {"two_roots.json", false, {}},
        {"empty.json", false, {}},
        {"nul_first.json", false, {}},
        {"empty_array.json", true, {}},
        // A floating-point count counts as 0.
        {"float_count.json", true, {{1, true, 9.0f}}},
        // A negative count counts as 0, in the sum and among the light ones.
        {"negative_counts.json", true,
         {{1, true, 9.0f}, {1, true, 9.1f}, {1, true, 9.2f}, {2, true, 8.0f}, {2, true, 8.1f},
          {3, false, 7.0f}, {3, false, 7.1f}, {3, false, 7.2f}, {3, false, 7.3f}}},
        // Elements that are not objects are waves of no zombies; the fifth wave starts at 5 s.
        {"non_object_waves.json", true, {{5, false, 5.0f}}},
        // A 64-bit count gives its low 32 bits (2); strings, booleans, null and numbers beyond
        // 64 bits count as 0.
        {"out_of_range.json", true, {{1, false, 9.0f}, {1, false, 9.1f}, {3, true, 7.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        rd->getZombiesDataMap().clear();
        const std::string text = fixture(c.file);
        ASSERT_TRUE(!text.empty() || std::string(c.file) == "empty.json");
        putLevel(text);
        EXPECT_EQ(rd->readandCreat("data/level1.json"), c.accepted);
        rd->readZombiesLevelData();
        expectRecords(c.records);
    }
}

TEST_F(ReadDataTest, ARefusedFileLeavesTheTableAsItWas) {
    putLevel(fixture("example.json"));
    rd->readZombiesLevelData();
    ASSERT_EQ(rd->getZombiesDataMap().size(), 4u);
    for (const char* bad : {"object_root.json", "parse_error.json", "empty.json", "empty_array.json"}) {
        putLevel(fixture(bad));
        rd->readZombiesLevelData();
        EXPECT_EQ(rd->getZombiesDataMap().size(), 4u) << bad;
    }
    std::remove((dir + "res/data/level1.json").c_str());
    FileData::getInstance()->m_passLevel = 0;
    EXPECT_EQ(rd->getZombiesData(5), nullptr);
}

TEST_F(ReadDataTest, TheFileFollowsProgressUpToTheThirtieth) {
    struct Case {
        int passLevel;
        const char* path;
    };
    const Case cases[] = {{0, "data/level1.json"}, {9, "data/level10.json"}, {28, "data/level29.json"},
                          {29, "data/level30.json"}, {500, "data/level30.json"}, {-4, "data/level1.json"}};
    for (const Case& c : cases) EXPECT_EQ(ReadData::levelPath(c.passLevel), c.path) << c.passLevel;

    // The shipped files: level 30 holds 87 zombies and is read after 29 wins and more.
    for (int won : {29, 40}) {
        rd->getZombiesDataMap().clear();
        FileData::getInstance()->m_passLevel = won;
        rd->readZombiesLevelData();
        EXPECT_EQ(rd->getZombiesDataMap().size(), 87u);
    }
    FileData::getInstance()->m_passLevel = 9;
    rd->getZombiesDataMap().clear();
    rd->readZombiesLevelData();
    EXPECT_EQ(rd->getZombiesDataMap().size(), 21u);
    // Waves from the tenth on start at 0 s.
    EXPECT_EQ(rd->getZombiesData(21)->wave, 6);
    EXPECT_FLOAT_EQ(rd->getZombiesData(21)->delay, 4.0f + 0.1f * 5);
}

TEST_F(ReadDataTest, CountsAreCappedPerWaveAndPerFile) {
    putLevel(fixture("int_limits.json"));   // INT_MAX + INT_MAX zombies in one wave
    rd->readZombiesLevelData();
    ASSERT_EQ(rd->getZombiesDataMap().size(), static_cast<size_t>(ReadData::kMaxWaveRecords));
    EXPECT_LE(rd->getZombiesData(1000)->type, 4);   // the light ones come first

    std::string many = "[";
    for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + "{\"type1\":600,\"type2\":900}";
    putLevel(many + "]");
    rd->getZombiesDataMap().clear();
    rd->readZombiesLevelData();
    ASSERT_EQ(rd->getZombiesDataMap().size(), static_cast<size_t>(ReadData::kMaxRecords));
    ZombiesLevelData* last = rd->getZombiesData(ReadData::kMaxRecords);
    EXPECT_EQ(last->wave, 30);
    EXPECT_GE(last->type, 5);   // 600 light, then 400 heavy in each capped wave
    EXPECT_LE(rd->getZombiesData(600)->type, 4);
    EXPECT_GE(rd->getZombiesData(601)->type, 5);
}

TEST_F(ReadDataTest, DeepNestingIsRefusedWithoutRecursion) {
    // Far deeper than any recursive parser's stack would take.
    putLevel(std::string(200000, '['));
    EXPECT_FALSE(rd->readandCreat("data/level1.json"));
    putLevel(std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_FALSE(rd->readandCreat("data/level1.json"));
    std::string objects;
    for (int i = 0; i < 50000; ++i) objects += "{\"a\":";
    putLevel("[" + objects + "1" + std::string(50000, '}') + "]");
    EXPECT_FALSE(rd->readandCreat("data/level1.json"));
    rd->readZombiesLevelData();
    EXPECT_EQ(rd->getZombiesDataMap().size(), 0u);

    // The limit itself: kMaxDepth levels are read, one more is refused.
    const int d = eng::Json::kMaxDepth;
    putLevel("[{\"type1\":1,\"x\":" + std::string(d - 2, '[') + std::string(d - 2, ']') + "}]");
    EXPECT_TRUE(rd->readandCreat("data/level1.json"));
    putLevel("[{\"type1\":1,\"x\":" + std::string(d - 1, '[') + std::string(d - 1, ']') + "}]");
    EXPECT_FALSE(rd->readandCreat("data/level1.json"));
}

TEST_F(ReadDataTest, GetJsonKeyIntReadsOnlyIntegersOfObjects) {
    putLevel("[{\"type1\":7,\"big\":-4294967295,\"neg\":-3,\"f\":1.5,\"s\":\"4\",\"o\":{},\"a\":[]},5]");
    ASSERT_TRUE(rd->readandCreat("data/level1.json"));
    EXPECT_EQ(rd->getJsonKeyInt(0, "type1"), 7);
    EXPECT_EQ(rd->getJsonKeyInt(0, "big"), 1);   // low 32 bits
    EXPECT_EQ(rd->getJsonKeyInt(0, "neg"), -3);
    for (const char* k : {"f", "s", "o", "a", "missing"}) EXPECT_EQ(rd->getJsonKeyInt(0, k), 0) << k;
    EXPECT_EQ(rd->getJsonKeyInt(1, "type1"), 0);   // a number element
    EXPECT_EQ(rd->getJsonKeyInt(2, "type1"), 0);   // outside the array
}

}  // namespace
