// The virus tutorial ("ui27teachScene.csb"): three pages for the snake mode with virus levels,
// shown by the snake page with setIn(0, true) while the mode's best stage is still 0. Its
// TeachVirusNode (built with the popup, at (512, 288) in panel child 200) shows page 0 at every
// entry; button 300 steps to the next page once the current page's clip has ended, and closes the
// tutorial after the third.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class TeachVirusNode;

class Pop_TeachVirus : public PopupFrame<Pop_TeachVirus> {
public:
    static constexpr const char* kSceneFile = "ui27teachScene.csb";

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    TeachVirusNode* getPages() const { return m_pages; }
    eng::ui::Button* getNext() const { return m_next; }

private:
    eng::ui::Button* m_next = nullptr;
    TeachVirusNode* m_pages = nullptr;
};

}  // namespace Y_Arcade
