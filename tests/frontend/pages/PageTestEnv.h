// The page tests' harness: the front-end harness with the shop popup in its role and a probe screen
// in every FrontScreens role, so a test sees which screen a page opened and with which code.
#pragma once
#include "framework/G_ScreenRoles.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/popups/PopupTestEnv.h"

namespace fronttest {

using screens_test::ProbeScreen;

class PageEnv : public FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        for (int i = 0; i < Y_Arcade::FrontScreens::SCREEN_CNT; ++i) {
            const bool pop = i >= Y_Arcade::FrontScreens::POP_SETTING;
            probes[i] = ProbeScreen::build(screens_test::fixture(pop ? "popup_full.csb" : "screen_full.csb"), pop);
            ASSERT_NE(probes[i], nullptr);
            ProbeScreen* p = probes[i];
            Y_Arcade::FrontScreens::set(static_cast<Y_Arcade::FrontScreens::SCREEN_ID>(i), [p] { return p; });
        }
        eng::clearLog();
    }
    void TearDown() override {
        Y_Arcade::G_ScreenRoles::clear();
        FrontEnv::TearDown();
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
