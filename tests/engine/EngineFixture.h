// Shared fixture of the engine tests: a running scene from frame 1, and a full reset afterwards
// (so the sanitizers see every object freed).
#pragma once
#include <gtest/gtest.h>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);   // frame 1: the scene runs
    }
    void TearDown() override { eng::host::resetAll(); }

    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }
    static void step(int n = 1) { eng::host::step(n); }

    eng::Scene* scene = nullptr;
};
