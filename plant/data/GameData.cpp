/*
 * Answers questions about lawn positions, shots, zombies and rewards, mostly through const
 * functions that branch on an id, grade or type and change nothing. Plant rows are forwarded to
 * PlantTable, while zombie numbers come from the arrays below. loadData() first restores the saved
 * state, then walks figureNames() and registers two files per name with the skeleton factory. The
 * mutable part is small: the flags that reset() clears and three static lists, of which getPlant()
 * searches one.
 */
#include "plant/data/GameData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "eng/db/Factory.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"
#include "plant/data/PlantTable.h"
#include "plant/lawn/PlantObj.h"

// getPlant() dereferences every entry it passes without a null test, so an object has to leave the
// list before it is destroyed.
std::vector<PlantObj*> GameData::Plants;
std::vector<ZombiesObj*> GameData::Zombies;
std::vector<BulletObj*> GameData::Bullets;

namespace {

// Zombie types 1-6: bite power, walking speed, base hit points.
const int kZombieAttack[GameData::kZombieTypes] = {20, 20, 30, 40, 100, 100};
// Indexed by type - 1 like its neighbours, so type 2 reads entry 1 and walks at 50.
const float kZombieSpeed[GameData::kZombieTypes] = {30, 50, 30, 40, 30, 30};
const int kZombieBaseHp[GameData::kZombieTypes] = {160, 160, 160, 160, 1200, 1200};

bool validPlant(int id, int grade) { return PlantTable::isValid(id, grade); }

// Types count from 1, so this must pass before any type - 1 index is formed; type 0 would
// otherwise read entry -1.
bool validZombie(int type) { return type >= 1 && type <= GameData::kZombieTypes; }

// The clamp comes before the cast, since a 64-bit value outside the int range would not survive
// the narrowing.
int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Grades of a range [from, to] (inclusive).
bool in(int grade, int from, int to) { return grade >= from && grade <= to; }

}  // namespace

GameData* GameData::getInstance() {
    // Never freed: the plant game's state lives as long as the process.
    static GameData* s_instance = new GameData();
    return s_instance;
}

std::vector<std::string> GameData::figureNames() {
    std::vector<std::string> names = {"effect/jingjie", "effect/baozha",  "effect/xuanguan",
                                      "effect/chanzi",  "effect/shengji01", "effect/tx_yun",
                                      "effect/tx_sun",  "effect/guangxiao_ani", "effect/tip_ani"};
    // File numbers count from 1 while plant ids count from 0, so id 0 at grade 10 is
    // plants/plant01_10. The two loops add 60 names.
    for (int p = 1; p <= kPlantCnt; ++p)
        for (int g = 1; g <= kMaxGrade; ++g) names.push_back(Y_Arcade::G_Tools::makeStr("plants/plant%02d_%02d", p, g));
    // Number 4 is left out: it belongs to plant id 3, which has no animated shot.
    for (int p : {1, 2, 3, 5, 6}) names.push_back(Y_Arcade::G_Tools::makeStr("bullets/plant%02d_zidan", p));
    for (int t = 1; t <= kZombieTypes; ++t) names.push_back(Y_Arcade::G_Tools::makeStr("zombies/zombies%02d", t));
    names.push_back("flowers/ui_flower1");
    names.push_back("flowers/ui_flower2");
    names.push_back("mini/hvq_line");
    for (int k = 1; k <= 3; ++k) names.push_back(Y_Arcade::G_Tools::makeStr("mini/hvq_zombies%02d", k));
    return names;
}

// The save is read before anything else here. A FileData setter that ran earlier would write the
// defaults over the player's file.
void GameData::loadData() {
    FileData::getInstance()->read();
    eng::db::Factory* factory = eng::db::Factory::shared();
    // Nothing is checked: a missing file only leaves that figure unavailable (the factory logs it).
    // The figures' files are looked up now and read when the first figure is built, so a run that
    // never enters the plant game reads none of them. One path buffer for all: no string per file.
    std::string path;
    path.reserve(64);
    for (const std::string& name : figureNames()) {
        // assign() restarts the path but keeps the buffer, so each name is built twice in the same
        // memory.
        path.assign("animation/").append(name).append("_ske.json");
        factory->loadSkeletonLater(path);
        path.assign("animation/").append(name).append("_tex.json");
        factory->loadAtlasLater(path);
    }
}

// Returns the touch flags to idle and allows taps again. The stored positions, level, mode, attack
// rate and the three object lists keep their values, so a caller that needs those fresh must set
// them itself.
void GameData::reset() {
    m_isChoosePlant = m_isChooseRemove = m_isRemovePlant = m_isBuildPlant = m_isCheckDrag = m_isDragPlant = false;
    m_isCanClick = true;
    m_isPause = false;
    m_isShowMiniGame = false;
}

bool GameData::isInMap(int column, int row) const { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }

// The added half moves the point from the cell's corner to its centre: column 0, row 0 gives
// (325.75, 151). The cell is not range-checked, so callers use isInMap() first where that matters.
eng::Vec2 GameData::convertPosition(int column, int row) const {
    return {m_originPos.x + m_blockSize.width * (column + 0.5f), m_originPos.y + m_blockSize.height * (row + 0.5f)};
}

// Linear search that returns the first plant on the cell, or null when the cell is empty or off
// the lawn and no plant sits there.
PlantObj* GameData::getPlant(int column, int row) const {
    for (PlantObj* p : Plants) {
        // The site is held as floats, so it is rounded to the nearest cell rather than truncated;
        // 2.999 counts as column 3, not 2.
        const eng::Vec2 site = p->getSite();
        // std::lround rounds halves away from zero.
        if (std::lround(site.x) == column && std::lround(site.y) == row) return p;
    }
    return nullptr;
}

// These four forward unchanged, so an invalid id or grade yields 0 from the table's own check.
int GameData::getPlantBuildCost(int id, int grade) const { return PlantTable::buildCost(id, grade); }
int GameData::getPlantHp(int id, int grade) const { return PlantTable::hp(id, grade); }
int GameData::getPlantAttackPower(int id, int grade) const { return PlantTable::attackPower(id, grade); }
int GameData::getBulletNum(int id, int grade) const { return PlantTable::bulletNum(id, grade); }

float GameData::getBulletTime(int id, int grade, int shot) const {
    if (!validPlant(id, grade)) return 0;
    switch (shot) {
        // The first shot depends on the id alone; the grade matters only for later shots.
        case 0: return id == 4 ? 0.8f : 0.6f;
        case 1:
            if (id == 0 && in(grade, 3, 10)) return 0.8f;
            if (id == 1 && in(grade, 4, 10)) return 0.8f;
            if (id == 2 && in(grade, 2, 10)) return 0.6f;
            if (id == 5 && grade != 3) return 0.6f;
            return 0;
        case 2: return id == 5 && grade == 3 ? 0.6f : 0.0f;
        default: return 0;
    }
}

eng::Vec2 GameData::getBulletPos(int id, int grade, int shot) const {
    if (!validPlant(id, grade)) return {0, 0};
    switch (shot) {
        case 0:
            if (id == 0) return grade <= 3 ? eng::Vec2{48, 45} : eng::Vec2{47, 40};
            // Three grade bands: 1-2, then 3 alone, then 4-10. The validity check above guarantees
            // that the last branch never sees a grade beyond 10.
            if (id == 1) return grade <= 2 ? eng::Vec2{48, 28} : grade == 3 ? eng::Vec2{45, 90} : eng::Vec2{50, 85};
            if (id == 2) return {-45, 130};
            if (id == 5) return {-15, 60};
            return {0, 0};
        case 1:
            if (id == 0 && in(grade, 3, 10)) return {48, 50};
            if (id == 1 && in(grade, 4, 10)) return {0, 13};
            if (id == 2 && in(grade, 2, 10)) return {-15, 150};
            if (id == 5 && grade != 3) return {42, 62};
            return {0, 0};
        case 2: return id == 5 && grade == 2 ? eng::Vec2{10, 77} : eng::Vec2{0, 0};
        default: return {0, 0};
    }
}

// The price ignores the id: grade 3 costs 150 for every plant. The product is formed in 64 bits
// because 50 times a large int would overflow before it could be clamped.
int GameData::getPlantUpgradePrice(int id, int grade) const { return clampToInt(50 * static_cast<int64_t>(grade)); }

int GameData::getPlantAddition(int id, int grade) const { return clampToInt(5 * static_cast<int64_t>(grade)); }

float GameData::getZombiesAttackRange(int type) const {
    if (!validZombie(type)) return 0;
    // Types 5 and 6 reach 200, the others 90.
    return type < 5 ? 90.0f : 200.0f;
}

int GameData::getZombiesAttackPower(int type) const { return validZombie(type) ? kZombieAttack[type - 1] : 0; }

float GameData::getZombiesMoveSpeed(int type) const { return validZombie(type) ? kZombieSpeed[type - 1] : 0.0f; }

int GameData::getZombiesHp(int type, int level) const {
    if (!validZombie(type)) return 0;
    const int64_t base = kZombieBaseHp[type - 1];
    const int cap = type <= 4 ? 4800 : 30000;
    // Both growth terms are never negative and pass every cap long before |level| reaches 10^5;
    // beyond that their products could leave even 64 bits.
    if (level > 100000 || level < -100000) return cap;
    // Level 1 gives n = 0 and so exactly the base hit points.
    const int64_t n = static_cast<int64_t>(level) - 1;
    // At level 10, n is 9: types 1-4 get 160 + 9 + 162 = 331, types 5 and 6 get 1200 + 9 * 95 =
    // 2055. The caps first bite at level 49 for the former and level 55 for the latter.
    const int64_t hp = type <= 4 ? base + n + 2 * n * n : base + n * (10 * static_cast<int64_t>(level) - 5);
    return static_cast<int>(std::min<int64_t>(hp, cap));
}

int GameData::getPassMoney(int level) const {
    // Level 1 pays 30. The level part stops growing at level 25, so the reward never exceeds 150;
    // the clamp only matters for hugely negative levels.
    return clampToInt(std::min<int64_t>(5 * static_cast<int64_t>(level), 125) + 25);
}
