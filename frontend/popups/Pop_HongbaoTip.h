// The red-envelope tip ("ui28hongbaoScene2.csb"), opened by the head menu with setIn(0, true)
// while the balance is below the cap: the balance ("%0.2f", written at each entry) and the cap
// ("%d", written once). Button 300 closes it (not reported).
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_HongbaoTip : public PopupFrame<Pop_HongbaoTip> {
public:
    static constexpr const char* kSceneFile = "ui28hongbaoScene2.csb";

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::ui::Text* getBalanceText() const { return m_balanceText; }
    eng::ui::Text* getCapText() const { return m_capText; }

private:
    eng::ui::Text* m_balanceText = nullptr;
    eng::ui::Text* m_capText = nullptr;
};

}  // namespace Y_Arcade
