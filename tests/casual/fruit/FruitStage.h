// Fixture of the fruit world tests: a running scene on the headless director, a resource root
// that holds only the built tables (so every fruit image, figure and particle file is missing, as
// on a bare headless run), a fresh writable folder, and a driver node that steps the world once
// per frame where its page would. dressFigures() writes stand-in figures and particle files into
// the root for the cases that need real clip lengths (FruitFigures.h).
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "FruitFigures.h"
#include "casual/fruit/G_FruitGame.h"
#include "casual/fruit/G_FruitListener.h"
#include "eng/Audio.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Music.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GameRun.h"
#include "testing/ProbeNode.h"
#include "testing/TempDir.h"

namespace fruittest {

// Records what a world tells its page, with the frame it happened in.
struct RecordingListener : Y_Arcade::G_FruitListener {
    struct Entry {
        int value;
        uint64_t frame;
    };
    std::vector<Entry> runStates;
    std::vector<Entry> misses;
    void onFruitRunState(int state) override { runStates.push_back({state, frameNow()}); }
    void onFruitMisses(int n) override { misses.push_back({n, frameNow()}); }
    int last(const std::vector<Entry>& v) const { return v.empty() ? -1 : v.back().value; }
    static uint64_t frameNow() { return eng::Director::instance()->frameNumber(); }
};

// Updates of 0.02 s until a clock kept like G_Timer (a double summing float steps) reaches limit.
inline int updatesToReach(double limit) {
    double t = 0;
    int n = 0;
    while (!(t >= limit)) {
        t += 0.02f;
        ++n;
    }
    return n;
}

// Updates of 0.02 s until a float clock reaches limit (strictly past it when `past`).
inline int floatUpdatesToReach(float limit, bool past = false) {
    float t = 0;
    int n = 0;
    while (past ? !(t > limit) : !(t >= limit)) {
        t += 0.02f;
        ++n;
    }
    return n;
}

// How many effects of a sound name were played.
inline int soundCount(const std::string& name) {
    int n = 0;
    for (const auto& e : eng::Audio::shared()->record().effects)
        if (e.path == "music/" + name + ".mp3") ++n;
    return n;
}

class FruitStage : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = m_dir.file("res/");
        ::mkdir(m_root.c_str(), 0755);
        ASSERT_EQ(0, ::symlink(TAZZLE_RES_DIR "/data", (m_root + "data").c_str()));
        std::string save = m_dir.file("save/");
        ::mkdir(save.c_str(), 0755);
        eng::Files::shared()->setResourceRoot(m_root);
        eng::Files::shared()->setWritablePath(save);
        Y_Arcade::G_GC::getShared()->load();
        Y_Arcade::G_GD::getShared()->load(Y_Arcade::G_GD::GD_CNT);   // as at loading: no files yet
        m_scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(m_scene);
        step();
    }
    void TearDown() override { eng::host::resetAll(); }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::Director::instance()->mainLoop(eng::host::kFrameDt);
    }
    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }
    static Y_Arcade::G_GameRun* run() { return Y_Arcade::G_GameRun::getShared(); }

    // A world of type W for a mode, in the scene, listened to and reset, with the page's play time
    // (60 s in modes 6 and 7, none otherwise). The driver updates it every frame from the next one.
    template <class W>
    W* makeWorld(int mode) {
        run()->m_modeIdx = mode;
        run()->m_runState = 0;
        W* w = W::create();
        m_scene->addChild(w);
        w->setListener(&m_rec);
        w->reset();
        w->setPlayTime(mode == 6 || mode == 7 ? 60 : -1);
        m_world = w;
        m_driver = eng::testing::ProbeNode::create();
        m_driver->onUpdate = [this](eng::testing::ProbeNode*, float dt) {
            Y_Arcade::G_Music::getShared()->update(dt);   // the main tick lowers the replay guards
            if (m_driving && m_world) m_world->update(dt);
        };
        m_driver->scheduleUpdate();
        m_scene->addChild(m_driver);
        return w;
    }

    // Steps until the listener hears the run state or the frame limit passes; the frame it was
    // written in, or 0.
    uint64_t stepUntilRunState(int state, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            step();
            for (const auto& e : m_rec.runStates)
                if (e.value == state) return e.frame;
        }
        return 0;
    }

    // Stand-in figures, particle files and images with the clip lengths of the shipped set.
    void dressFigures() { ASSERT_TRUE(writeFruitFigures(m_root)); }

    eng::testing::TempDir m_dir;
    std::string m_root;
    eng::Scene* m_scene = nullptr;
    RecordingListener m_rec;
    Y_Arcade::G_FruitGame* m_world = nullptr;
    eng::testing::ProbeNode* m_driver = nullptr;
    bool m_driving = true;
};

}  // namespace fruittest
