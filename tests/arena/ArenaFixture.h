// Fixture of the arena tests: the built resource tree, a fresh writable folder, a running scene (so
// actions and armatures advance when a test steps frames) and a full engine reset afterwards. A test
// may write a visual of its own into its resource folder (res()), which is searched first, or leave
// shipped files out (withoutShipped) to see what the objects do without them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arena/G_ArenaField.h"
#include "arena/G_ObjFood.h"
#include "arena/G_Player.h"
#include "arena/snake/G_SnakeListener.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"
#include "testing/TreeWithout.h"

namespace arenatest {

// Records what a world asks of its page; hands the world and hero back as a page would.
class RecordingListener : public Y_Arcade::G_SnakeListener {
public:
    struct Kill {
        Y_Arcade::G_PlayerSnake* killer;
        Y_Arcade::G_PlayerSnake* victim;
    };
    void addKillEffect(Y_Arcade::G_PlayerSnake* killer, Y_Arcade::G_PlayerSnake* victim) override {
        kills.push_back({killer, victim});
    }
    void openChestPop() override { ++chestPops; }
    Y_Arcade::G_SnakeGame* getSnakeWorld() override { return world; }
    Y_Arcade::G_PlayerSnake* getSnakeHero() override { return hero; }

    std::vector<Kill> kills;
    int chestPops = 0;
    Y_Arcade::G_SnakeGame* world = nullptr;
    Y_Arcade::G_PlayerSnake* hero = nullptr;
};

// The invariants of a round's field after a frame: every pellet at a finite place and exactly
// `ordinary` of them ordinary (not death debris); the ranking holds every id 0 .. players - 1 once,
// highest value first.
inline ::testing::AssertionResult fieldHolds(eng::Node* foodLayer, int ordinary,
                                             const std::vector<Y_Arcade::G_ArenaField::RankInfo>& rank, int players) {
    int count = 0;
    for (eng::Node* n : foodLayer->getChildren()) {
        auto* p = static_cast<Y_Arcade::G_ObjFood*>(n);
        if (!p->isDeathDebris()) ++count;
        if (!std::isfinite(p->getPositionX()) || !std::isfinite(p->getPositionY()))
            return ::testing::AssertionFailure() << "a pellet off the plane";
    }
    if (count != ordinary) return ::testing::AssertionFailure() << count << " ordinary pellets";
    if (rank.size() != static_cast<size_t>(players)) return ::testing::AssertionFailure() << rank.size() << " ranked";
    std::vector<int> ids;
    for (size_t i = 0; i < rank.size(); ++i) {
        ids.push_back(rank[i].id);
        if (i > 0 && rank[i - 1].value < rank[i].value) return ::testing::AssertionFailure() << "ranking unsorted at " << i;
    }
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < players; ++i)
        if (ids[static_cast<size_t>(i)] != i) return ::testing::AssertionFailure() << "id " << i << " not ranked once";
    return ::testing::AssertionSuccess();
}

// The stand-in page's revive offer for a headless round: when the hero falls (run state 7) it
// waits half a second (25 frames) and accepts. play() is called once a frame before the world would
// step and tells whether the round plays this frame.
struct StandInRevive {
    bool play(Y_Arcade::G_Player* hero) {
        int& run = Y_Arcade::G_GameRun::getShared()->m_runState;
        if (run == Y_Arcade::G_GameRun::RUN_REVIVE_OFFER) {
            run = Y_Arcade::G_GameRun::RUN_WAIT_POP;
            waiting = 25;
            ++deaths;
        }
        if (waiting >= 0 && --waiting < 0) {
            hero->doRevive();
            run = Y_Arcade::G_GameRun::RUN_PLAYING;
            ++revives;
        }
        return run == Y_Arcade::G_GameRun::RUN_PLAYING;
    }
    int waiting = -1, deaths = 0, revives = 0;
};

class ArenaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
        eng::Files::shared()->addSearchPath(m_res.path(), true);
        eng::Files::shared()->setWritablePath(m_writable.path());
        Y_Arcade::G_GC::getShared()->load();
        ASSERT_GE(Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_SKIN_SNAKE), 22);
        setMode(0);
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    void TearDown() override { eng::host::resetAll(); }

    static void setMode(int mode) { Y_Arcade::G_GameRun::getShared()->m_modeIdx = mode; }
    static void step(int frames = 1) { eng::host::step(frames); }
    // A folder searched before the built resources, for tests that supply a visual.
    const eng::testing::TempDir& res() const { return m_res; }
    // From here on the built tree is searched without these files (paths relative to the tree).
    void withoutShipped(const std::set<std::string>& files) {
        m_without = std::make_unique<eng::testing::TreeWithout>(TAZZLE_RES_DIR, files);
        ASSERT_EQ(m_without->dropped(), files.size()) << "a file to leave out is not shipped";
        eng::Files::shared()->setResourceRoot(m_without->path());
        eng::Files::shared()->addSearchPath(m_res.path(), true);
    }

    eng::Scene* scene = nullptr;

private:
    eng::testing::TempDir m_res;
    eng::testing::TempDir m_writable;
    std::unique_ptr<eng::testing::TreeWithout> m_without;
};

}  // namespace arenatest
