// Shared harness of the casual world tests: a resource root of its own that holds only the built
// configuration tables (every picture, figure and particle file is missing unless a test writes
// one), a fresh writable folder, the clock fixed at noon UTC of Tuesday 2024-03-05, the tables
// loaded, and a running scene with a driver node that calls a world's update once per frame, the
// way the world's page does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/Audio.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GameRun.h"
#include "testing/FixedDate.h"
#include "testing/ImageFiles.h"
#include "testing/ProbeNode.h"
#include "testing/TempDir.h"

namespace casualtest {

constexpr float kDt = 0.02f;

class WorldEnv : public ::testing::Test {
protected:
    void SetUp() override {
        linkTables();
        eng::host::Config cfg;
        cfg.resourceRoot = res.path();
        cfg.writablePath = save.path();
        eng::host::configure(cfg);
        eng::testing::fixDate(2024, 3, 5);
        Y_Arcade::G_GC::getShared()->unload();   // tables of an earlier case in this process
        Y_Arcade::G_GC::getShared()->load();
        scene = eng::Scene::create();
        driver = eng::testing::ProbeNode::create();
        driver->onUpdate = [this](eng::testing::ProbeNode*, float dt) {
            if (tick) tick(dt);
        };
        scene->addChild(driver);
        driver->scheduleUpdate();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    void TearDown() override {
        eng::host::resetAll();
        eng::clock::useReal();
    }

    // Replaces one table of the resource root with the given bytes and reloads every table.
    void replaceTable(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::string path = res.file("data/" + file);
        ::unlink(path.c_str());
        datatest::writeFile(path, bytes);
        Y_Arcade::G_GC::getShared()->unload();
        Y_Arcade::G_GC::getShared()->load();
    }

    // Writes a header-only picture or a particle file under the resource root.
    void addPng(const std::string& name, int w = 60, int h = 60) { eng::testing::writePng(res.file(name), w, h); }
    void addPlist(const std::string& name, double duration) { eng::testing::writePlist(res.file(name), duration); }
    void addText(const std::string& name, const std::string& text) { eng::testing::writeFile(res.file(name), text); }

    static void step(int frames = 1) { eng::host::step(frames); }
    // Names of the effects played so far, in play order ("ef_knife_start" for
    // "music/ef_knife_start.mp3").
    static std::vector<std::string> effectNames() {
        std::vector<std::string> names;
        for (const auto& e : eng::Audio::shared()->record().effects) {
            std::string n = e.path;
            if (n.rfind("music/", 0) == 0) n = n.substr(6);
            if (n.size() > 4) n = n.substr(0, n.size() - 4);
            names.push_back(n);
        }
        return names;
    }
    static bool played(const std::string& name) {
        for (const std::string& n : effectNames()) {
            if (n == name) return true;
        }
        return false;
    }
    static Y_Arcade::G_GameRun* run() { return Y_Arcade::G_GameRun::getShared(); }
    static Y_Arcade::G_GD* gd() { return Y_Arcade::G_GD::getShared(); }

    eng::testing::TempDir res;
    eng::testing::TempDir save;
    eng::Scene* scene = nullptr;
    eng::testing::ProbeNode* driver = nullptr;
    std::function<void(float)> tick;   // the page's per-frame step

private:
    // res/data/<table>.bin as links to the built tables, so a test can swap one of them.
    void linkTables() {
        std::string from = std::string(TAZZLE_RES_DIR) + "/data/";
        std::string to = res.file("data/");
        eng::testing::writeFile(to + ".keep", "");
        DIR* d = ::opendir(from.c_str());
        ASSERT_NE(d, nullptr) << from;
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".bin") == 0) {
                ASSERT_EQ(::symlink((from + n).c_str(), (to + n).c_str()), 0) << n;
            }
        }
        ::closedir(d);
    }
};

}  // namespace casualtest
