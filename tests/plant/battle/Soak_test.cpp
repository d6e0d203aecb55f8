// Long battles on a full lawn: shipped levels and generated level files, 30 000 frames each, one
// battle after another. Every frame every entry of the three lists is a child of the running
// battle layer; a won battle has no zombie left; each new battle starts with only its own plants.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "eng/Files.h"
#include "framework/G_Tools.h"
#include "plant/battle/BattleFixture.h"
#include "testing/TempDir.h"

namespace planttest {
namespace {

struct SoakCase {
    const char* name;
    int level;      // shipped level; 0: a generated file
    unsigned seed;  // the generated file's pattern
};

// A level file of random shape: waves of light and heavy zombies, with the odd negative, huge,
// fractional or non-object wave.
std::string generatedLevel(unsigned seed) {
    unsigned s = seed * 2654435761u + 1;
    auto next = [&s]() {
        s = s * 1103515245u + 12345u;
        return (s >> 8) & 0xffff;
    };
    std::string text = "[";
    const int waves = 1 + next() % 14;
    for (int w = 0; w < waves; ++w) {
        if (w) text += ",";
        switch (next() % 8) {
        case 0: text += "7"; break;
        case 1: text += "{\"type1\":-3,\"type2\":2}"; break;
        case 2: text += "{\"type1\":2.5}"; break;
        case 3: text += "{\"type2\":" + std::to_string(next() % 40) + "}"; break;
        default:
            text += "{\"type1\":" + std::to_string(next() % 12) + ",\"type2\":" + std::to_string(next() % 3) + "}";
        }
    }
    return text + "]";
}

class SoakTest : public BattleFixture, public ::testing::WithParamInterface<SoakCase> {
protected:
    SaveFields fullLawn(int level) const {
        SaveFields f;
        f.passLevel = std::max(level - 1, 0);
        f.currLevel = f.passLevel + 1;
        f.sun = 100000;
        f.skill[0] = f.skill[1] = 1000;
        for (int& g : f.gradeUnlocked) g = 10;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 3; ++r) {
                f.lawnId[c][r] = (c * 3 + r) % 6;
                f.lawnLevel[c][r] = std::min(10, 1 + (c + level) / 3);
            }
        return f;
    }
    void checkLists() const {
        for (PlantObj* p : GameData::Plants) ASSERT_EQ(p->getParent(), battle);
        for (ZombiesObj* z : GameData::Zombies) ASSERT_EQ(z->getParent(), battle);
        for (BulletObj* b : GameData::Bullets) ASSERT_EQ(b->getParent(), battle);
    }
};

TEST_P(SoakTest, ThirtyThousandFramesOnAFullLawn) {
    const SoakCase& c = GetParam();
    if (c.level == 0) {
        const std::string root = dir + "levels/";
        std::filesystem::create_directories(root + "data");
        const std::string text = generatedLevel(c.seed);
        datatest::writeFile(root + "data/level1.json", std::vector<uint8_t>(text.begin(), text.end()));
        eng::Files::shared()->addSearchPath(root, true);
        ASSERT_EQ(text, eng::Files::shared()->readText(ReadData::levelPath(0)));
    }
    startBattle(fullLawn(c.level));
    ASSERT_EQ(27u, GameData::Plants.size());
    int battles = 1, wins = 0, losses = 0;
    for (int frame = 1; frame <= 30000; ++frame) {
        step();
        checkLists();
        if (HasFatalFailure()) return;
        // A scripted hand: swaps, the two skills, a shovel and a rebuilt cell now and then.
        if (frame % 700 == 0) {
            const int col = frame / 700 % 9;
            touch(eng::ui::TouchPhase::Began, 1, cellPoint(col, 0));
            touch(eng::ui::TouchPhase::Moved, 1, cellPoint(8 - col, 2));
            touch(eng::ui::TouchPhase::Ended, 1, cellPoint(8 - col, 2));
        }
        if (frame % 1900 == 0) battle->onSkill(GameLayer::SKILL_BOMB);
        if (frame % 2300 == 0) battle->onSkill(GameLayer::SKILL_FRENZY);
        if (battle->isEnded()) {
            if (battle->getWinCount() > 0) {
                ++wins;
                EXPECT_TRUE(GameData::Zombies.empty());
            } else {
                ++losses;
            }
            step(30);   // flights, deaths and bullets of the old battle still run
            checkLists();
            startBattle(fullLawn(c.level));
            ++battles;
            EXPECT_EQ(27u, GameData::Plants.size());
            EXPECT_TRUE(GameData::Zombies.empty());
            EXPECT_TRUE(GameData::Bullets.empty());
            checkLists();
        }
    }
    EXPECT_GE(battles, 1);
    RecordProperty("battles", battles);
    RecordProperty("wins", wins);
    RecordProperty("losses", losses);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakTest,
                         ::testing::Values(SoakCase{"level1", 1, 0}, SoakCase{"level10", 10, 0},
                                           SoakCase{"level20", 20, 0}, SoakCase{"level30", 30, 0},
                                           SoakCase{"generated1", 0, 1}, SoakCase{"generated2", 0, 2},
                                           SoakCase{"generated3", 0, 3}, SoakCase{"generated4", 0, 4}),
                         [](const ::testing::TestParamInfo<SoakCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace planttest
