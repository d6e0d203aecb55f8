// Shared harness of the screen tests: a running scene holding the screen manager, and a probe
// screen built from a fixture scene file that counts its life-cycle steps.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "framework/G_UIMgr.h"
#include "framework/G_UINode.h"

namespace screens_test {

inline std::string fixture(const std::string& name) { return std::string(TAZZLE_FIXTURES_DIR) + "/screens/" + name; }

// A screen over any scene file; counts its steps and its per-frame updates.
class ProbeScreen : public Y_Arcade::G_UINode {
public:
    ProbeScreen() : m_fileName(s_file), m_pop(s_pop) {}

    // Built and registered like every screen; null when the file does not load.
    static ProbeScreen* build(const std::string& file, bool pop) {
        s_file = file;
        s_pop = pop;
        ProbeScreen* slot = nullptr;
        return buildShared(slot);
    }

    bool init() override {
        if (!G_UINode::init()) return false;
        m_isPop = m_pop ? 1 : 0;
        return initWithFile(m_fileName);
    }
    void doEnterStart() override {
        G_UINode::doEnterStart();
        scheduleUpdate();
        ++enterStarts;
    }
    void doEnterEnd() override {
        G_UINode::doEnterEnd();
        ++enterEnds;
    }
    void doExitStart() override {
        G_UINode::doExitStart();
        unscheduleUpdate();
        ++exitStarts;
    }
    void doExitEnd() override {
        G_UINode::doExitEnd();
        ++exitEnds;
    }
    void update(float) override { ++updates; }

    int enterStarts = 0, enterEnds = 0, exitStarts = 0, exitEnds = 0, updates = 0;

    inline static std::string s_file;
    inline static bool s_pop = false;

private:
    std::string m_fileName;
    bool m_pop;
};

// A running scene with the screen manager as its child, the runtime resource tree on the search
// paths of language 0, one frame stepped.
class ScreenEnv : public ::testing::Test {
protected:
    void SetUp() override {
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        eng::host::configure(cfg);
        Y_Arcade::G_File::initSearchPath(0);
        scene = eng::Scene::create();
        mgr = Y_Arcade::G_UIMgr::getShared();
        scene->addChild(mgr);
        eng::Director::instance()->runWithScene(scene);
        eng::host::step();
    }
    void TearDown() override { eng::host::resetAll(); }

    eng::Scene* scene = nullptr;
    Y_Arcade::G_UIMgr* mgr = nullptr;
};

}  // namespace screens_test
