// Plants built headless from the shipped figures: every id and grade, hit points and the bar, the
// grade badge, upgrades up to grade 10, the volley queue, and a plant whose figures are missing.
#include "eng/Audio.h"
#include "eng/Label.h"
#include "eng/Texture.h"
#include "eng/ui/LoadingBar.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/lawn/PlantObj.h"

namespace {

// Most tests check a freshly created plant without stepping the engine; a plant is staged only
// where frames must pass. Each test gets its own figure load and engine reset from the fixture, so
// dropping the figures in one cannot leak into the next.
class PlantObjTest : public planttest::LawnFixture {};

TEST_F(PlantObjTest, EveryIdAndGradeIsBuiltFromItsFigure) {
    GameData* gd = GameData::getInstance();
    for (int id = 0; id < 6; ++id)
        for (int g = 1; g <= 10; ++g) {
            // Names the id and grade in a failure message, since one body covers all sixty pairs.
            SCOPED_TRACE(::testing::Message() << "id " << id << " grade " << g);
            PlantObj* p = PlantObj::createPlant(id, g);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->getAnchorPoint().x, 0);
            EXPECT_EQ(p->getPlantId(), id);
            EXPECT_EQ(p->getPlantGrade(), g);
            EXPECT_TRUE(p->getIsActivate());
            EXPECT_EQ(p->getCurrHp(), gd->getPlantHp(id, g));
            ASSERT_NE(p->getArmature(), nullptr);
            // Figure names count plants from 1 while ids count from 0: id 0 at grade 3 is
            // "plant01_03".
            EXPECT_EQ(p->getArmature()->armatureName(), Y_Arcade::G_Tools::makeStr("plant%02d_%02d", id + 1, g));
            EXPECT_EQ(p->getArmature()->getParent(), p->getArmRoot());
            EXPECT_EQ(p->getArmature()->getLocalZOrder(), 100);
            EXPECT_EQ(p->getArmature()->animation()->lastName(), "stand01");
            EXPECT_EQ(p->getArmature()->animation()->playTimes(), 0);   // looping
            // The effect is built together with the plant but stays hidden until upgrade() plays
            // it.
            ASSERT_NE(p->getUpgradeEffect(), nullptr);
            EXPECT_FALSE(p->getUpgradeEffect()->isVisible());
            EXPECT_EQ(p->getStatusNode()->getLocalZOrder(), 110);
            EXPECT_EQ(p->getStatusNode()->getPosition().y, -10);
            EXPECT_FLOAT_EQ(p->getHpBar()->getPercent(), 100);
        }
}

TEST_F(PlantObjTest, HitPointsDriveTheBarAndDeath) {
    struct Case {
        int hp, stored;
        float percent;
        bool dead;
    };
    // With 100 hit points at full health the percentage equals the hit points, so 50 gives 50.
    // Zero already means death, and -5 is stored as 0, which keeps the bar from going below empty.
    const Case cases[] = {{50, 50, 50, false}, {1, 1, 1, false}, {0, 0, 0, true}, {-5, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        PlantObj* p = PlantObj::createPlant(1, 4);   // 100 hit points
        // Gives the surviving cases a known state, so the check below shows that setCurrHp left it
        // alone.
        p->setState(PlantObj::STATE_STAND);
        p->setCurrHp(c.hp);
        EXPECT_EQ(p->getCurrHp(), c.stored);
        EXPECT_FLOAT_EQ(p->getHpBar()->getPercent(), c.percent);
        EXPECT_EQ(p->getState(), c.dead ? PlantObj::STATE_DEAD : PlantObj::STATE_STAND);
        EXPECT_EQ(p->getIsActivate(), !c.dead);
        EXPECT_EQ(p->getArmature()->animation()->lastName(), c.dead ? "die" : "stand01");
    }
}

TEST_F(PlantObjTest, TheBadgeShowsOnePictureForEachThreeGrades) {
    // The pictures must be on the search path before the first plant is created, because the
    // texture is checked right after creation.
    addStatusImages();
    // Indexed by grade, so entry 0 is only filler. The badge is (g - 1) / 3 + 1 in whole numbers:
    // grade 3 gives 1, grade 4 gives 2, and grade 10 alone gives 4.
    const int badge[11] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int g = 1; g <= 10; ++g) {
        PlantObj* p = PlantObj::createPlant(0, g);
        EXPECT_EQ(p->getGradeBadge(), badge[g]) << g;
        ASSERT_NE(p->getGradeBg()->getTexture(), nullptr);
        const std::string path = p->getGradeBg()->getTexture()->path();
        // Searches for the file name only, as the texture's path may carry the folder in front of
        // it.
        EXPECT_NE(path.find(Y_Arcade::G_Tools::makeStr("plantGradeBg%d.png", badge[g])), std::string::npos) << path;
        ASSERT_NE(p->getGradeLabel(), nullptr);
        EXPECT_EQ(p->getGradeLabel()->getString(), std::to_string(g));
        EXPECT_EQ(p->getGradeBg()->getPosition().x, -50);
    }
}

TEST_F(PlantObjTest, UpgradesRaiseTheGradeOneStepToTen) {
    PlantObj* p = PlantObj::createPlant(3, 1);
    stage(p);
    // The same plant goes through all nine upgrades, so a leftover figure or effect from one step
    // would show up in the counts of the next.
    for (int g = 2; g <= 10; ++g) {
        SCOPED_TRACE(g);
        p->setCurrHp(5);   // wounded: the upgrade heals it
        GameMusic::getInstance()->update(1.0f);
        // Counted after the music update and just before the upgrade, so the difference of one
        // below belongs to upgrade() alone.
        const size_t sounds = eng::Audio::shared()->record().effects.size();
        p->upgrade();
        EXPECT_EQ(p->getPlantGrade(), g);
        EXPECT_EQ(p->getCurrHp(), GameData::getInstance()->getPlantHp(3, g));
        EXPECT_FLOAT_EQ(p->getHpBar()->getPercent(), 100);
        ASSERT_NE(p->getArmature(), nullptr);
        EXPECT_EQ(p->getArmature()->armatureName(), Y_Arcade::G_Tools::makeStr("plant04_%02d", g));
        EXPECT_EQ(p->getArmRoot()->getChildrenCount(), 1);   // the old figure went
        EXPECT_TRUE(p->getUpgradeEffect()->isVisible());
        EXPECT_EQ(p->getUpgradeEffect()->animation()->lastName(), "shengji01");
        EXPECT_EQ(childrenNamed(p, "shengji01"), 1);          // effects never pile up
        EXPECT_EQ(eng::Audio::shared()->record().effects.size(), sounds + 1);
        EXPECT_EQ(eng::Audio::shared()->record().effects.back().path, "music/levelup.mp3");
        eng::host::step(1);
    }
    // A fixed number, because the loop compares only with GameData's own table and would follow a
    // wrong entry there.
    EXPECT_EQ(p->getCurrHp(), 5000);   // grade 10 of id 3
    EXPECT_EQ(p->getGradeBadge(), 4);
}

// What empties the queue is the change from the attack to another state; neither setting the
// attack again nor a change between two other states touches it.
TEST_F(PlantObjTest, LeavingTheAttackDropsTheQueuedShots) {
    PlantObj* p = PlantObj::createPlant(5, 2);
    p->setState(PlantObj::STATE_ATTACK);
    p->m_shotTimes = {0.6f, 0.6f, 0.0f};
    // The two lists run in parallel, one time and one index for each shot, so they have to be
    // emptied together.
    p->m_shotIndexes = {0, 1, 2};
    p->setState(PlantObj::STATE_ATTACK);   // again 2: kept
    EXPECT_EQ(p->m_shotTimes.size(), 3u);
    p->setState(PlantObj::STATE_APPEAR);
    EXPECT_TRUE(p->m_shotTimes.empty());
    EXPECT_TRUE(p->m_shotIndexes.empty());
    p->m_shotTimes = {0.6f};
    p->setState(PlantObj::STATE_STAND);   // not from 2: kept
    EXPECT_EQ(p->m_shotTimes.size(), 1u);
}

TEST_F(PlantObjTest, APlantWithoutItsFiguresStillWorks) {
    // Has to run after the fixture's load and before createPlant, which looks its figures up while
    // building.
    dropFigures();
    PlantObj* p = PlantObj::createPlant(2, 9);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getArmature(), nullptr);
    EXPECT_EQ(p->getUpgradeEffect(), nullptr);
    EXPECT_EQ(p->getArmRoot()->getChildrenCount(), 0);
    EXPECT_EQ(p->getCurrHp(), 200);
    // Hit points and grade come from the data and not from the figure, so the upgrade from 9 to 10
    // still raises 200 to 250.
    p->upgrade();
    EXPECT_EQ(p->getPlantGrade(), 10);
    EXPECT_EQ(p->getCurrHp(), 250);
    p->setCurrHp(-1);
    EXPECT_EQ(p->getState(), PlantObj::STATE_DEAD);
    EXPECT_FALSE(p->getIsActivate());
    // Nothing is asserted after this: the frames only have to run through with a dead plant that
    // has no figure to animate.
    stage(p);
    eng::host::step(5);
}

}  // namespace
