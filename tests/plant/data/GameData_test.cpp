// The plant game's state and rule book: every entry of the balance tables, the level formulas with
// their edge values and no overflow at huge levels, the lawn geometry, the flags and reset.
#include <climits>

#include "plant/PlantTestSupport.h"
#include "plant/data/GameData.h"
#include "plant/lawn/PlantObj.h"

namespace {

using Table = int[6][10];

// Rows are plant ids 0 to 5 and columns are grades 1 to 10, so a lookup uses [id][grade - 1]. Each
// row is its first entry times 1, 2, 3, 4, 6, 8, 10, 15, 20 and 35; for id 1 at grade 10 that is
// 80 * 35 = 2800.
const Table kCost = {{100, 200, 300, 400, 600, 800, 1000, 1500, 2000, 3500},
                     {80, 160, 240, 320, 480, 640, 800, 1200, 1600, 2800},
                     {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250},
                     {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250},
                     {200, 400, 600, 800, 1200, 1600, 2000, 3000, 4000, 7000},
                     {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250}};
// Hit points stay level or rise with the grade. The row of id 3 goes from 200 to 5000, while the
// others end between 150 and 250.
const Table kHp = {{100, 100, 100, 120, 120, 120, 150, 150, 150, 200},  {80, 80, 80, 100, 100, 100, 120, 120, 120, 150},
                   {120, 120, 120, 150, 150, 150, 200, 200, 200, 250},  {200, 400, 600, 1000, 1400, 1800, 2200, 3000, 3800, 5000},
                   {100, 100, 100, 120, 120, 120, 150, 150, 150, 250},  {120, 120, 120, 150, 150, 150, 200, 200, 200, 250}};
// Power does not rise at every grade: id 1 drops from 20 to 15 at grade 4, and id 5 from 32 to 24.
// The entries are literal expectations, so don't smooth them into a formula.
const Table kPower = {{10, 20, 20, 30, 50, 100, 175, 300, 500, 1000}, {5, 10, 20, 15, 25, 50, 88, 150, 250, 500},
                      {15, 15, 30, 45, 75, 150, 263, 450, 750, 1500}, {5, 10, 20, 30, 40, 50, 100, 200, 400, 800},
                      {20, 40, 40, 120, 200, 200, 700, 1200, 2000, 4000}, {4, 5, 32, 24, 40, 80, 140, 240, 400, 800}};
// Shots per attack. A 0 means that the plant fires nothing at that grade, and the 3 of id 5 at
// grade 2 is the largest count.
const Table kShots = {{1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
                      {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 3, 1, 2, 2, 2, 2, 2, 2, 2}};

// Compares the rule book with expectations written out here, so a change of balance has to be made
// in both places. The tables and lookups are walked entry by entry, while the level formulas are
// probed at their caps, at level 0 and at the ends of the int range. The plant lookup and reset
// tests work on state shared through GameData, namely the static Plants list and the flags of the
// singleton.
class GameDataTest : public planttest::PlantFixture {
protected:
    GameData* gd = GameData::getInstance();
};

TEST_F(GameDataTest, PlantTablesHoldEveryEntry) {
    for (int id = 0; id < 6; ++id)
        for (int g = 1; g <= 10; ++g) {
            SCOPED_TRACE(::testing::Message() << "id " << id << " grade " << g);
            EXPECT_EQ(gd->getPlantBuildCost(id, g), kCost[id][g - 1]);
            EXPECT_EQ(gd->getPlantHp(id, g), kHp[id][g - 1]);
            EXPECT_EQ(gd->getPlantAttackPower(id, g), kPower[id][g - 1]);
            EXPECT_EQ(gd->getBulletNum(id, g), kShots[id][g - 1]);
            // Price and addition grow in line with the grade and are the same for every id: at
            // grade 10 they are 500 and 50.
            EXPECT_EQ(gd->getPlantUpgradePrice(id, g), 50 * g);
            EXPECT_EQ(gd->getPlantAddition(id, g), 5 * g);
            EXPECT_EQ(gd->getPlantMaxGrade(id), 10);
        }
    EXPECT_EQ(gd->getBulletNum(3, 6), 0);    // the plant of id 3 fires nothing below grade 7
    EXPECT_EQ(gd->getPlantAttackPower(1, 4), 15);   // the table falls here
    // Outside the tables: 0, never a read beside them.
    EXPECT_EQ(gd->getPlantHp(6, 1), 0);
    // Grade 0 would give column -1, so it has to be caught before the table is read. The call
    // below has both arguments out of range.
    EXPECT_EQ(gd->getPlantHp(0, 0), 0);
    EXPECT_EQ(gd->getPlantBuildCost(-1, 11), 0);
}

TEST_F(GameDataTest, ShotTimingAndOffsetsForEveryEntry) {
    // Expected from the rules: shot 0 leaves at 0.6 s (0.8 for id 4); the second shots and the
    // third of id 5 grade 3 as listed; every other entry 0 and (0, 0).
    auto time = [](int id, int g, int s) -> float {
        if (s == 0) return id == 4 ? 0.8f : 0.6f;
        if (s == 1) {
            if (id == 0 && g >= 3) return 0.8f;
            if (id == 1 && g >= 4) return 0.8f;
            if (id == 2 && g >= 2) return 0.6f;
            if (id == 5 && g != 3) return 0.6f;
            return 0;
        }
        return id == 5 && g == 3 ? 0.6f : 0.0f;
    };
    // The return type is spelled out because a braced pair such as {-45, 130} has no type that a
    // lambda could deduce.
    auto pos = [](int id, int g, int s) -> eng::Vec2 {
        if (s == 0) {
            if (id == 0) return g <= 3 ? eng::Vec2{48, 45} : eng::Vec2{47, 40};
            if (id == 1) return g <= 2 ? eng::Vec2{48, 28} : (g == 3 ? eng::Vec2{45, 90} : eng::Vec2{50, 85});
            if (id == 2) return {-45, 130};
            if (id == 5) return {-15, 60};
            return {0, 0};
        }
        if (s == 1) {
            if (id == 0 && g >= 3) return {48, 50};
            if (id == 1 && g >= 4) return {0, 13};
            if (id == 2 && g >= 2) return {-15, 150};
            if (id == 5 && g != 3) return {42, 62};
            return {0, 0};
        }
        return id == 5 && g == 2 ? eng::Vec2{10, 77} : eng::Vec2{0, 0};
    };
    // Every combination is asked for, including shots a plant does not fire. Time and offset don't
    // depend on the shot count: id 3 at grade 1 has count 0 but still answers 0.6 s for shot 0.
    for (int s = 0; s < 3; ++s)
        for (int id = 0; id < 6; ++id)
            for (int g = 1; g <= 10; ++g) {
                SCOPED_TRACE(::testing::Message() << "shot " << s << " id " << id << " grade " << g);
                EXPECT_FLOAT_EQ(gd->getBulletTime(id, g, s), time(id, g, s));
                const eng::Vec2 p = gd->getBulletPos(id, g, s), want = pos(id, g, s);
                EXPECT_EQ(p.x, want.x);
                EXPECT_EQ(p.y, want.y);
            }
    // Stated spot checks.
    EXPECT_FLOAT_EQ(gd->getBulletTime(4, 7, 0), 0.8f);
    EXPECT_FLOAT_EQ(gd->getBulletTime(5, 3, 2), 0.6f);
    EXPECT_EQ(gd->getBulletPos(5, 2, 2).y, 77);
    // Shot indexes run from 0 to 2; index 3 gives 0.
    EXPECT_EQ(gd->getBulletTime(0, 1, 3), 0.0f);
}

TEST_F(GameDataTest, ZombieTablesAndHitPoints) {
    const int power[6] = {20, 20, 30, 40, 100, 100};
    const float speed[6] = {30, 50, 30, 40, 30, 30};
    const float range[6] = {90, 90, 90, 90, 200, 200};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(gd->getZombiesAttackPower(t), power[t - 1]);
        EXPECT_EQ(gd->getZombiesMoveSpeed(t), speed[t - 1]);
        EXPECT_EQ(gd->getZombiesAttackRange(t), range[t - 1]);
        // Level 1 gives the bare base value, 160 for types 1 to 4 and 1200 for types 5 and 6,
        // because the growth counts from level - 1.
        EXPECT_EQ(gd->getZombiesHp(t, 1), t <= 4 ? 160 : 1200);
    }
    struct Case {
        int type, level, hp;
    };
    // With n = level - 1, types 1 to 4 have 160 + n + 2 * n * n, at most 4800, and types 5 and 6
    // have 1200 + n * (10 * n + 5), at most 30000. Level 30 of type 1 gives 160 + 29 + 1682 =
    // 1871. At level 0 n is -1, which gives 161 and 1205. At both int limits the square is huge
    // and positive, so the cap applies, provided the sum is made in a type wider than int. Types
    // outside 1 to 6 have 0.
    const Case cases[] = {
        {1, 1, 160},      {1, 30, 1871},     {3, 2, 163},    {4, 49, 4800},   // 160 + 48 + 4608 = 4816 capped
        {4, 48, 4625},    {5, 30, 9755},     {6, 2, 1215},   {5, 55, 30000},  // 1200 + 54 * 545 = 30630 capped
        {5, 54, 29555},   {1, INT_MAX, 4800}, {5, INT_MAX, 30000},
        {1, INT_MIN, 4800}, {6, INT_MIN, 30000}, {2, 0, 161}, {5, 0, 1205},
        {0, 5, 0},        {7, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(gd->getZombiesHp(c.type, c.level), c.hp) << c.type << " " << c.level;
}

TEST_F(GameDataTest, PassMoneyRisesToItsCapWithoutOverflow) {
    struct Case {
        int level, money;
    };
    // The money is 25 + 5 * level, cut at 150: level 24 gives 145 and level 25 is the first to
    // reach the cap. There is no floor at 0, so the lowest level runs into the lower int limit.
    const Case cases[] = {{1, 30}, {2, 35}, {24, 145}, {25, 150}, {100, 150}, {INT_MAX, 150}, {0, 25}, {INT_MIN, INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(gd->getPassMoney(c.level), c.money) << c.level;
    // 50 * INT_MAX does not fit an int, so the product has to be formed in a wider type and then
    // limited.
    EXPECT_EQ(gd->getPlantUpgradePrice(0, INT_MAX), INT_MAX);   // clamped, not wrapped
    EXPECT_EQ(gd->getPlantAddition(0, INT_MIN), INT_MIN);
}

TEST_F(GameDataTest, LawnGeometry) {
    EXPECT_FALSE(gd->isInMap(9, 0));
    EXPECT_FALSE(gd->isInMap(0, 3));
    EXPECT_FALSE(gd->isInMap(-1, 0));
    EXPECT_TRUE(gd->isInMap(8, 2));
    EXPECT_TRUE(gd->isInMap(0, 0));
    // Positions are cell centres: 270 + 0.5 * 111.5 = 325.75. Vertically the rows are 162 high, so
    // row 2 lies 2 * 162 = 324 above row 0, at 151 + 324 = 475.
    EXPECT_EQ(gd->convertPosition(0, 0).x, 325.75f);
    EXPECT_EQ(gd->convertPosition(0, 0).y, 151.0f);
    EXPECT_EQ(gd->convertPosition(8, 2).x, 270 + 8.5f * 111.5f);
    EXPECT_EQ(gd->convertPosition(8, 2).y, 475.0f);
    EXPECT_EQ(gd->getOriginPos().x, 270);
    EXPECT_EQ(gd->getBlockSize().width, 111.5f);
    EXPECT_EQ(gd->getBlockSize().height, 162);
}

TEST_F(GameDataTest, GetPlantMatchesRoundedCellsFirstAddedFirst) {
    PlantObj* a = PlantObj::createPlant(0, 1);
    PlantObj* b = PlantObj::createPlant(1, 1);
    PlantObj* c = PlantObj::createPlant(2, 1);
    a->setSite({2.4f, 1.0f});
    b->setSite({1.6f, 0.6f});   // rounds to (2, 1) as well
    c->setSite({-0.5f, 2.5f});  // halves away from zero: (-1, 3)
    // The order of this list decides which plant is found when two round to the same cell.
    GameData::Plants = {a, b, c};
    EXPECT_EQ(gd->getPlant(2, 1), a);
    // Cell (-1, 3) lies off the lawn, yet the plant is found: the lookup compares rounded sites
    // and does not apply isInMap().
    EXPECT_EQ(gd->getPlant(-1, 3), c);
    EXPECT_EQ(gd->getPlant(0, 2), nullptr);
    // With a removed, b, which was hidden behind it in the same cell, becomes the answer.
    GameData::Plants.erase(GameData::Plants.begin());
    EXPECT_EQ(gd->getPlant(2, 1), b);
    GameData::Plants.clear();
    EXPECT_EQ(gd->getPlant(2, 1), nullptr);
}

TEST_F(GameDataTest, DefaultsAccessorsAndReset) {
    EXPECT_TRUE(gd->getIsCanClick());
    EXPECT_FALSE(gd->getIsPause());
    EXPECT_EQ(gd->getAttackRate(), 1);
    EXPECT_EQ(gd->getGameMode(), 2);
    EXPECT_EQ(gd->getCurrLevel(), 1);
    EXPECT_FALSE(gd->m_isShowMiniGame);

    // Each flag is moved away from the value expected after reset(), so one that reset() forgets
    // stays visible.
    gd->setIsChoosePlant(true);
    gd->setIsChooseRemove(true);
    gd->setIsRemovePlant(true);
    gd->setIsBuildPlant(true);
    gd->setIsCheckDrag(true);
    gd->setIsDragPlant(true);
    gd->setIsCanClick(false);
    gd->setIsPause(true);
    gd->m_isShowMiniGame = true;
    gd->setAttackRate(2);
    gd->setAxisPos({3, 1});
    gd->setCurrLevel(7);
    gd->reset();
    EXPECT_FALSE(gd->getIsChoosePlant() || gd->getIsChooseRemove() || gd->getIsRemovePlant() || gd->getIsBuildPlant() ||
                 gd->getIsCheckDrag() || gd->getIsDragPlant());
    EXPECT_TRUE(gd->getIsCanClick());
    EXPECT_FALSE(gd->getIsPause());
    EXPECT_FALSE(gd->m_isShowMiniGame);
    EXPECT_EQ(gd->getAttackRate(), 2);   // never reset
    // The chosen cell and the current level also outlive reset(), like the attack rate, so a
    // caller that wants them changed has to set them itself.
    EXPECT_EQ(gd->getAxisPos().x, 3);
    EXPECT_EQ(gd->getCurrLevel(), 7);
}

}  // namespace
