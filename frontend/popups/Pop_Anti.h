// The anti-addiction notice ("ui30antiScene.csb"), shown when the day's play time is used up. Its
// only button (300) asks the platform for its exit dialog; it has no close button and stays while
// the app runs. Entering hides the banner.
//
// Two ways in:
// - the head menu shows it on the popup layer with setIn(0, false), without its enter clip;
// - a screen outside the screen manager (the plant game's home) shows it as a child of its own:
//   showInPlace() runs the entry without the frame's steps (doEnterStart2: the update and the
//   banner) and then the entry end (doEnterEnd: fully shown, so the button takes touches). The
//   screen then adds the notice where it wants it; showInPlace() does nothing to a notice that
//   already has a parent. Shown on the popup layer again later, it goes back to the layer's
//   centre.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace Y_Arcade {

class Pop_Anti : public PopupFrame<Pop_Anti> {
public:
    static constexpr const char* kSceneFile = "ui30antiScene.csb";

    bool initShow();
    void doEnterStart() override;
    void doEnterStart2();
    void doTouchAction_btn(int index);

    // The notice made ready to be added as a child by a screen of its own (nothing is done to a
    // notice that has a parent); gives the notice back.
    Pop_Anti* showInPlace();
};

}  // namespace Y_Arcade
