// Shared harness of the front-end tests: a running scene holding the screen manager, the built
// resource tree and tables, fresh save records of a fixed date, the SDK methods an ad request
// needs answered through the JNI stand-in table, and a probe screen in every FrontScreens role so
// a test sees which screen a page opened and with which code.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/Audio.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/host.h"
#include "framework/G_Music.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/screens/ScreenTestEnv.h"
#include "frontend/pages/FrontScreens.h"
#include "testing/FixedDate.h"

namespace fronttest {

using screens_test::ProbeScreen;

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
        for (int i = 0; i < Y_Arcade::FrontScreens::SCREEN_CNT; ++i) {
            const bool pop = i >= Y_Arcade::FrontScreens::POP_SETTING;
            probes[i] = ProbeScreen::build(screens_test::fixture(pop ? "popup_full.csb" : "screen_full.csb"), pop);
            ASSERT_NE(probes[i], nullptr);
            ProbeScreen* p = probes[i];
            Y_Arcade::FrontScreens::set(static_cast<Y_Arcade::FrontScreens::SCREEN_ID>(i), [p] { return p; });
        }
        eng::clearLog();
        eng::jni::clearCalls();
    }
    void TearDown() override {
        Y_Arcade::FrontScreens::clear();
        Y_Arcade::SMS_Charge::resetSwitches();
        Y_Arcade::SMS_Charge::sms_isDoing = 0;
        ScreenEnv::TearDown();
    }

    static void answer(const char* name, const char* sig, jint result = 0) {
        eng::jni::addStandIn(kSdk, name, sig, [result](const std::vector<jint>&) { return result; });
    }
    ProbeScreen* probe(Y_Arcade::FrontScreens::SCREEN_ID id) { return probes[id]; }
    // Which probes have entered, as a bit set by SCREEN_ID.
    int enteredProbes() const {
        int bits = 0;
        for (int i = 0; i < Y_Arcade::FrontScreens::SCREEN_CNT; ++i)
            if (probes[i]->enterStarts > 0) bits |= 1 << i;
        return bits;
    }
    // Closes the probe popups (the probe pages stay, as tab pages they belong to the head menu) and
    // zeroes every probe's counts.
    void resetProbes() {
        for (ProbeScreen* p : probes) {
            if (p->isPop() && p->isShowing()) p->setOut(false);
            p->enterStarts = p->enterEnds = p->exitStarts = p->exitEnds = 0;
        }
        Y_Arcade::G_Music::getShared()->update(1.0f);   // the root tick's part: effects may play again
    }

    ProbeScreen* probes[Y_Arcade::FrontScreens::SCREEN_CNT] = {};
};

}  // namespace fronttest
