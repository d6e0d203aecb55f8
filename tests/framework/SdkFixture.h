// Fixture of the SDK-bridge tests: the built resource tree and tables, a fresh writable folder, a
// running scene holding the screen manager, and helpers that answer Java methods through the JNI
// stand-in table (no VM in these tests).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "testing/FixedDate.h"
#include "framework/G_File.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"

namespace sdktest {

constexpr const char* kSdk = "com/quillmor/velko/sdk/SdkManager";

using eng::testing::fixDate;

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fixDate(2024, 3, 4);   // a Monday: the day of the rewarded-ads event task
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        eng::host::configure(cfg);
        Y_Arcade::G_File::initSearchPath(0);
        Y_Arcade::G_GC::getShared()->load();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(Y_Arcade::G_UIMgr::getShared());
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
        eng::clearLog();
        eng::jni::clearCalls();
    }
    void TearDown() override { eng::host::resetAll(); }

    // A stand-in Java method of the SDK class answering `result`.
    static void answer(const char* name, const char* sig, jint result = 0) {
        eng::jni::addStandIn(kSdk, name, sig, [result](const std::vector<jint>&) { return result; });
    }
    // The stand-ins the ad road needs: an ad is ready and playAds_reward takes the request.
    static void adsAvailable() {
        answer("isAdReady", "(I)I", 1);
        answer("playAds_reward", "(II)V");
        answer("firebaseEvents", "(IIIIII)V");
    }
    static bool logged(const std::string& line) {
        const auto& lines = eng::logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int countCalls(const std::string& name) {
        int n = 0;
        for (const auto& c : eng::jni::calls()) n += c.name == name;
        return n;
    }
    static const eng::jni::Call* lastCall(const std::string& name) {
        const auto& calls = eng::jni::calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

}  // namespace sdktest
