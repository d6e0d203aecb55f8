// The pass reward's toast ("ui24levelreward_3.csb"): shows one credited reward, code = icon * 65536
// + amount (icon 0 gold, 1 diamonds). The currency armature (200/200) loops the icon's movement,
// its text (100) shows "+%d" of the amount; it stays until the player closes it (button 300).
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class Pop_PassRwdShow : public PopupFrame<Pop_PassRwdShow> {
public:
    static constexpr const char* kSceneFile = "ui24levelreward_3.csb";

    static int makeCode(int icon, int amount) { return icon * 65536 + amount; }

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getClose() const { return m_close; }
    eng::ui::Text* getAmountText() const { return m_amount; }
    eng::arm::Armature* getIcon() const { return m_icon; }

private:
    eng::ui::Button* m_close = nullptr;
    eng::arm::Armature* m_icon = nullptr;
    eng::ui::Text* m_amount = nullptr;
};

}  // namespace Y_Arcade
