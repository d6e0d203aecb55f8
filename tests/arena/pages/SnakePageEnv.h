// Harness of the snake page's tests: the arena page harness plus the snake page entered in a
// mode, its entry pages (level selection or pre-game page) recorded as "entry <mode>".
#pragma once
#include <string>

#include "arena/pages/ArenaPageEnv.h"
#include "arena/pages/UI_GSnake.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"

namespace snakepage {

class SnakePageEnv : public arenapage::ArenaPageEnv {
protected:
    void SetUp() override {
        ArenaPageEnv::SetUp();
        const auto toEntry = [this] { exits.push_back("entry " + std::to_string(run->m_modeIdx)); };
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_SELECT_LV, toEntry);
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, toEntry);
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
    Y_Arcade::G_PlayerSnake* hero() const { return page->getHero(); }
    double clock() const { return page->getWorld()->getRoundClock().m_elapsed; }

    Y_Arcade::UI_GSnake* page = nullptr;
};

}  // namespace snakepage
