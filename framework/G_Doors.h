// The doors: the roles the framework needs of the floors above it, declared here and filled from
// above at start-up, so no file of the framework names a page, a popup or a game. Every role is
// optional; an empty role is the null door (what a headless front end, or a framework test, has):
// the caller goes on as if the role did nothing.
//
// Who fills what (see the top CMakeLists.txt for the floors):
//   screens  showHeadMenu, isHeadMenuTouchable, preloadPages, showRewardCode, checkHongbao
//            - the front end (frontend/pages/FrontDoors.cpp)
//   rounds   gamePage, startRound - the wiring (app/G_Wiring.cpp), the only place that maps a
//            mode to its in-game page
//   plant    preloadPlantMusic, preloadPlantEffects, loadPlantData - filled by the wiring with the
//            plant game's calls
// Main thread only. The doors are process-wide and are not cleared by an engine reset.
#pragma once
#include <functional>

namespace Y_Arcade {

class G_UINode;

struct G_Doors {
    // What startRound answers.
    enum START_RESULT {
        START_OK = 0,        // the round is prepared and its page enters
        START_NO_PAGE = 1,   // the mode has no in-game page in this build: nothing changed
        START_REFUSED = 2    // the mode does not start this way (the plant game, a mode outside 0-17)
    };

    // Screens.
    std::function<void()> showHeadMenu;          // the cover has left: the head menu enters at its first tab
    std::function<bool()> isHeadMenuTouchable;   // the back key: the head menu is shown and touchable
    std::function<void(int progress)> preloadPages;   // the cover's loading step (40 and 90) builds pages early
    std::function<void(int code)> showRewardCode;     // the reward display with a show code (G_ShowCode)
    std::function<bool()> checkHongbao;          // the red-envelope grant after an earned ad; true when shown

    // Rounds.
    // The in-game page of mode m, built on first use; null when this build has none for the mode.
    std::function<G_UINode*(int mode)> gamePage;
    // Starts the round of mode m at stage s (negative: the mode record's last stage) the way the
    // pre-game page's start does, or for the level modes 1, 5 and 13 with a stage the way the level
    // selection's choice does: the page shown now leaves and the in-game page enters. A START_RESULT.
    std::function<int(int mode, int stage)> startRound;

    // The plant game, as far as the app's loading needs it.
    std::function<void()> preloadPlantMusic;     // cover step 10
    std::function<void()> preloadPlantEffects;   // cover step 20
    std::function<void()> loadPlantData;         // cover step 50

    static G_Doors& get();
    static void clear();   // back to the null door
};

}  // namespace Y_Arcade
