// Combat frame by frame: spawns, bites, slow and dizzy zombies, melee, volleys, lobs, piercing
// and splash shots, the melee plant's strike-back, and kills that pay their sun once. Frame
// counts follow from the 0.02 s frame: a clock of t seconds lowered by 0.02 a frame runs out in
// the frame it reaches 0 or less; an engine delay of t seconds ends t / 0.02 frames after its start.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "plant/battle/BattleFixture.h"

namespace planttest {
namespace {

// Frames until a clock of `t` seconds, lowered by one frame each time, is 0 or less.
int framesOf(float t, float dt = 0.02f) {
    int n = 0;
    do {
        t -= dt;
        ++n;
    } while (t > 0);
    return n;
}

class CombatTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        holdWaves();
        step(60);
    }
    static ZombiesObj* tough(ZombiesObj* z, float speed = 0) {
        z->setCurrHp(1000000);
        z->setCurrSpeed(speed);
        return z;
    }
};

TEST_F(CombatTest, ZombiesSpawningInOneRowStartOneCellApart) {
    auto& table = ReadData::getInstance()->getZombiesDataMap();
    table.clear();
    for (int id = 1; id <= 7; ++id) {
        ZombiesLevelData* e = ZombiesLevelData::create();
        e->id = id;
        e->type = 1;
        e->wave = 1;
        e->delay = 0;
        table.insert(id, e);
    }
    step();
    ASSERT_EQ(7u, GameData::Zombies.size());
    std::map<int, std::vector<float>> rows;
    for (ZombiesObj* z : GameData::Zombies) rows[z->m_row].push_back(z->getPositionX());
    for (auto& [row, xs] : rows) {
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k < xs.size(); ++k)   // 1280 less the first frame's step, then one cell more each
            EXPECT_NEAR(1280 - 30 * 0.02f + 111.5f * k, xs[k], 1e-3) << "row " << row;
    }
    for (ZombiesObj* z : GameData::Zombies) {
        ASSERT_NE(z->m_shadow, nullptr);
        EXPECT_EQ(z->getPosition().x, z->m_shadow->getPosition().x);
        EXPECT_EQ(z->getParent(), battle);
    }
}

TEST_F(CombatTest, BitesLandNinetyHundredthsAfterTheyStartAndRepeatByTheAttackLength) {
    PlantObj* p = addPlant(3, 0, 4, 1);   // a falling-shot plant: it shoots, the zombie is tough
    ZombiesObj* z = tough(addZombie(1, 0, p->getPositionX() + 50));
    const int full = p->getCurrHp();
    const int bite = gd()->getZombiesAttackPower(1);
    std::vector<int> hits;
    for (int f = 1; f <= 200; ++f) {
        const int before = p->getCurrHp();
        step();
        if (p->getCurrHp() != before) hits.push_back(f);
    }
    EXPECT_EQ(ZombiesObj::STATE_BITE, z->getState());
    // First bite starts in frame 1; each next one when the 1 s attack clock has run out.
    const int gap = framesOf(1.0f);
    ASSERT_GE(hits.size(), 3u);
    EXPECT_EQ(1 + 45, hits[0]);
    EXPECT_EQ(1 + gap + 45, hits[1]);
    EXPECT_EQ(1 + 2 * gap + 45, hits[2]);
    EXPECT_EQ(full - bite * static_cast<int>(hits.size()), p->getCurrHp());
}

TEST_F(CombatTest, ABiteWhoseTargetLeftItsCellHitsNothing) {
    PlantObj* p = addPlant(3, 0, 4, 1);
    tough(addZombie(1, 0, p->getPositionX() + 50));
    step(2);   // the bite has started
    const int full = p->getCurrHp();
    battle->plantMove(p, 3, 0);   // sliding: inactive when the bite lands
    p->stopAllActions();
    step(50);
    EXPECT_EQ(full, p->getCurrHp());
}

TEST_F(CombatTest, ABiteLandsOnWhateverActivePlantNowStandsInItsCell) {
    PlantObj* a = addPlant(3, 0, 4, 1);
    PlantObj* b = addPlant(6, 0, 1, 1);
    tough(addZombie(1, 0, a->getPositionX() + 50));
    step();   // the bite starts; it lands 45 frames later on cell (3, 0)
    const int hpA = a->getCurrHp(), hpB = b->getCurrHp();
    // Swap the two by a drag: a goes to (6, 0), b slides into (3, 0).
    touch(eng::ui::TouchPhase::Began, 1, cellPoint(3, 0));
    step();
    touch(eng::ui::TouchPhase::Moved, 1, cellPoint(6, 0));
    step();
    touch(eng::ui::TouchPhase::Ended, 1, cellPoint(6, 0));
    step(2);
    ASSERT_EQ(b, gd()->getPlant(3, 0));
    step(45 - 5);   // frame 45
    EXPECT_EQ(hpB, b->getCurrHp());
    step();   // frame 46: the bite lands on the plant now in the cell
    EXPECT_EQ(hpA, a->getCurrHp());
    EXPECT_EQ(hpB - gd()->getZombiesAttackPower(1), b->getCurrHp());
}

TEST_F(CombatTest, SlowedZombiesWalkAtAQuarterAndDizzyOnesStandStill) {
    ZombiesObj* walker = addZombie(1, 0, 1000);
    ZombiesObj* slowed = addZombie(1, 1, 1000);
    ZombiesObj* dizzy = addZombie(1, 2, 1000);
    slowed->setSlowTime(2);
    dizzy->setDizzyTime(0.5f);
    step();
    const float v = gd()->getZombiesMoveSpeed(1) * 0.02f;
    EXPECT_FLOAT_EQ(1000 - v, walker->getPositionX());
    EXPECT_FLOAT_EQ(1000 - v / 4, slowed->getPositionX());
    EXPECT_FLOAT_EQ(1000, dizzy->getPositionX());
    const int still = framesOf(0.5f) - 1;   // the frame its clock runs out it walks again
    step(still - 1);
    EXPECT_FLOAT_EQ(1000, dizzy->getPositionX());
    step();
    EXPECT_LT(dizzy->getPositionX(), 1000);
    EXPECT_EQ(ZombiesObj::STATE_WALK, dizzy->getState());
}

TEST_F(CombatTest, MeleePlantStrikesFromGradeSevenOnly) {
    PlantObj* six = addPlant(2, 0, 3, 6);
    PlantObj* seven = addPlant(2, 1, 3, 7);
    ZombiesObj* z6 = tough(addZombie(1, 0, six->getPositionX() + 85));
    ZombiesObj* z7 = tough(addZombie(1, 1, seven->getPositionX() + 85));
    six->setCurrHp(1000000);
    seven->setCurrHp(1000000);
    const int shot = framesOf(gd()->getBulletTime(3, 7, 0));
    step(shot - 1);
    EXPECT_TRUE(six->m_shotTimes.empty());
    EXPECT_EQ(1000000, z7->getCurrHp());
    step();
    EXPECT_EQ(1000000 - gd()->getPlantAttackPower(3, 7), z7->getCurrHp());
    EXPECT_TRUE(z7->isHitFlash());
    // The grade-6 plant never queued a shot; its zombie only lost the strike-back of the bites.
    EXPECT_TRUE(six->m_shotTimes.empty());
    EXPECT_EQ(PlantObj::STATE_STAND, six->getState());
    (void)z6;
}

TEST_F(CombatTest, VolleysReleaseEachShotOnceInTheFrameItsDelayRunsOut) {
    PlantObj* p = addPlant(0, 1, 5, 2);   // three shots: 0.6 s, 0.6 s and at once
    tough(addZombie(1, 1, 1100));
    ASSERT_EQ(3, gd()->getBulletNum(5, 2));
    step();
    EXPECT_EQ(1u, GameData::Bullets.size());   // the shot without delay
    EXPECT_EQ(2u, p->m_shotTimes.size());
    const int later = framesOf(gd()->getBulletTime(5, 2, 0));
    step(later - 2);
    EXPECT_EQ(1u, GameData::Bullets.size());
    step();
    EXPECT_EQ(3u, GameData::Bullets.size());
    EXPECT_TRUE(p->m_shotTimes.empty());
}

TEST_F(CombatTest, LobbedShotsRiseTo150AndFromGradeEightTo200) {
    for (int grade : {7, 8}) {
        battle->buildBullet(2, grade, {400, 300}, {900, 300}, 0, 1);
        BulletObj* b = GameData::Bullets.back();
        b->retain();
        const float base = 300 + gd()->getBulletPos(2, grade, 0).y;
        float top = 0;
        for (int f = 0; f < 100 && !b->getIsToTarget(); ++f) {
            step();
            top = std::max(top, b->getPositionY());
        }
        EXPECT_NEAR(grade >= 8 ? 200 : 150, top - base, 2.0) << grade;
        b->release();
    }
}

TEST_F(CombatTest, PiercingShotsHitEachZombieOnceAndEndAtTheEdge) {
    ZombiesObj* a = tough(addZombie(1, 2, 700));
    ZombiesObj* b = tough(addZombie(1, 2, 800));
    ZombiesObj* c = tough(addZombie(1, 2, 900));
    ZombiesObj* other = tough(addZombie(1, 1, 800));
    battle->buildBullet(5, 1, {400, 300}, {700, 300}, 0, 2);
    BulletObj* shot = GameData::Bullets.back();
    shot->retain();
    const int power = shot->getAttackPower();
    while (!GameData::Bullets.empty()) step();
    for (ZombiesObj* z : {a, b, c}) EXPECT_EQ(1000000 - power, z->getCurrHp());
    EXPECT_EQ(1000000, other->getCurrHp());
    EXPECT_EQ(3u, shot->getHitList().size());
    EXPECT_FLOAT_EQ(1280, shot->getPositionX());
    shot->release();
}

TEST_F(CombatTest, SplashReachesByGrade) {
    // Landing point of a lob: the target's x less 70. Radius 60, at grades 3 and 4 100.
    for (int grade : {5, 3}) {
        ZombiesObj* z = tough(addZombie(1, 0, 830 + 60));
        battle->buildBullet(2, grade, {400, 200}, {900, 200}, 0, 0);
        for (int f = 0; f < 100 && !GameData::Bullets.empty(); ++f) step();
        EXPECT_EQ(grade == 3, z->getCurrHp() < 1000000) << grade;
        battle->zombiesDie(z);
    }
}

TEST_F(CombatTest, StraightShotsHitOnlyTheirRowBetweenXLess40AndX) {
    struct Case {
        float x;
        int row;
        bool hit;
    };
    // The zombie stands at x 900 in row 1.
    for (const Case& c : {Case{860.0f, 1, false}, Case{860.5f, 1, true}, Case{899.5f, 1, true}, Case{900.0f, 1, false},
                          Case{880.0f, 0, false}, Case{880.0f, 2, false}}) {
        ZombiesObj* z = tough(addZombie(1, 1, 900));
        battle->buildBullet(0, 1, {300, 250}, {900, 250}, 0, c.row);
        BulletObj* b = GameData::Bullets.back();
        b->stopAllActions();
        b->setPositionX(c.x);
        step();
        EXPECT_EQ(c.hit, z->getCurrHp() < 1000000) << c.x << " row " << c.row;
        if (c.hit) { EXPECT_FLOAT_EQ(900 - 20, b->getPositionX()); }
        battle->zombiesDie(z);
        if (!GameData::Bullets.empty()) battle->removeBullet(GameData::Bullets.back());
    }
}

TEST_F(CombatTest, MeleePlantStrikesBackWhenBitten) {
    fd()->setPlantGrade(3, 4);
    PlantObj* p = addPlant(3, 2, 3, 2);
    ZombiesObj* z = tough(addZombie(1, 2, p->getPositionX() + 50));
    step(1 + 45);
    const int damage = static_cast<int>(std::floor(gd()->getPlantAttackPower(3, 2) * (gd()->getPlantAddition(3, 4) + 100) / 100.0));
    EXPECT_EQ(1000000 - damage, z->getCurrHp());
    EXPECT_EQ(gd()->getPlantHp(3, 2) - gd()->getZombiesAttackPower(1), p->getCurrHp());
}

TEST_F(CombatTest, ADoubleKillPaysOnce) {
    ZombiesObj* z = addZombie(1, 0, 900);
    z->retain();
    z->setCurrSpeed(0);
    z->setCurrHp(1);
    const int sun = fd()->getSunShine();
    for (int k = 0; k < 2; ++k) {   // two shots that hit it in the same pass
        battle->buildBullet(0, 1, {300, 200}, {900, 200}, 0, 0);
        GameData::Bullets.back()->stopAllActions();
        GameData::Bullets.back()->setPositionX(900 - 20);
    }
    step();
    EXPECT_TRUE(GameData::Zombies.empty());
    EXPECT_FALSE(z->getIsActivate());
    step(60);
    EXPECT_EQ(sun + 20, fd()->getSunShine());
    // A later kill of the dead zombie (the bomb, a strike-back) pays nothing more either.
    battle->zombiesDie(z);
    step(60);
    EXPECT_EQ(sun + 20, fd()->getSunShine());
    z->release();
}

TEST_F(CombatTest, KillSunArrivesAfterOneSecondByZombieType) {
    for (int type : {5, 1}) {
        ZombiesObj* z = addZombie(type, 1, 1000);
        const int sun = fd()->getSunShine();
        battle->zombiesDie(z);
        step(49);
        EXPECT_EQ(sun, fd()->getSunShine()) << type;
        step(2);
        EXPECT_EQ(sun + (type == 5 ? 100 : 20), fd()->getSunShine()) << type;
    }
}

}  // namespace
}  // namespace planttest
