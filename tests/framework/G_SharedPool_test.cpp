// The singleton pool: release order and log lines, the empty pool, null registrations, and that no
// freed singleton stays reachable afterwards.
#include "framework/G_SharedPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Log.h"
#include "framework/G_Music.h"
#include "framework/G_SharedClass.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"

using namespace Y_Arcade;

namespace {

std::vector<std::string> freeLines() {
    std::vector<std::string> out;
    for (const auto& l : eng::logLines())
        if (l.rfind("prepare free G_SharedClass", 0) == 0) out.push_back(l);
    return out;
}

// A pooled object whose destructor records the order in which the pool freed it.
class Probe : public G_SharedClass {
public:
    explicit Probe(std::vector<int>* order, int id) : m_order(order), m_id(id) {}
    ~Probe() override { m_order->push_back(m_id); }

private:
    std::vector<int>* m_order;
    int m_id;
};

}  // namespace

TEST(SharedPool, ReleasingAnEmptyOrAbsentPoolLogsNothingAndLeavesNoPool) {
    EXPECT_FALSE(G_SharedPool::exists());
    G_SharedPool::releaseShared();
    EXPECT_FALSE(G_SharedPool::exists());

    G_SharedPool::getShared()->add(nullptr);   // null is ignored
    EXPECT_EQ(G_SharedPool::getShared()->count(), 0);
    G_SharedPool::releaseShared();
    EXPECT_FALSE(G_SharedPool::exists());
    EXPECT_TRUE(freeLines().empty());
}

TEST(SharedPool, SingletonsAreFreedInCreationOrderAndBecomeUnreachable) {
    eng::clearLog();
    G_GameRun::getShared();
    G_Music::getShared();
    G_GC::getShared();
    EXPECT_EQ(G_GameRun::getShared(), G_GameRun::s_pShared);   // later calls give the same object
    EXPECT_EQ(G_SharedPool::getShared()->count(), 3);

    G_SharedPool::releaseShared();

    const std::vector<std::string> expected = {
        "prepare free G_SharedClass Y_Arcade::G_GameRun",
        "prepare free G_SharedClass Y_Arcade::G_Music",
        "prepare free G_SharedClass Y_Arcade::G_GC",
    };
    EXPECT_EQ(freeLines(), expected);
    EXPECT_EQ(G_GameRun::s_pShared, nullptr);
    EXPECT_EQ(G_Music::s_pShared, nullptr);
    EXPECT_FALSE(G_SharedPool::exists());

    // A later use builds a fresh object in a fresh pool.
    G_GameRun* fresh = G_GameRun::getShared();
    EXPECT_EQ(fresh->m_bootPhase, G_GameRun::BOOT_HEALTH);
    EXPECT_EQ(G_SharedPool::getShared()->count(), 1);
    G_SharedPool::releaseShared();
}

TEST(SharedPool, OwnsAndFreesEveryRegisteredObjectInOrder) {
    std::vector<int> order;
    for (int id = 0; id < 4; ++id) (new Probe(&order, id))->add2SharedPool();
    G_SharedPool::releaseShared();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(freeLines().size(), 4u);
}
