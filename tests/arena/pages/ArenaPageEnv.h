// What the arena page harnesses share over the front-end harness (running scene, screen manager,
// built tables and shipped resources, fresh saves, the SDK answered): the round popups behind
// their roles, the pages a round leaves to recorded as words (the head menu as "menu"; each page
// records its entry pages), frames that tick the audio guard as the root does, and the popup
// layer read and emptied.
#pragma once
#include <string>
#include <vector>

#include "casual/pages/RoundRoles.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopupTestEnv.h"

namespace arenapage {

class ArenaPageEnv : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = Y_Arcade::G_GameRun::getShared();
        run->m_adOffer = true;
        pagetest::fillRoundPopups();
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { exits.push_back("menu"); });
        Y_Arcade::G_Music::getShared()->update(1.0f);
    }
    void TearDown() override {
        Y_Arcade::G_RoundScreens::clear();
        Y_Arcade::G_Music::getShared()->update(1.0f);
        FrontEnv::TearDown();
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
    // The run states the frames go through, each change once, until the page has left (at most
    // `limit` frames).
    std::vector<int> statesUntilLeft(int limit) {
        std::vector<int> states;
        for (int i = 0; i < limit && exits.empty(); ++i) {
            frames(1);
            if (states.empty() || states.back() != run->m_runState) states.push_back(run->m_runState);
        }
        return states;
    }

    Y_Arcade::G_GameRun* run = nullptr;
    std::vector<std::string> exits;
};

}  // namespace arenapage
