// Harness of the car page's tests: the front-end harness (running scene, screen manager, built
// tables and shipped resources, fresh saves, the SDK answered) plus the car page entered in mode
// 12, frames that tick the audio guard as the root does, and the page's exits recorded as words.
#pragma once
#include <string>
#include <vector>

#include "arena/car/G_CarGame.h"
#include "arena/car/G_PlayerCar.h"
#include "arena/pages/UI_GCar.h"
#include "casual/pages/RoundRoles.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopupTestEnv.h"

namespace carpage {

class CarPageEnv : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = Y_Arcade::G_GameRun::getShared();
        run->m_adOffer = true;
        // Records kept by the singletons from an earlier test of the same program start fresh.
        Y_Arcade::G_GD* gd = Y_Arcade::G_GD::getShared();
        gd->getMode()->reset();
        gd->getAchi()->reset();
        gd->getCar()->m_winStreak = 0;
        pagetest::fillRoundPopups();
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, [this] { exits.push_back("prepare"); });
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { exits.push_back("menu"); });
        Y_Arcade::G_Music::getShared()->update(1.0f);
    }
    void TearDown() override {
        Y_Arcade::G_RoundScreens::clear();
        Y_Arcade::G_Music::getShared()->update(1.0f);
        FrontEnv::TearDown();
    }

    // A new round, as a start does: the round block reset, then the page enters (no clip).
    Y_Arcade::UI_GCar* enter(int stage = 0) {
        run->reset();
        run->m_modeIdx = Y_Arcade::ModeData::MODE_CAR;
        run->m_stageIdx = stage;
        page = Y_Arcade::UI_GCar::getShared();
        if (page) page->setIn(0, false);
        frames(1);
        return page;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::host::step();
            Y_Arcade::G_Music::getShared()->update(0.02f);
        }
    }
    // Every popup shown now leaves at once.
    void closePops() {
        std::vector<Y_Arcade::G_UINode*> shown;
        for (eng::Node* n : Y_Arcade::G_UIMgr::getShared()->getPopLayer()->getChildren())
            if (auto* pop = dynamic_cast<Y_Arcade::G_UINode*>(n)) shown.push_back(pop);
        for (Y_Arcade::G_UINode* pop : shown) pop->setOut(false);
    }
    bool hasPop() const { return Y_Arcade::G_UIMgr::getShared()->hasPop(); }
    Y_Arcade::G_PlayerCar* hero() const { return page->getHero(); }
    Y_Arcade::G_CarGame* world() const { return page->getWorld(); }
    double clock() const { return world()->getTimer().m_elapsed; }
    std::string timeText() const { return page->getTimeText()->getString(); }
    // Keeps the hero alive for a long round: plenty of hit points.
    void keepHeroSafe() { hero()->setHpFull(1000000); }
    // One frame's steering of a long round that only the clock may end: the hero drives a circle
    // around the middle of the field, and the rivals it wrecks are not counted toward the target.
    void circle() {
        hero()->setAngle(hero()->getAngle() + 0.05f, true);
        hero()->addKills(-hero()->getKills());
    }

    Y_Arcade::G_GameRun* run = nullptr;
    Y_Arcade::UI_GCar* page = nullptr;
    std::vector<std::string> exits;
};

}  // namespace carpage
