// The bomb explosion: rays, flash timing, the bomb it holds.
#include "casual/fruit/G_BombBoom.h"

#include <algorithm>

#include "FruitStage.h"
#include "casual/fruit/G_Fruit.h"
#include "eng/DrawNode.h"

using Y_Arcade::G_BombBoom;
using Y_Arcade::G_Fruit;
using fruittest::FruitStage;
using fruittest::floatUpdatesToReach;

namespace {

// Frames from doStartBoom (between frames) to the update that sets the finished flag: the rays
// finish on the 55th action step (0.9 s delay + 0.2 s fade), the world's update sees it in the same
// frame, then the flash's own clock counts 0.2 s in, 1.0 s held and 0.2 s out.
int framesToFinish() { return 55 + floatUpdatesToReach(0.2f) + floatUpdatesToReach(1.0f) + floatUpdatesToReach(0.2f); }

}  // namespace

using BombBoom = FruitStage;

TEST_F(BombBoom, FinishesAtTheFrameItsClocksGiveWithOrWithoutTheRayImage) {
    for (bool dressed : {false, true}) {
        SCOPED_TRACE(dressed ? "with the ray image" : "without the ray image");
        if (dressed) dressFigures();
        G_BombBoom* boom = G_BombBoom::create();
        m_scene->addChild(boom);
        m_driver = eng::testing::ProbeNode::create();
        int finishedAt = 0, updates = 0;
        m_driver->onUpdate = [&](eng::testing::ProbeNode*, float dt) {
            boom->update(dt);
            ++updates;
            if (boom->isOver() && !finishedAt) finishedAt = updates;
        };
        m_driver->scheduleUpdate();
        m_scene->addChild(m_driver);
        boom->doStartBoom();
        EXPECT_EQ(G_BombBoom::BOOM_RAYS, boom->getBoomState());
        for (int k = 0; k < G_BombBoom::kRayCnt; ++k) EXPECT_EQ(0, boom->getRay(k)->getOpacity());
        step(framesToFinish() + 5);
        EXPECT_EQ(framesToFinish(), finishedAt);
        EXPECT_EQ(G_BombBoom::BOOM_DONE, boom->getBoomState());
        EXPECT_FALSE(boom->getRayLayer()->isVisible());
        ASSERT_EQ(1u, boom->getFlash()->primitives().size());
        EXPECT_NEAR(0, boom->getFlash()->primitives()[0].fill.a, 1e-6) << "the flash has faded out";
        for (int k = 0; k < G_BombBoom::kRayCnt; ++k) EXPECT_EQ(255, boom->getRay(k)->getOpacity());
        boom->removeFromParent();
        m_driver->removeFromParent();
    }
}

TEST_F(BombBoom, RaysFallOneIntoEachFifthOfTheCircle) {
    for (int round = 0; round < 20; ++round) {
        G_BombBoom* boom = G_BombBoom::create();
        std::vector<float> rot;
        for (int k = 0; k < G_BombBoom::kRayCnt; ++k) rot.push_back(boom->getRay(k)->getRotation());
        std::sort(rot.begin(), rot.end());
        // The j-th smallest lies in [b + 72j - 36, b + 72j + 36) for one base b in [0, 90).
        float lo = 1e9f, hi = -1e9f;
        for (int j = 0; j < G_BombBoom::kRayCnt; ++j) {
            lo = std::min(lo, rot[j] - 72 * j);
            hi = std::max(hi, rot[j] - 72 * j);
        }
        EXPECT_LT(hi - lo, 72);
        EXPECT_GE(lo, -36);
        EXPECT_LT(hi, 90 + 36);
    }
}

TEST_F(BombBoom, ASecondBombReplacesAndRemovesTheFirst) {
    G_BombBoom* boom = G_BombBoom::create();
    m_scene->addChild(boom);
    eng::Node* layer = eng::Node::create();
    m_scene->addChild(layer);
    G_Fruit* first = G_Fruit::create();
    layer->addChild(first);
    first->setPosition(200, 200);
    boom->setBomb(first);   // taken from its layer by the explosion itself
    EXPECT_EQ(boom->getRayLayer(), first->getParent());
    EXPECT_EQ(0, first->getPositionX());
    EXPECT_EQ(10, first->getLocalZOrder());
    EXPECT_EQ(0, layer->getChildrenCount());

    first->retain();
    step();   // settle the creation references
    G_Fruit* second = G_Fruit::create();
    boom->setBomb(second);
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(1, first->refCount()) << "the explosion let go of the first bomb";
    EXPECT_EQ(second, boom->getBomb());
    first->release();

    boom->setBomb(nullptr);
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_EQ(nullptr, boom->getBomb());
}
