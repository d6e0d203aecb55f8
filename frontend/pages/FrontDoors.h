// The front end's calls behind the framework's and the popups' doors (G_Doors): the head menu after
// the cover, the back key's question, the pages the cover builds early, the reward display, the
// red-envelope grant, the head menu's way to the virus levels, the mode list's redraw and the level
// selection's way on to the pre-game page. The wiring puts each into its door.
#pragma once

namespace Y_Arcade {

class FrontDoors {
public:
    static void showHeadMenu();          // UI_Menu enters at tab 0
    static bool isHeadMenuTouchable();   // builds the head menu when it is not built yet
    static void preloadPages(int progress);   // 40: level selection and red-envelope popup; 90: head menu
    static void showRewardCode(int code);     // Pop_GotShow with the code
    static bool checkHongbao();               // Pop_HongbaoGet::checkPopup
    static void goVirusLevels();              // the head menu leaves for the virus level selection
    static void refreshModes();               // the mode list, when built, redraws its cards
    static void prepareFromLevels();          // the level selection, when built, presses its pre-game button
};

}  // namespace Y_Arcade
