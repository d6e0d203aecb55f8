// The reward display popup ("ui09packScene01.csb"): shows what a caller has just credited. The
// caller passes a SHOW_CODE (G_ShowCode) as the show index of setIn: the kind in bits 24-31, its
// payload in bits 0-23. The popup never changes save data.
//
// Widgets: close button 300, glow armature 100 (plays "guangyun01" once at every entry), groups
// 200-206 (one per kind; 202 for gold and diamonds). Every entry rebuilds the shown group from the
// code and plays the reward effect:
//   0 items     slot i (group 200's armature 200 + i, text 100) from byte i: count in the low
//               nibble (0 hides the slot), icon in the high nibble (movements "18icon01" ...
//               "26icon09"); the shown slots sit on one row, 120 apart, centred in the group
//   1 skin      bits 16-23 the family, 0-15 the skin: a snake picture, a sword hero, the pair skin
//               figure or a car, centred in group 201 (emptied first)
//   2 diamonds, 5 gold   group 202's armature plays movement 1 or 0, its text "x%d" of the amount
//   3 VIP day   level "%d", the level's daily gold and diamonds "x%d" from the VIP table
//   4 event     two amounts "x%d" (bits 0-15, bits 16-23)
//   6, 7        fixed bundles drawn by the scene file
// Kinds above 7 show only the glow and the close button. A code with the top bit set is a negative
// show index, which keeps the previous code.
//
// Decisions of this file:
// - An item icon above 8 shows its count without changing the slot's figure; a VIP level outside
//   the VIP table shows the level with zero amounts (no row is read); a skin figure that cannot be
//   loaded leaves group 201 empty.
#pragma once
#include "framework/data/G_ShowCode.h"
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

class Pop_GotShow : public PopupFrame<Pop_GotShow>, public G_ShowCode {
public:
    static constexpr const char* kSceneFile = "ui09packScene01.csb";
    static constexpr int kGroupCnt = 7;   // panel children 200-206
    static constexpr int kSlotCnt = 3;
    static constexpr int kIconCnt = 9;

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::Node* getGroup(int i) const { return (i >= 0 && i < kGroupCnt) ? m_groups[i] : nullptr; }
    eng::arm::Armature* getSlot(int i) const { return (i >= 0 && i < kSlotCnt) ? m_slots[i] : nullptr; }
    eng::ui::Text* getSlotText(int i) const { return (i >= 0 && i < kSlotCnt) ? m_slotTexts[i] : nullptr; }
    eng::arm::Armature* getCurrency() const { return m_currency; }
    eng::ui::Text* getCurrencyText() const { return m_currencyText; }
    eng::ui::Text* getVipText(int i) const { return (i >= 0 && i < 3) ? m_vipTexts[i] : nullptr; }
    eng::ui::Text* getEventText(int i) const { return (i >= 0 && i < 2) ? m_eventTexts[i] : nullptr; }
    eng::arm::Armature* getGlow() const { return m_glow; }

    static const char* iconName(int icon);   // null outside 0-8

private:
    void resetShowButton();
    void showItems(SHOW_CODE code);
    void showSkin(SHOW_CODE code);
    void showMoney(SHOW_CODE code, bool diamonds);
    void showVip(SHOW_CODE code);
    void showEvent(SHOW_CODE code);

    eng::ui::Button* m_closeBtn = nullptr;
    eng::arm::Armature* m_glow = nullptr;
    eng::Node* m_groups[kGroupCnt] = {};
    eng::arm::Armature* m_slots[kSlotCnt] = {};
    eng::ui::Text* m_slotTexts[kSlotCnt] = {};
    eng::arm::Armature* m_currency = nullptr;
    eng::ui::Text* m_currencyText = nullptr;
    eng::ui::Text* m_vipTexts[3] = {};     // level, daily gold, daily diamonds
    eng::ui::Text* m_eventTexts[2] = {};
};

}  // namespace Y_Arcade
