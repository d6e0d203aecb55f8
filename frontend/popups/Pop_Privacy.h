// The privacy notice ("ui02privacyScene.csb"), shown by getShared() and setIn(0, true): the text
// lies in the scene file; entering hides the banner; button 300 closes it (reported).
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace Y_Arcade {

class Pop_Privacy : public PopupFrame<Pop_Privacy> {
public:
    static constexpr const char* kSceneFile = "ui02privacyScene.csb";

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);
};

}  // namespace Y_Arcade
