// Shared set-up of the casual world benchmarks: the built resource tree and tables, a temporary
// writable folder, and a running scene with a driver node that steps a world once per frame the
// way its page does.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "eng/Director.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/G_GC.h"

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
        char tmpl[] = "/tmp/tazzle_worldbench_XXXXXX";
        if (::mkdtemp(tmpl)) m_dir = std::string(tmpl) + "/";
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        cfg.writablePath = m_dir;
        eng::host::configure(cfg);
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
        if (!m_dir.empty()) std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    bool ok() const { return !m_dir.empty(); }

    eng::Scene* scene = nullptr;
    WorldDriver* driver = nullptr;

private:
    std::string m_dir;
};

}  // namespace bench
