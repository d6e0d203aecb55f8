// The front end's side of the framework's screen doors (G_Doors): the head menu after the cover,
// the back key's question, the pages the cover builds early, the reward display and the
// red-envelope grant, and every FrontScreens and PopRoles role (the plant home's is the wiring's).
// The wiring calls install() at start-up, a front-end test calls it in its set-up.
#pragma once

namespace Y_Arcade {

class FrontDoors {
public:
    static void install();

    // The roles, as installed.
    static void showHeadMenu();          // UI_Menu enters at tab 0
    static bool isHeadMenuTouchable();   // builds the head menu when it is not built yet
    static void preloadPages(int progress);   // 40: level selection and red-envelope popup; 90: head menu
    static void showRewardCode(int code);     // Pop_GotShow with the code
    static bool checkHongbao();               // Pop_HongbaoGet::checkPopup
    static void goVirusLevels();              // the head menu leaves for the virus level selection
};

}  // namespace Y_Arcade
