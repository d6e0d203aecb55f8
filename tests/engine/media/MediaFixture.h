// Fixture of the media tests: a temporary resource root (fixtures are written into it), a
// running scene from frame 1 and a full reset afterwards.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "testing/TempDir.h"

class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::host::Config c;
        c.resourceRoot = dir.path();
        c.writablePath = dir.file("writable/");
        eng::host::configure(c);
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    void TearDown() override { eng::host::resetAll(); }

    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }
    static void step(int n = 1) { eng::host::step(n); }
    static int logCount(const std::string& part) {
        const auto& lines = eng::logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }

    eng::testing::TempDir dir;
    eng::Scene* scene = nullptr;
};
