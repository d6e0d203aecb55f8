// The doors: the calls a lower floor makes upward (the framework, the popups, the plant game's
// battle), declared here and filled by the wiring (app/G_Wiring.cpp) before the boot starts, so
// no file below names a page, a popup or a game. The screens a lower floor shows or builds are
// roles of G_ScreenRoles instead. Every door is optional; an empty door is the null door (what a
// headless front end, or a test of a lower floor, has): the caller goes on as if the door did
// nothing.
//
// What fills what:
//   screens  showHeadMenu, isHeadMenuTouchable, preloadPages, showRewardCode, checkHongbao,
//            goVirusLevels, modesChanged, prepareFromLevels - the front end's calls (FrontDoors)
//   rounds   gamePage, startRound - the wiring's page of each mode, and the round start over it
//   plant    preloadPlantMusic, preloadPlantEffects, loadPlantData - the plant game's calls;
//            antiNotice - the app's anti-addiction notice for the plant home
// Main thread only. The doors are process-wide and are not cleared by an engine reset.
#pragma once
#include <functional>

namespace eng {
class Node;
}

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
    std::function<void()> goVirusLevels;         // the head menu leaves and the virus level selection enters
    std::function<void()> modesChanged;          // the mode list redraws its cards (a mode was unlocked)
    // The level rewards' way on to the pre-game page: the level selection's own pre-game button,
    // when that page is built.
    std::function<void()> prepareFromLevels;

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
    // The app's anti-addiction notice, its entry run in place, for the plant home to add to itself
    // (null: none). A call, not a screen role: the notice never shows as a screen of its own.
    std::function<eng::Node*()> antiNotice;

    // f(name, filled) for every door, in the order above (a test lists the empty ones).
    template <class F>
    void forEach(F&& f) const {
        f("showHeadMenu", bool(showHeadMenu));
        f("isHeadMenuTouchable", bool(isHeadMenuTouchable));
        f("preloadPages", bool(preloadPages));
        f("showRewardCode", bool(showRewardCode));
        f("checkHongbao", bool(checkHongbao));
        f("goVirusLevels", bool(goVirusLevels));
        f("modesChanged", bool(modesChanged));
        f("prepareFromLevels", bool(prepareFromLevels));
        f("gamePage", bool(gamePage));
        f("startRound", bool(startRound));
        f("preloadPlantMusic", bool(preloadPlantMusic));
        f("preloadPlantEffects", bool(preloadPlantEffects));
        f("loadPlantData", bool(loadPlantData));
        f("antiNotice", bool(antiNotice));
    }

    static G_Doors& get();
    static void clear();   // back to the null door
};

}  // namespace Y_Arcade
