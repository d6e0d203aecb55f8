// The reward display popup ("ui09packScene01.csb"): shows what a caller has just credited. The
// caller passes a SHOW_CODE (G_ShowCode) as the show index of setIn. The popup never changes save
// data.
//
// Widgets: close button 300, glow armature 100, groups 200-206 (one per kind; 202 for gold and
// diamonds). Entering shows exactly the kind's group (none for kinds above 7); the close button
// acts only while the popup is touchable and slides it out.
//
// Decisions of this file:
// - Filling the groups (icons, counts, skin figures) is not part of this popup yet: entering only
//   picks the group.
#pragma once
#include "framework/G_Screen.h"
#include "framework/data/G_ShowCode.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class Pop_GotShow : public G_Screen<Pop_GotShow>, public G_ShowCode {
public:
    static constexpr const char* kSceneFile = "ui09packScene01.csb";
    static constexpr bool kIsPop = true;
    static constexpr int kGroupCnt = 7;   // panel children 200-206

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::Node* getGroup(int i) const { return (i >= 0 && i < kGroupCnt) ? m_groups[i] : nullptr; }

private:
    void resetShowButton();

    eng::ui::Button* m_closeBtn = nullptr;
    eng::Node* m_groups[kGroupCnt] = {};
};

}  // namespace Y_Arcade
