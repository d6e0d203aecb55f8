// Test fixture for the animation tests: a running scene on the headless director, resources from
// the anim fixtures folder first and the built runtime tree after it, and frame stepping.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"

class AnimStage : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Files::shared()->setResourceRoot(TAZZLE_FIXTURES_DIR "/anim");
        eng::Files::shared()->addSearchPath(TAZZLE_RES_DIR);
        m_scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(m_scene);
        step();
    }
    void TearDown() override { eng::host::resetAll(); }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::Director::instance()->mainLoop(eng::host::kFrameDt);
    }
    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }

    eng::Scene* m_scene = nullptr;
};
