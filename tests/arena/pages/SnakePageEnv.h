// Harness of the snake page's tests: the front-end harness (running scene, screen manager, built
// tables, fresh saves, the SDK answered) plus the snake page entered in a mode, frames that tick
// the audio guard as the root does, and the page's exits recorded as words.
#pragma once
#include <string>
#include <vector>

#include "arena/pages/UI_GSnake.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "casual/pages/RoundRoles.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopupTestEnv.h"

namespace snakepage {

class SnakePageEnv : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = Y_Arcade::G_GameRun::getShared();
        run->m_adOffer = true;
        // The round popups as shipped; the mode's entry page (level selection or pre-game page)
        // and the head menu recorded, not built.
        pagetest::fillRoundPopups();
        const auto toEntry = [this] { exits.push_back("entry " + std::to_string(run->m_modeIdx)); };
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_SELECT_LV, toEntry);
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, toEntry);
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { exits.push_back("menu"); });
        Y_Arcade::G_Music::getShared()->update(1.0f);
    }
    void TearDown() override {
        Y_Arcade::G_RoundScreens::clear();
        Y_Arcade::G_Music::getShared()->update(1.0f);
        FrontEnv::TearDown();
    }

    // A new round of mode at stage, as a start does: the run state reset, then the page enters.
    Y_Arcade::UI_GSnake* enter(int mode, int stage = 0) {
        run->reset();
        run->m_modeIdx = mode;
        run->m_stageIdx = stage;
        page = Y_Arcade::UI_GSnake::getShared();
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
    // Every popup shown now leaves at once (without its callbacks' effects on the round).
    void closePops() {
        std::vector<Y_Arcade::G_UINode*> shown;
        for (eng::Node* n : Y_Arcade::G_UIMgr::getShared()->getPopLayer()->getChildren())
            if (auto* pop = dynamic_cast<Y_Arcade::G_UINode*>(n)) shown.push_back(pop);
        for (Y_Arcade::G_UINode* pop : shown) pop->setOut(false);
    }
    bool hasPop() const { return Y_Arcade::G_UIMgr::getShared()->hasPop(); }
    Y_Arcade::G_PlayerSnake* hero() const { return page->getHero(); }
    double clock() const { return page->getWorld()->getRoundClock().m_elapsed; }

    Y_Arcade::G_GameRun* run = nullptr;
    Y_Arcade::UI_GSnake* page = nullptr;
    std::vector<std::string> exits;
};

}  // namespace snakepage
