// Harness of the car page's tests: the arena page harness plus the car page entered in mode 12
// with fresh mode, achievement and car records, its pre-game page recorded as "prepare".
#pragma once
#include <string>

#include "arena/car/G_CarGame.h"
#include "arena/car/G_PlayerCar.h"
#include "arena/pages/ArenaPageEnv.h"
#include "arena/pages/UI_GCar.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/ModeData.h"

namespace carpage {

class CarPageEnv : public arenapage::ArenaPageEnv {
protected:
    void SetUp() override {
        ArenaPageEnv::SetUp();
        // Records kept by the singletons from an earlier test of the same program start fresh.
        Y_Arcade::G_GD* gd = Y_Arcade::G_GD::getShared();
        gd->getMode()->reset();
        gd->getAchi()->reset();
        gd->getCar()->m_winStreak = 0;
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, [this] { exits.push_back("prepare"); });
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

    Y_Arcade::UI_GCar* page = nullptr;
};

}  // namespace carpage
