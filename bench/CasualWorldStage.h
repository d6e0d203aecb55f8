// Shared set-up of the casual world benchmarks: the built resource tree and tables, a temporary
// writable folder, and a running scene with a driver node that steps a world once per frame the
// way its page does.
#pragma once
#include <functional>

#include "eng/Director.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/G_GC.h"
#include "testing/TempDir.h"

namespace bench {

class WorldDriver : public eng::Node {
public:
    ENG_CREATE(WorldDriver)
    std::function<void(float)> step;
    void update(float dt) override {
        if (step) step(dt);
    }
};

class WorldStage {
public:
    WorldStage() {
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        cfg.writablePath = m_dir.path();
        eng::host::configure(cfg);
        Y_Arcade::G_GC::getShared()->unload();   // tables another benchmark of this run loaded
        Y_Arcade::G_GC::getShared()->load();
        scene = eng::Scene::create();
        driver = WorldDriver::create();
        scene->addChild(driver);
        driver->scheduleUpdate();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    ~WorldStage() {
        eng::host::resetAll();
        Y_Arcade::G_GC::getShared()->unload();
    }
    bool ok() const { return !m_dir.path().empty(); }

    eng::Scene* scene = nullptr;
    WorldDriver* driver = nullptr;

private:
    eng::testing::TempDir m_dir;   // the run's writable folder
};

}  // namespace bench
