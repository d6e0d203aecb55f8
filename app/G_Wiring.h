// The wiring: the one place that names every game and every screen the lower floors reach. The
// native entry (app/AppEntry.h) calls install() before the boot starts, and install() fills, in
// order, every door of G_Doors (the front end's calls, the rounds, the plant game's loading) and
// every role of G_ScreenRoles (the screens and the plant game's scenes), each with the call or the
// screen of the floor above that serves it. Calling it again fills the same doors again.
//
// Adding a mode is one row in the mode table (framework/G_ModeTable.h, the mode's facts), one
// entry in gamePage()'s table here (its in-game page) and its own folders.
#pragma once

namespace Y_Arcade {

class G_UINode;

class G_Wiring {
public:
    static void install();

    // The in-game page of mode m (built on first use); null for the modes without one (the plant
    // game, the more-games card, no game) and outside 0-17.
    static G_UINode* gamePage(int mode);
};

}  // namespace Y_Arcade
