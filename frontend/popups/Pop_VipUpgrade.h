// The VIP level-up notice ("ui15viplevelupScene.csb"), shown by getShared() and setIn(0, true):
// four figures of the panel's group 100 play the level's movements once (100: 0, 200: L, 201: L + 5,
// 202: 10 for the saved VIP level L) with the level-up effect; entering hides the banner. Button 300
// raises the VIP level by one (at most 5) and, once the popup has left, shows the VIP popup.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::arm {
class Armature;
}  // namespace eng::arm

namespace eng::ui {
class Button;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_VipUpgrade : public PopupFrame<Pop_VipUpgrade> {
public:
    static constexpr const char* kSceneFile = "ui15viplevelupScene.csb";
    static constexpr int kFigureCnt = 4;

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);
    void doUpgrade();

    eng::ui::Button* getButton() const { return m_button; }
    eng::arm::Armature* getFigure(int i) const { return (i >= 0 && i < kFigureCnt) ? m_figures[i] : nullptr; }

private:
    eng::ui::Button* m_button = nullptr;
    eng::arm::Armature* m_figures[kFigureCnt] = {};   // 100, 200, 201, 202
};

}  // namespace Y_Arcade
