// One level's icon on the level selection ("ui24levelNode%d.csb", 1 fruit, 2 virus, 3
// differences): its number, its state (passed, next to play, locked) from the mode record's best
// stage, the reward its level pays (money, mode unlock or chest panel) and whether the reward has
// been paid (below the record's rewards claimed). Tapping an open level starts it. Engine node,
// main thread.
//
// Decisions of this file:
// - An icon whose level has no row in the level table (below 0 or at or past the row count) is
//   hidden and reads nothing.
// - A panel or widget missing from the scene file is skipped with the steps that use it.
#pragma once
#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {
class Ref;
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class LvIconPage;

class LvIconNode : public eng::Node {
public:
    enum STATE_ANI { ANI_LOCKED = 0, ANI_NEXT = 1, ANI_PASSED = 2 };
    static constexpr int kUnlockMarkCnt = 3;
    ENG_CREATE(LvIconNode)

    void setOwner(LvIconPage* owner) { m_owner = owner; }
    void setType(int type);   // loads the type's icon scene when the type changes
    void setLv(int lv);       // number text lv + 1, then refreshShow()
    void refreshShow();
    void touchEvent(eng::Ref* sender, eng::ui::TouchPhase phase);

    int getType() const { return m_type; }
    int getLv() const { return m_lv; }
    eng::ui::Button* getButton() const { return m_button; }
    eng::arm::Armature* getStateAni() const { return m_stateAni; }
    eng::ui::Text* getNumberText() const { return m_numberText; }
    eng::Node* getMoneyPanel() const { return m_moneyPanel; }
    eng::arm::Armature* getMoneyAni() const { return m_moneyAni; }
    eng::ui::Text* getMoneyText(int i) const { return i == 0 ? m_moneyTextA : m_moneyTextB; }
    eng::Node* getMoneyPaid() const { return m_moneyPaid; }
    eng::Node* getUnlockPanel() const { return m_unlockPanel; }
    eng::Node* getUnlockMark(int i) const { return (i >= 0 && i < kUnlockMarkCnt) ? m_unlockMarks[i] : nullptr; }
    eng::Node* getUnlockUnpaid() const { return m_unlockUnpaid; }
    eng::Node* getChestPanel() const { return m_chestPanel; }
    eng::Node* getChestUnpaid() const { return m_chestUnpaid; }
    eng::Node* getChestPaid() const { return m_chestPaid; }

private:
    void forgetWidgets();

    LvIconPage* m_owner = nullptr;
    eng::Node* m_root = nullptr;
    eng::ui::Button* m_button = nullptr;
    eng::arm::Armature* m_stateAni = nullptr;
    eng::ui::Text* m_numberText = nullptr;
    eng::Node* m_moneyPanel = nullptr;
    eng::arm::Armature* m_moneyAni = nullptr;
    eng::ui::Text* m_moneyTextA = nullptr;
    eng::ui::Text* m_moneyTextB = nullptr;
    eng::Node* m_moneyPaid = nullptr;
    eng::Node* m_unlockPanel = nullptr;
    eng::Node* m_unlockMarks[kUnlockMarkCnt] = {};
    eng::Node* m_unlockUnpaid = nullptr;
    eng::Node* m_chestPanel = nullptr;
    eng::Node* m_chestUnpaid = nullptr;
    eng::Node* m_chestPaid = nullptr;
    int m_type = -1;
    int m_lv = 0;
};

}  // namespace Y_Arcade
