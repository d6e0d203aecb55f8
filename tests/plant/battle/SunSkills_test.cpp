// Sun on the lawn: the ad-sun offer's clock, the bomb's kills paying their sun, the frenzy's
// speed-up of the plants standing when it starts and the attack rate it leaves for good.
#include "eng/db/Display.h"
#include "eng/ui/Widget.h"
#include "plant/battle/BattleFixture.h"

namespace planttest {
namespace {

class SunSkillsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        SaveFields f;
        f.skill[0] = 1;
        f.skill[1] = 1;
        startBattle(f);
        holdWaves();
    }
};

TEST_F(SunSkillsTest, TheAdSunDropsInAfterThirtyUnpausedSeconds) {
    step(1400);
    gd()->setIsPause(true);
    step(200);   // paused frames do not count
    gd()->setIsPause(false);
    EXPECT_FALSE(battle->getAdSunWidget()->isVisible());
    step(98);
    EXPECT_FALSE(battle->getAdSunWidget()->isVisible());
    step(5);
    EXPECT_TRUE(battle->getAdSunWidget()->isVisible());
    step(60);
    EXPECT_FLOAT_EQ(200, battle->getAdSunWidget()->getPositionY());
}

TEST_F(SunSkillsTest, TheBombKillsAtHalfItsAnimationAndEachKillPays) {
    step(60);
    addZombie(1, 0, 900);
    addZombie(5, 1, 900);
    const int sun = fd()->getSunShine();
    battle->onSkill(GameLayer::SKILL_BOMB);
    EXPECT_TRUE(battle->isBombRunning());
    EXPECT_EQ(0, fd()->getSkillCount(1));
    EXPECT_EQ("0", battle->getSkillLabel(1)->getString());
    step(29);
    EXPECT_EQ(2u, GameData::Zombies.size());
    step(2);
    EXPECT_TRUE(GameData::Zombies.empty());
    ZombiesObj* late = addZombie(1, 2, 900);   // comes in the second half: survives
    step(60);
    EXPECT_EQ(1u, GameData::Zombies.size());
    EXPECT_TRUE(late->getIsActivate());
    EXPECT_FALSE(battle->isBombRunning());
    EXPECT_EQ(sun + 20 + 100, fd()->getSunShine());
    battle->onSkill(GameLayer::SKILL_BOMB);   // no charge left: an ad is asked, nothing explodes
    EXPECT_FALSE(battle->isBombRunning());
}

TEST_F(SunSkillsTest, FrenzySpeedsUpOnlyThePlantsStandingWhenItStarts) {
    PlantObj* a = addPlant(1, 0, 0, 1);
    PlantObj* b = addPlant(2, 1, 1, 1);
    battle->onSkill(GameLayer::SKILL_FRENZY);
    PlantObj* later = addPlant(3, 2, 0, 1);
    EXPECT_FLOAT_EQ(5, a->getArmature()->animation()->getTimeScale());
    EXPECT_FLOAT_EQ(5, b->getArmature()->animation()->getTimeScale());
    EXPECT_FLOAT_EQ(1, later->getArmature()->animation()->getTimeScale());
    step(1001);
    EXPECT_FALSE(battle->isFrenzy());
    for (PlantObj* p : {a, b, later}) EXPECT_FLOAT_EQ(1, p->getArmature()->animation()->getTimeScale());
}

// The frenzy raises the attack rate to 2 for the rest of the process: neither its end nor a new
// battle (nor the home's reset before it) sets it back.
TEST_F(SunSkillsTest, TheFrenzysAttackRateOutlivesItsBattle) {
    EXPECT_EQ(1, gd()->getAttackRate());
    battle->onSkill(GameLayer::SKILL_FRENZY);
    EXPECT_EQ(2, gd()->getAttackRate());
    step(1001);
    ASSERT_FALSE(battle->isFrenzy());
    EXPECT_EQ(2, gd()->getAttackRate());
    GameLayer* second = runBattle();
    ASSERT_NE(second, nullptr);
    step(5);
    EXPECT_FALSE(second->isFrenzy());
    EXPECT_EQ(2, gd()->getAttackRate());
}

}  // namespace
}  // namespace planttest
