// The frame every popup follows, on top of the screen skeleton: a popup is a singleton on the
// screen manager's popup layer (built once by getShared() from its scene file, kept registered
// until shutdown, never freed in between), shown with setIn(code, true), closed with setOut(true)
// or setOut(callback, true). Its buttons act on release as tag - 300, and only while it is fully
// shown and no SDK request is outstanding; its update runs from the start of entering to the start
// of leaving. Closing only takes it off the popup layer: its widgets and state stay for the next
// showing. Showing it again while it is up re-runs the entry in place (never a second insert).
//
// A popup class P derives from PopupFrame<P> and declares its scene file and initShow() (see
// G_Screen). The popups whose close button reports closing use closeByButton().
#pragma once
#include "framework/G_Screen.h"
#include "framework/SMS_Charge.h"

namespace Y_Arcade {

template <class T>
class PopupFrame : public G_Screen<T> {
public:
    static constexpr bool kIsPop = true;
    static constexpr int kFirstButtonTag = 300;

protected:
    PopupFrame() = default;

    // The close button of the popups that report closing: the analytics event (10002, 2), then the
    // exit with its clip.
    void closeByButton() {
        SMS_Charge::firebaseEvents(FIREBASE_UI, 2, 0, 0, 0, 0);
        this->setOut(true);
    }
};

}  // namespace Y_Arcade
