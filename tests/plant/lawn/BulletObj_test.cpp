// Shots built headless from the shipped figures: the figure and animation by kind and grade, the
// hit list's references, and shots without a figure (the plant of id 3 has none).
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/lawn/ZombiesObj.h"

namespace {

class BulletObjTest : public planttest::LawnFixture {};

TEST_F(BulletObjTest, KindAndGradePickTheFigureAndItsRun) {
    for (int kind = 0; kind < 6; ++kind)
        for (int g = 1; g <= 10; ++g) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " grade " << g);
            BulletObj* b = BulletObj::createBullet(kind, g);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->getKind(), kind);
            EXPECT_EQ(b->getGrade(), g);
            EXPECT_FALSE(b->getIsToTarget());
            EXPECT_EQ(b->getAttackPower(), 0);
            EXPECT_EQ(b->getAnchorPoint().x, 0);
            if (kind == 3) {
                EXPECT_EQ(b->getArmature(), nullptr);   // no shot figure for plant number 4
                continue;
            }
            ASSERT_NE(b->getArmature(), nullptr);
            EXPECT_EQ(b->getArmature()->armatureName(), Y_Arcade::G_Tools::makeStr("plant%02d_zidan", kind + 1));
            EXPECT_EQ(b->getArmature()->animation()->lastName(), "run" + std::to_string(g));
            EXPECT_EQ(b->getArmature()->animation()->playTimes(), 0);
        }
    BulletObj* b = BulletObj::createBullet(0, 3);
    EXPECT_EQ(b->getArmature()->armatureName(), "plant01_zidan");
    EXPECT_EQ(b->getArmature()->animation()->lastName(), "run3");
    b->setAttackPower(20);
    b->setIsToTarget(true);
    EXPECT_EQ(b->getAttackPower(), 20);
    EXPECT_TRUE(b->getIsToTarget());
}

TEST_F(BulletObjTest, TheHitListHoldsAndReleasesEachZombieOnce) {
    BulletObj* b = BulletObj::createBullet(1, 5);   // only the pending autorelease holds it
    ZombiesObj* z[3];
    for (auto& p : z) {
        p = ZombiesObj::createZombies(1);
        p->retain();
        EXPECT_FALSE(b->isAttacked(p));   // an empty list holds nothing
    }
    EXPECT_FALSE(b->isAttacked(nullptr));
    const int before = z[0]->refCount();
    for (auto* p : z) b->addHit(p);
    b->addHit(z[1]);   // a second hit on the same zombie is not listed again
    b->addHit(nullptr);
    EXPECT_EQ(b->getHitList().size(), 3u);
    for (auto* p : z) {
        EXPECT_TRUE(b->isAttacked(p));
        EXPECT_EQ(p->refCount(), before + 1);
    }
    eng::host::step(1);   // the pool drains: the shot goes, the zombies keep only this test's reference
    for (auto* p : z) {
        EXPECT_EQ(p->refCount(), 1);
        p->release();
    }
}

TEST_F(BulletObjTest, AShotWithoutItsFigureStillWorks) {
    dropFigures();
    BulletObj* b = BulletObj::createBullet(4, 10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getArmature(), nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0);
    ZombiesObj* z = ZombiesObj::createZombies(6);
    b->addHit(z);
    EXPECT_TRUE(b->isAttacked(z));
    stage(b);
    eng::host::step(3);
}

}  // namespace
