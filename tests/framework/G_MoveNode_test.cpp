// The waypoint mover: even pace to absolute end times, landing on the target in the last frame,
// smooth turning at a limited rate with the step cap, and the finish (over, then removal).
#include "framework/G_MoveNode.h"

#include <cmath>

#include "AnimStage.h"

using Y_Arcade::G_MoveNode;

namespace {

constexpr float kDt = 0.02f;
constexpr float kPi = 3.14159265f;
constexpr float kEps = 1e-3f;

// A mover driven by hand: update() is called directly, one call per frame of kDt.
class MoverTest : public AnimStage {
protected:
    void SetUp() override {
        AnimStage::SetUp();
        m_parent = eng::Node::create();
        m_parent->retain();
        m_node = new G_MoveNode();
        ASSERT_TRUE(m_node->init());
        m_parent->addChild(m_node);
        m_node->release();  // the parent owns it
    }
    void TearDown() override {
        m_parent->release();
        AnimStage::TearDown();
    }
    void run(int updates) {
        for (int i = 0; i < updates; ++i) m_node->update(kDt);
    }
    eng::Node* m_parent = nullptr;
    G_MoveNode* m_node = nullptr;
};

void expectNear(const eng::Vec2& got, const eng::Vec2& want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
}

}  // namespace

TEST_F(MoverTest, StraightWaypointsKeepAnEvenPaceToAbsoluteEndTimes) {
    m_node->setStart(eng::Vec2(0, 0), 0);
    m_node->addAction(eng::Vec2(100, 0), 0.2f, false);
    m_node->addAction(eng::Vec2(100, 50), 0.7f, false);  // ends 0.5 s after the first

    run(1);
    expectNear(m_node->getPosition(), eng::Vec2(10, 0));
    run(4);
    expectNear(m_node->getPosition(), eng::Vec2(50, 0));
    run(5);
    expectNear(m_node->getPosition(), eng::Vec2(100, 0));
    EXPECT_NEAR(m_node->getMoveTime(), 0.2f, 1e-5f);

    // The first leg may need one more frame when the float clock falls just short of 0.2; the
    // node then stays on the target.
    if (m_node->getMoveIndex() == 0) run(1);
    ASSERT_EQ(m_node->getMoveIndex(), 1);
    const float t0 = m_node->getMoveTime();
    run(1);
    EXPECT_NEAR(m_node->getPosition().y, 50.0f * kDt / (0.7f - t0), kEps);  // 2 points per frame
    EXPECT_NEAR(m_node->getMoveAngle(), kPi / 2, 1e-4f);
    while (m_node->getMoveIndex() == 1 && m_node->getMoveTime() < 1.0f) run(1);
    expectNear(m_node->getPosition(), eng::Vec2(100, 50));
    EXPECT_NEAR(m_node->getMoveTime(), 0.7f, kDt + 1e-4f);
}

TEST_F(MoverTest, AWaypointWhoseTimeHasComeIsReachedAtOnce) {
    struct Case {
        float endTime;
        float clock;  // end time of an earlier waypoint run first (0: none)
    };
    const Case cases[] = {{0.0f, 0}, {0.02f, 0}, {0.01f, 0}, {0.1f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime);
        auto* node = new G_MoveNode();
        ASSERT_TRUE(node->init());
        node->setStart(eng::Vec2(5, 5), 0);
        if (c.clock > 0) {
            node->addAction(eng::Vec2(5, 5), c.clock, false);
            while (node->getMoveIndex() == 0) node->update(kDt);
        }
        const int index = node->getMoveIndex();
        node->addAction(eng::Vec2(-40, 80), c.endTime, false);
        node->update(kDt);
        expectNear(node->getPosition(), eng::Vec2(-40, 80));
        EXPECT_EQ(node->getMoveIndex(), index + 1);
        node->release();
    }
}

// With smoothing the heading turns by at most max(dt * pi / 0.2, 10 degrees) per update; while the
// needed turn is larger than that, the node advances at most 15 points per update.
TEST_F(MoverTest, SmoothTurnsAreRateLimitedAndCapTheStep) {
    struct Case {
        float dt;
        float startAngle;
        eng::Vec2 target;
        float endTime;
        float angle;  // heading after one update
        float step;   // distance covered in it
    };
    const float far = 1000.0f;
    const Case cases[] = {
        // a quarter turn needed: turns 0.1 pi, step capped (it would be 20)
        {0.02f, 0.0f, {0, far}, 1.0f, kPi * 0.1f, 15.0f},
        // the other way round, across zero
        {0.02f, 0.0f, {0, -far}, 1.0f, 2 * kPi - kPi * 0.1f, 15.0f},
        // a small frame time still turns at least 10 degrees
        {0.01f, 0.0f, {0, far}, 1.0f, 0.17453294f, 10.0f},
        // already heading there: no cap (20 points per update)
        {0.02f, 0.0f, {far, 0}, 1.0f, 0.0f, 20.0f},
        // a turn within reach is taken whole and the step is not capped
        {0.02f, 0.0f, {far * std::cos(0.3f), far * std::sin(0.3f)}, 1.0f, 0.3f, 20.0f},
        // the cap only limits: a slow leg keeps its own smaller step
        {0.02f, 0.0f, {0, 100}, 1.0f, kPi * 0.1f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " target " << c.target.x << "," << c.target.y);
        auto* node = new G_MoveNode();
        ASSERT_TRUE(node->init());
        node->setStart(eng::Vec2(0, 0), c.startAngle);
        node->addAction(c.target, c.endTime, true);
        node->update(c.dt);
        EXPECT_NEAR(node->getMoveAngle(), c.angle, 1e-4f);
        EXPECT_NEAR(node->getPosition().length(), c.step, 1e-3f);
        EXPECT_NEAR(node->getPosition().x, c.step * std::cos(c.angle), 1e-3f);
        EXPECT_NEAR(node->getPosition().y, c.step * std::sin(c.angle), 1e-3f);
        node->release();
    }
}

TEST_F(MoverTest, ASmoothLegStillArrivesOnTime) {
    // Heading away from the target: the node turns round over a few frames and still lands on it
    // in the frame that reaches the end time.
    m_node->setStart(eng::Vec2(0, 0), kPi);
    m_node->addAction(eng::Vec2(300, 0), 0.4f, true);
    float previous = m_node->getMoveAngle();
    int frames = 0;
    while (m_node->getMoveIndex() == 0 && frames < 100) {
        run(1);
        ++frames;
        if (m_node->getMoveIndex() == 0) {
            const float turn = std::fabs(m_node->getMoveAngle() - previous);
            EXPECT_LE(std::fmin(turn, 2 * kPi - turn), kPi * 0.1f + 1e-4f);
        }
        previous = m_node->getMoveAngle();
    }
    EXPECT_LE(frames, 21);
    expectNear(m_node->getPosition(), eng::Vec2(300, 0));
}

TEST_F(MoverTest, AfterTheLastWaypointTheNodeIsOverThenLeaves) {
    m_node->setStart(eng::Vec2(0, 0), 0);
    m_node->addAction(eng::Vec2(20, 0), 0.0f, false);
    m_node->retain();
    run(1);  // reaches the only waypoint
    EXPECT_FALSE(m_node->isMoveOver());
    run(1);  // no waypoint left: over
    EXPECT_TRUE(m_node->isMoveOver());
    EXPECT_EQ(m_node->getParent(), m_parent);
    run(1);  // finishes: waypoints cleared, removed from the parent
    EXPECT_EQ(m_node->getParent(), nullptr);
    EXPECT_TRUE(m_node->getMoveActions().empty());
    EXPECT_EQ(m_node->refCount(), 1);
    m_node->release();
}

TEST_F(MoverTest, HeadingsAreNormalisedAndClearingEndsTheRun) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{-kPi / 2, 3 * kPi / 2}, {7.0f, 7.0f - 2 * kPi}, {2 * kPi, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        m_node->setAngle(c.in);
        EXPECT_NEAR(m_node->getMoveAngle(), c.out, 1e-4f) << c.in;
    }
    m_node->setStart(eng::Vec2(3, 4), -kPi);
    expectNear(m_node->getPosition(), eng::Vec2(3, 4));
    EXPECT_NEAR(m_node->getMoveAngle(), kPi, 1e-4f);

    m_node->addAction(eng::Vec2(100, 100), 1.0f, false);
    m_node->addAction(eng::Vec2(0, 100), 2.0f, true);
    ASSERT_EQ(m_node->getMoveActions().size(), 2u);
    EXPECT_TRUE(m_node->getMoveActions()[1].smooth);
    m_node->clearActions();
    run(1);
    EXPECT_TRUE(m_node->isMoveOver());
    expectNear(m_node->getPosition(), eng::Vec2(3, 4));
}

TEST_F(MoverTest, AScheduledMoverRunsOnTheFrameLoopAndRemovesItself) {
    // The same flight, but through the engine: scheduled in the running scene.
    auto* node = new G_MoveNode();
    ASSERT_TRUE(node->init());
    m_scene->addChild(node);
    node->release();
    node->retain();
    node->setStart(eng::Vec2(0, 0), 0);
    node->addAction(eng::Vec2(40, 0), 0.04f, false);
    node->scheduleUpdate();
    step(1);
    expectNear(node->getPosition(), eng::Vec2(20, 0));
    step(8);
    EXPECT_EQ(node->getParent(), nullptr);
    expectNear(node->getPosition(), eng::Vec2(40, 0));
    EXPECT_EQ(node->refCount(), 1);
    node->release();
}
