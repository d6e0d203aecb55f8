// The pass-progress reward ("ui24levelreward_2.csb"): shown by the knife and pair-level worlds
// with setIn(stage, true), stage = the 0-based index of the stage just cleared; the world moves on
// (run state 14) once no popup shows. A bar counts cleared stages in cycles of three: it fills by
// 3 % a frame to (n % 3 + 1) thirds; every third stage (n % 3 = 2) then resets to 0/3 and pays
// 3 diamonds with the toast; every stage then grows a claim button for 30 gold (toast), and after
// that a close button. Each step waits while the toast shows and while the popup is not touchable.
// The native ad is on while the popup is fully shown.
//
// Phases: 0 entering, 1 bar filling, 2 third-stage check, 3 claim grows in, 4 waiting for the claim,
// 5 claimed, 6 close grows in, 7 waiting for the close.
// Widgets: panel 100 (group) -> 300 claim, 301 close, 201 -> 101 loading bar -> 100 progress text.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_PassRwd : public PopupFrame<Pop_PassRwd> {
public:
    static constexpr const char* kSceneFile = "ui24levelreward_2.csb";
    static constexpr int kCycle = 3;
    static constexpr int kDiamonds = 3;
    static constexpr int kGold = 30;

    enum BUTTON { BTN_CLAIM = 0, BTN_CLOSE = 1, BTN_CNT = 2 };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;
    void doTouchAction_btn(int index);

    int getPhase() const { return m_phase; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::LoadingBar* getBar() const { return m_bar; }
    eng::ui::Text* getProgressText() const { return m_text; }

private:
    void resetShowButton();
    void updateShowButton();
    void growIn(eng::ui::Button* button);

    int m_phase = 0;
    eng::ui::Button* m_buttons[BTN_CNT] = {};
    eng::ui::LoadingBar* m_bar = nullptr;
    eng::ui::Text* m_text = nullptr;
};

}  // namespace Y_Arcade
