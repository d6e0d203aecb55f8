// The round popups behind the in-game pages' roles (G_RoundScreens), filled the way the wiring
// fills them, for the page tests that run on the shipped popups; and a role that records where a
// page left to instead of building the screen.
#pragma once
#include <functional>

#include "framework/G_RoundScreens.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Pause.h"
#include "frontend/popups/Pop_Revive.h"

namespace pagetest {

// Every role emptied, then the three round popups filled with the shipped popups.
inline void fillRoundPopups() {
    using Y_Arcade::G_RoundScreens;
    G_RoundScreens::clear();
    G_RoundScreens::set(G_RoundScreens::POP_PAUSE, [] { return Y_Arcade::Pop_Pause::getShared(); });
    G_RoundScreens::set(G_RoundScreens::POP_REVIVE, [] { return Y_Arcade::Pop_Revive::getShared(); });
    G_RoundScreens::set(G_RoundScreens::POP_OVER_STATISTICS, [] { return Y_Arcade::Pop_OverStatistics::getShared(); });
}

// The screen's role calls `left` and builds nothing.
inline void recordLeave(Y_Arcade::G_RoundScreens::SCREEN_ID screen, std::function<void()> left) {
    Y_Arcade::G_RoundScreens::set(screen, [left = std::move(left)]() -> Y_Arcade::G_UINode* {
        left();
        return nullptr;
    });
}

}  // namespace pagetest
