// The reward display popup ("ui09packScene01.csb"): shows what a caller has just credited. The
// caller passes a SHOW_CODE as the show index of setIn: the kind in bits 24-31, the kind's payload
// in bits 0-23 (5 gold and 2 diamonds carry the amount). The popup never changes save data.
//
// Widgets: close button 300, glow armature 100, groups 200-206 (one per kind; 202 for gold and
// diamonds). Entering shows exactly the kind's group (none for kinds above 7); the close button
// acts only while the popup is touchable and slides it out.
//
// Decisions of this file:
// - Filling the groups (icons, counts, skin figures) is not part of this popup yet: entering only
//   picks the group.
#pragma once
#include <cstdint>

#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class Pop_GotShow : public G_Screen<Pop_GotShow> {
public:
    static constexpr const char* kSceneFile = "ui09packScene01.csb";
    static constexpr bool kIsPop = true;
    // The 32-bit show code; read as unsigned.
    using SHOW_CODE = std::uint32_t;
    enum SHOW_KIND {
        KIND_ITEMS = 0,
        KIND_SKIN = 1,
        KIND_DIAMOND = 2,
        KIND_VIP = 3,
        KIND_EVENT = 4,
        KIND_GOLD = 5,
        KIND_BUNDLE_HONGBAO = 6,
        KIND_BUNDLE_OTHER = 7
    };
    static constexpr SHOW_CODE makeCode(unsigned kind, unsigned payload) {
        return (SHOW_CODE(kind & 0xFFu) << 24) | (payload & 0xFFFFFFu);
    }
    static constexpr unsigned kindOf(SHOW_CODE code) { return code >> 24; }
    static constexpr unsigned payloadOf(SHOW_CODE code) { return code & 0xFFFFFFu; }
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
