// Shared harness of the front-end tests: a running scene holding the screen manager, the built
// resource tree and tables, fresh save records of a fixed date and the SDK methods the screens call
// answered through the JNI stand-in table (an ad is ready and its request is taken).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/Audio.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/host.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/ScreenTestEnv.h"
#include "testing/FixedDate.h"

namespace fronttest {

constexpr const char* kSdk = "com/quillmor/velko/sdk/SdkManager";
constexpr int kClipSteps = 13;   // "animation0" / "animation1": 15 frames at 60 fps

inline bool logged(const std::string& needle) {
    for (const std::string& line : eng::logLines())
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

inline int countCalls(const std::string& name) {
    int n = 0;
    for (const auto& c : eng::jni::calls()) n += c.name == name;
    return n;
}

inline const eng::jni::Call* lastCall(const std::string& name) {
    const auto& calls = eng::jni::calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// An editor armature descriptor with the given animations (all looping) and no bones.
inline std::string armatureJson(const std::string& name, const std::vector<std::string>& anims) {
    std::string list;
    for (const std::string& a : anims) {
        if (!list.empty()) list += ", ";
        list += "{\"name\": \"" + a + "\", \"frames\": 30, \"loop\": true}";
    }
    return "{\"format\": \"eng.armature/1\", \"armatures\": [{\"name\": \"" + name +
           "\", \"fps\": 60, \"bones\": [], \"animations\": [" + list + "]}]}";
}

// Taps a shown widget at its place through the engine's touch entry and runs the frame.
inline void tapNode(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->isVisibleInTree());
    const eng::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
    eng::host::tap(1, p.x, p.y);
    eng::host::step();
}

inline int effectCount(const std::string& name) {
    return eng::Audio::shared()->record().countLines("playEffect music/" + name + ".mp3");
}

class FrontEnv : public screens_test::ScreenEnv {
protected:
    void SetUp() override {
        eng::testing::fixDate(2024, 3, 4);
        ScreenEnv::SetUp();
        Y_Arcade::G_GC::getShared()->load();
        Y_Arcade::G_GD::getShared()->load(Y_Arcade::G_GD::GD_CNT);
        Y_Arcade::G_Music::getShared()->setOpened_EF(true);
        answer("isAdReady", "(I)I", 1);
        answer("playAds_reward", "(II)V");
        answer("firebaseEvents", "(IIIIII)V");
        answer("playAds_banner", "(I)V");
        answer("playAds_native", "(I)V");
        answer("openUrl", "(I)V");
        eng::clearLog();
        eng::jni::clearCalls();
    }
    void TearDown() override {
        Y_Arcade::SMS_Charge::resetSwitches();
        Y_Arcade::SMS_Charge::sms_isDoing = 0;
        ScreenEnv::TearDown();
    }

    static void answer(const char* name, const char* sig, jint result = 0) {
        eng::jni::addStandIn(kSdk, name, sig, [result](const std::vector<jint>&) { return result; });
    }

    // Screen S shown afresh with a code and fully entered (taken out first when it is up).
    template <class S>
    static S* enterFully(int code) {
        S* screen = S::getShared();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        if (screen->isShowing()) screen->setOut(false);
        screen->setIn(code, true);
        eng::host::step(kClipSteps);
        EXPECT_TRUE(screen->isReady());
        return screen;
    }
    // Taps a shown widget at its world position through the engine's touch entry, then runs a frame.
    static void tapWidget(eng::ui::Widget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisibleInTree());
        const eng::Vec2 p = w->getWorldPosition();
        eng::host::tap(1, p.x, p.y);
        eng::host::step();
    }
};

}  // namespace fronttest
