/*
 * Holds four tables of the same shape, one row per plant id and one column per grade. The public
 * getters differ only in the table they pass to lookup(), which does the bounds check and the
 * shift from grade to column for all of them.
 */
#include "plant/data/PlantTable.h"

namespace {

using Row = int[PlantTable::kMaxGrade];

// Grade 3 of plant 4 is row 4, column 2: 600. A row written with too few numbers still compiles
// and reads as 0 at its last grades.
const Row kBuildCost[PlantTable::kPlantCnt] = {
    {100, 200, 300, 400, 600, 800, 1000, 1500, 2000, 3500},
    {80, 160, 240, 320, 480, 640, 800, 1200, 1600, 2800},
    {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250},
    {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250},
    {200, 400, 600, 800, 1200, 1600, 2000, 3000, 4000, 7000},
    {150, 300, 450, 600, 900, 1200, 1500, 2250, 3000, 5250},
};

const Row kHp[PlantTable::kPlantCnt] = {
    {100, 100, 100, 120, 120, 120, 150, 150, 150, 200},
    {80, 80, 80, 100, 100, 100, 120, 120, 120, 150},
    {120, 120, 120, 150, 150, 150, 200, 200, 200, 250},
    {200, 400, 600, 1000, 1400, 1800, 2200, 3000, 3800, 5000},
    {100, 100, 100, 120, 120, 120, 150, 150, 150, 250},
    {120, 120, 120, 150, 150, 150, 200, 200, 200, 250},
};

// Power does not always rise with the grade: plant 1 drops from 20 to 15 between grades 3 and 4,
// so callers cannot assume growth.
const Row kAttackPower[PlantTable::kPlantCnt] = {
    {10, 20, 20, 30, 50, 100, 175, 300, 500, 1000},
    {5, 10, 20, 15, 25, 50, 88, 150, 250, 500},
    {15, 15, 30, 45, 75, 150, 263, 450, 750, 1500},
    {5, 10, 20, 30, 40, 50, 100, 200, 400, 800},
    {20, 40, 40, 120, 200, 200, 700, 1200, 2000, 4000},
    {4, 5, 32, 24, 40, 80, 140, 240, 400, 800},
};

// Plant 3 has no shots before grade 7, so a count of 0 is also a valid answer here.
const Row kBulletNum[PlantTable::kPlantCnt] = {
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 3, 1, 2, 2, 2, 2, 2, 2, 2},
};

// The check runs before the index is formed; grade 0 would otherwise read column -1.
int lookup(const Row* table, int id, int grade) { return PlantTable::isValid(id, grade) ? table[id][grade - 1] : 0; }

}  // namespace

bool PlantTable::isValid(int id, int grade) { return id >= 0 && id < kPlantCnt && grade >= 1 && grade <= kMaxGrade; }
int PlantTable::buildCost(int id, int grade) { return lookup(kBuildCost, id, grade); }
int PlantTable::hp(int id, int grade) { return lookup(kHp, id, grade); }
int PlantTable::attackPower(int id, int grade) { return lookup(kAttackPower, id, grade); }
int PlantTable::bulletNum(int id, int grade) { return lookup(kBulletNum, id, grade); }
