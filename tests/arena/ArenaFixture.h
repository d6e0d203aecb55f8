// Fixture of the arena tests: the built tables, a fresh writable folder, a running scene (so actions
// and armatures advance when a test steps frames) and a full engine reset afterwards. No pictures or
// armatures are provided: every visual the objects ask for is missing unless a test writes one into
// its own resource folder (res()), which is searched first.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/snake/G_SnakeListener.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/TempDir.h"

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

    eng::Scene* scene = nullptr;

private:
    eng::testing::TempDir m_res;
    eng::testing::TempDir m_writable;
};

}  // namespace arenatest
