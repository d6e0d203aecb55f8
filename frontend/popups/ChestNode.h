// The chest figure of the reward-list chest ("ui26menu_boxNode.csb", with the clips "box_up",
// "box_loop" and "box_open" of the level reward chest): the same states and steps, but its reward
// cell holds an item figure (R/300/300/100) and a money figure (R/300/300/101), and each reward
// is credited (saved) at the moment it is revealed:
// - kind 0 money: the money figure plays animation id, "+count"; ids 0 (gold) and 1 (diamonds)
//   are credited, any other id is shown and credits nothing;
// - kind 1 item: the item figure plays animation 18 + id, "+count"; the item is credited;
// - any other kind: the cell stays as it was and nothing is credited.
#pragma once
#include "frontend/popups/LvRwdBoxNode.h"

namespace Y_Arcade {

class ChestNode : public LvRwdBoxNode {
public:
    static constexpr const char* kSceneFile = "ui26menu_boxNode.csb";
    enum RWD_KIND { RWD_MONEY = 0, RWD_ITEM = 1 };
    ENG_CREATE(ChestNode)
    bool init() override;

    eng::arm::Armature* getMoneyAni() const { return m_moneyAni; }

protected:
    void showRwd(const RwdInfo& rwd) override;

private:
    eng::arm::Armature* m_moneyAni = nullptr;
};

}  // namespace Y_Arcade
