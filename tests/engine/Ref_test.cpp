// Reference counting: the per-frame autorelease pool, ownership by parents and actions, RefMap.
#include "EngineFixture.h"
#include "eng/Actions.h"
#include "eng/AutoreleasePool.h"
#include "eng/RefMap.h"
#include "testing/ProbeNode.h"

using namespace eng;
using eng::testing::ProbeNode;

namespace {

// Follows who holds a Ref over time: its creator, the autorelease pool until the frame's drain, a
// parent, the list of running actions or a RefMap. Tests step a frame to trigger the drain, then
// read reference counts, the flags of ProbeNode, or the counter that this class raises when built
// and lowers when destroyed. The counter is borrowed and must outlive the object.
class Counted : public Ref {
public:
    explicit Counted(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Counted() override { --*m_alive; }

private:
    int* m_alive;
};

class Refs : public EngineFixture {};

TEST_F(Refs, UnownedCreatesAreFreedAtTheDrainAndOwnedOnesLive) {
    bool freeNode = false, childNode = false, keptNode = false;
    ProbeNode* loose = ProbeNode::create();
    loose->destroyed = &freeNode;
    ProbeNode* child = ProbeNode::create();
    child->destroyed = &childNode;
    scene->addChild(child);
    ProbeNode* kept = ProbeNode::create();
    kept->destroyed = &keptNode;
    kept->retain();
    // One reference is the parent's, the other is given up at the drain, which leaves 1.
    EXPECT_EQ(child->refCount(), 2);
    EXPECT_EQ(AutoreleasePool::shared()->size(), 3u);
    step(1);
    EXPECT_TRUE(freeNode);
    EXPECT_FALSE(childNode);
    EXPECT_FALSE(keptNode);
    EXPECT_EQ(child->refCount(), 1);
    EXPECT_EQ(AutoreleasePool::shared()->size(), 0u);
    child->removeFromParent();   // the parent held the last reference
    EXPECT_TRUE(childNode);
    kept->release();
    EXPECT_TRUE(keptNode);
}

TEST_F(Refs, EachAutoreleaseIsOneRelease) {
    int alive = 0;
    // The count is 1 from new and 2 after retain; the two pool entries then take it to 0 in one
    // drain.
    auto* r = new Counted(&alive);
    r->retain();
    r->autorelease();
    r->autorelease();
    step(1);
    EXPECT_EQ(alive, 0);
}

TEST_F(Refs, ActionsAreOwnedWhileRunningAndReleasedWhenDone) {
    Node* n = Node::create();
    scene->addChild(n);
    // 0.04 s outlasts the first step and is over by the second, so the action is seen both running
    // and done.
    auto* move = MoveBy::create(0.04, Vec2{1, 0});
    move->retain();
    n->runAction(move);
    step(1);
    EXPECT_EQ(move->refCount(), 2);   // ours and the running list's
    step(1);
    EXPECT_EQ(move->refCount(), 1);   // done and dropped
    EXPECT_EQ(move->target(), nullptr);
    move->release();
}

TEST_F(Refs, RefMapRetainsReplacesAndReleases) {
    int alive = 0;
    {
        RefMap<int, Counted> map;
        auto* a = new Counted(&alive);
        auto* b = new Counted(&alive);
        map.insert(1, a);
        map.insert(2, b);
        a->release();
        b->release();
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(map.at(1), a);
        EXPECT_EQ(map.at(3), nullptr);
        map.insert(1, b);   // replaces and releases a
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(b->refCount(), 2);
        map.insert(2, b);   // same value under its key: no change
        EXPECT_EQ(b->refCount(), 2);
        RefMap<int, Counted> copy = map;
        // Two entries in each of two maps, and each entry holds its own reference.
        EXPECT_EQ(b->refCount(), 4);
        EXPECT_TRUE(map.erase(1));
        EXPECT_FALSE(map.erase(1));
        EXPECT_EQ(map.size(), 1u);
        EXPECT_EQ(map.keys(), (std::vector<int>{2}));
        // A null value adds no entry.
        map.insert(9, nullptr);
        EXPECT_EQ(map.size(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
