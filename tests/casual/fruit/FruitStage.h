// Fixture of the fruit world tests: a running scene on the headless director, a resource root
// that holds only the built tables (so every fruit image, figure and particle file is missing, as
// on a bare headless run), a fresh writable folder, and a driver node that steps the world once
// per frame where its page would. dressFigures() writes stand-in figures and particle files into
// the root for the cases that need real clip lengths.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "casual/fruit/G_FruitGame.h"
#include "casual/fruit/G_FruitListener.h"
#include "eng/Audio.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_Music.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"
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
    void dressFigures() {
        using namespace eng::testing;
        auto figure = [this](const std::string& name, const std::vector<eng::arm::AnimationData>& clips,
                             const std::vector<std::string>& bones = {}, int displays = 0) {
            eng::arm::ArmatureData a = armature(name, 60);
            a.bones.push_back(bone("root"));
            for (const std::string& b : bones) {
                std::vector<eng::Rect> boxes(displays, eng::Rect(0, 0, 10, 10));
                a.bones.push_back(withDisplays(bone(b, "root"), boxes, 0));
            }
            a.animations = clips;
            ASSERT_TRUE(writeArmatureFile(m_root + "ani/" + name + ".ExportJson", {a}));
        };
        for (const char* n : {"ani_fruit_score", "ani_fruit_bomb", "ani_fruit_frozen", "ani_fruit_x2", "ani_fruit_crazy"})
            figure(n, {clip("idle", 30, true), clip("die", 30)});
        figure("fruit_effect", {clip("start", 30), clip("crit", 20), clip("bonus", 20), clip("blitz", 30, true),
                                clip("freeze_in", 20), clip("freeze", 30, true), clip("freeze_out", 20),
                                clip("double_in", 20), clip("double", 30, true), clip("double_out", 20)});
        std::vector<eng::arm::AnimationData> juice;
        for (int i = 0; i < 15; ++i) juice.push_back(clip("juice" + std::to_string(i), 30));
        figure("fruit_juice", juice, {"rotation"}, 1);
        std::vector<eng::arm::AnimationData> light;
        for (int i = 0; i < 5; ++i) light.push_back(clip("light" + std::to_string(i), 20));
        figure("fruit_light", light);
        figure("fruit_box", {clip("closed", 30, true), clip("opening", 18), clip("opened", 30, true), clip("closing", 18)});
        figure("fruit_combo", {clip("show", 60)}, {"combo1", "combo2", "combo3", "score1", "score2", "score3"}, 11);
        figure("fruit_blitz", {clip("show", 60)}, {"score1", "score2", "score3"}, 11);
        ASSERT_TRUE(writePlist(m_root + "img/fruit/knife_fire.plist", -1));
        ASSERT_TRUE(writePlist(m_root + "img/fruit/fruit_crazy.plist", -1));
        for (int c = 0; c < 5; ++c)
            ASSERT_TRUE(writePlist(m_root + "img/fruit/fruit_splash" + std::to_string(c) + ".plist", 0.3));
        for (int k = 0; k < 11; ++k)
            for (int p = 0; p < 3; ++p)
                ASSERT_TRUE(writePng(m_root + "img/fruit/fruit_" + std::to_string(k) + "_" + std::to_string(p) + ".png",
                                     100, p == 0 ? 100 : 50));
        ASSERT_TRUE(writePng(m_root + "img/fruit/light0.png", 32, 32));
        for (const char* t : {"eff_title_freeze", "eff_title_double", "eff_title_crazy"})
            ASSERT_TRUE(writePng(m_root + "img/fruit/" + t + ".png", 320, 80));
        ASSERT_TRUE(writePng(m_root + "img/fruit/fruit_icons_slot.png", 96, 48));
        ASSERT_TRUE(writePng(m_root + "img/fruit/fruit_icons.png", 528, 48));
        ASSERT_TRUE(writePng(m_root + "img/eff_boom_light.png", 300, 40));
    }

    eng::testing::TempDir m_dir;
    std::string m_root;
    eng::Scene* m_scene = nullptr;
    RecordingListener m_rec;
    Y_Arcade::G_FruitGame* m_world = nullptr;
    eng::testing::ProbeNode* m_driver = nullptr;
    bool m_driving = true;
};

}  // namespace fruittest
