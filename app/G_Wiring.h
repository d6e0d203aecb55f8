// The wiring: the one place that names every game. At start-up (a static initialiser of this file,
// in the shared library and in every program that links the app floor) it fills the framework's
// doors: the front end's screen roles, the plant game's loading calls and the rounds (mode number
// -> in-game page, and the round start through it).
//
// Adding a mode is one row in the mode table (framework/G_ModeTable.h, the mode's facts), one
// entry here (its in-game page) and its own folders.
#pragma once

namespace Y_Arcade {

class G_UINode;

class G_Wiring {
public:
    static void install();   // idempotent

    // The in-game page of mode m (built on first use); null for the modes whose page is not in
    // this build yet.
    static G_UINode* gamePage(int mode);
};

}  // namespace Y_Arcade
