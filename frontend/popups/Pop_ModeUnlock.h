// The mode unlock popup ("ui23modelockScene.csb") of the three locked snake modes with a boss: the
// mode list shows it with code 0 for mode 0, 1 for mode 3 and 2 for mode 2. It offers a rewarded
// ad (while ad offers are on) or 500 gold (while they are off), or the road to the snake virus
// levels, whose level rewards also unlock these modes.
//
// Widgets under the panel's child 100: buttons 300 close, 301 virus levels, 302 ad, 303 500 gold;
// node 200 with the modes' pictures 100, 101 and 102. Every showing sets the buttons and the
// picture again from the ad-offer switch and the code.
//
// Buttons (tag - 300): 0 reports the close (analytics (10002, 2)) and slides out; 1 slides out and
// takes the head menu to the virus levels; 2 asks the mode-unlock ad (id 11, value the mode) and
// slides out at once, whether the request started or not (the answer's handler unlocks the mode,
// the mode list redraws its cards); 3 spends 500 gold: enough unlocks the mode (saved), redraws the
// mode cards and slides out; short changes nothing and the popup stays.
//
// The pages it reaches (the head menu leaving for the level selection, the mode list's cards) sit
// on a higher floor: it calls them through the doors G_Doors::goVirusLevels and
// G_Doors::modesChanged; an empty door skips its step.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class Pop_ModeUnlock : public PopupFrame<Pop_ModeUnlock> {
public:
    static constexpr const char* kSceneFile = "ui23modelockScene.csb";
    static constexpr int kCodeCnt = 3;
    static constexpr int kUnlockGold = 500;

    bool initShow();
    void doEnterStart() override;

    void doTouchAction_btn(int index);
    // The mode of a code in the mode table (0, 3, 2), -1 for other codes.
    static int modeOf(int code);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < 4) ? m_buttons[i] : nullptr; }
    eng::Node* getPicture(int code) const { return (code >= 0 && code < kCodeCnt) ? m_pictures[code] : nullptr; }

private:
    void resetShowButton();

    eng::ui::Button* m_buttons[4] = {};
    eng::Node* m_pictures[kCodeCnt] = {};
};

}  // namespace Y_Arcade
