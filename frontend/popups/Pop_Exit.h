// The exit popup ("ui25backScene.csb"), shown by getShared() and setIn(code, true); no screen of
// the app opens it (the back key asks the platform for its own exit dialog). Code 0-3 tells which
// promotion panel (200 + code) shows; any other code hides all four. Entering stops and restarts
// the particle effect (100) and hides the banner.
//
// Buttons: 300 close (reported); 301 opens link code + 4, then slides out; 302 leaves the app at
// once, as a confirmed exit does (the engine ends after the frame), without sliding out.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng {
class Particles;
namespace ui {
class Button;
}
}  // namespace eng

namespace Y_Arcade {

class Pop_Exit : public PopupFrame<Pop_Exit> {
public:
    static constexpr const char* kSceneFile = "ui25backScene.csb";
    static constexpr int kPanelCnt = 4;
    enum BUTTON { BTN_CLOSE = 0, BTN_LINK = 1, BTN_EXIT = 2, BTN_CNT = 3 };

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::Node* getPromo(int i) const { return (i >= 0 && i < kPanelCnt) ? m_promos[i] : nullptr; }
    eng::Particles* getParticle() const { return m_particle; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }

private:
    eng::Node* m_promos[kPanelCnt] = {};
    eng::Particles* m_particle = nullptr;
    eng::ui::Button* m_buttons[BTN_CNT] = {};
};

}  // namespace Y_Arcade
