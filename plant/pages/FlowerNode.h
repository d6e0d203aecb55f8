// One production flower of the plant home, bound to a flower slot of the save: locked it shows an
// unlock button paid with a rewarded ad; unlocked it shows its flower, stock over capacity, units
// per tick, seconds per unit and a collect button that moves the stock into the sun or money purse.
// Production itself runs in the save's flower clock, every frame of every plant scene.
//
// Decisions of this file:
// - Buttons do nothing while the home's tap guard is off or an ad request is outstanding; the
//   unlock ad holds the node until its answer has been handled.
// - A collect credits the purse with a saturating sum.
#pragma once
#include "eng/Node.h"

namespace eng {
class Ref;
namespace db {
class Display;
}
namespace ui {
class Text;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace eng
class LayerBase;

class FlowerNode : public eng::Node {
public:
    enum FLOWER_TYPE { FLOWER_LOCKED = 0, FLOWER_MONEY = 1, FLOWER_SUN = 2 };
    static constexpr float kCollectShowTime = 2.5f;

    static FlowerNode* create();

    void setHome(LayerBase* home) { m_home = home; }
    void setType(int type, int slot);
    void update(float dt) override;
    void clickEvent(eng::Ref* sender);
    // The "ad" one-shot's work: 1 unlocks the slot with this flower's kind, 0 shows the tip.
    void onAdAnswer(int result);

    int getType() const { return m_type; }
    int getSlot() const { return m_slot; }
    eng::ui::Widget* getUnlockButton() const { return m_unlockBtn; }
    eng::ui::Widget* getCollectButton() const { return m_collectBtn; }
    eng::Node* getContent() const { return m_content; }
    eng::Node* getBadge() const { return m_badge; }
    eng::Node* getBoostSign() const { return m_boostSign; }
    eng::ui::Text* getStockText() const { return m_texts[0]; }
    eng::ui::Text* getUnitsText() const { return m_texts[1]; }
    eng::ui::Text* getSecondsText() const { return m_texts[2]; }
    eng::db::Display* getArmature() const { return m_armature; }

protected:
    FlowerNode() = default;
    ~FlowerNode() override;

private:
    void collect();

    LayerBase* m_home = nullptr;   // the home layer, the node's ancestor
    int m_type = FLOWER_SUN;
    int m_slot = 0;
    eng::Node* m_panel = nullptr;
    eng::ui::Widget* m_unlockBtn = nullptr;
    eng::Node* m_content = nullptr;
    eng::db::Display* m_armature = nullptr;
    eng::ui::Text* m_texts[3] = {nullptr, nullptr, nullptr};
    eng::Node* m_collectGroup = nullptr;
    eng::ui::Widget* m_collectBtn = nullptr;
    eng::Node* m_badge = nullptr;
    eng::ui::TextAtlas* m_badgeLabel = nullptr;
    eng::Node* m_boostSign = nullptr;
};
