// Recycled action memory: blocks held at the same time never overlap whatever their sizes, keep
// what is written into them, and the actions built on them behave as before after many rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "eng/ActionPool.h"
#include "eng/Actions.h"

namespace {

TEST(ActionPool, HeldBlocksNeverOverlap) {
    std::vector<std::pair<unsigned char*, size_t>> held;
    for (int round = 0; round < 3; ++round) {
        for (size_t size : {1u, 8u, 16u, 17u, 100u, 512u, 513u, 2000u})
            for (int i = 0; i < 20; ++i) {
                auto* p = static_cast<unsigned char*>(eng::ActionPool::take(size));
                std::memset(p, static_cast<int>(held.size() & 0xFF), size);
                held.emplace_back(p, size);
            }
        for (size_t i = 0; i < held.size(); ++i)
            ASSERT_TRUE(std::all_of(held[i].first, held[i].first + held[i].second,
                                    [&](unsigned char c) { return c == (i & 0xFF); }))
                << "block " << i << " was overwritten";
        // Give back every other block; the next round takes recycled ones among new ones.
        std::vector<std::pair<unsigned char*, size_t>> kept;
        for (size_t i = 0; i < held.size(); ++i) {
            if (i % 2)
                eng::ActionPool::give(held[i].first);
            else
                kept.push_back(held[i]);
        }
        held.clear();
        for (auto& b : kept) {
            std::memset(b.first, static_cast<int>(held.size() & 0xFF), b.second);
            held.push_back(b);
        }
    }
    for (auto& b : held) eng::ActionPool::give(b.first);
}

class ActionPoolRounds : public EngineFixture {};

// Many rounds of sequences started, finished and dropped: each round ends on the same frame and
// position, so recycled blocks carry nothing over.
TEST_F(ActionPoolRounds, RecycledSequencesRunLikeFreshOnes) {
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    for (int round = 0; round < 50; ++round) {
        n->setPosition(0, 0);
        int calls = 0;
        n->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, eng::Vec2{10, 0}), eng::Delay::create(0.2f),
                                            eng::CallFunc::create([&calls] { ++calls; })}));
        step(14);
        EXPECT_EQ(calls, 0);
        step(1);   // 0.1 + 0.2 s: the fifteenth step
        EXPECT_EQ(calls, 1) << "round " << round;
        EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
        EXPECT_EQ(n->runningActionCount(), 0);
    }
}

}  // namespace
