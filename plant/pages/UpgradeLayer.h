// The plant game's shop: each of the six plants raised one grade for money (50 x its grade), the
// two skills' charges bought with rewarded ads, and the coin gift. A grade reached for the first
// time opens the new-plant popup. Back fades to a new home screen. While shown it runs the app's
// game-run timers.
//
// Decisions of this file:
// - Buttons do nothing while an ad request is outstanding; a skill ad holds the layer until its
//   answer has been handled, so leaving the screen meanwhile is safe.
#pragma once
#include <array>

#include "plant/base/LayerBase.h"

namespace eng {
class Ref;
namespace ui {
class ImageView;
class LoadingBar;
class Text;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace eng

class UpgradeLayer : public LayerBase {
public:
    static constexpr int kPlantCnt = 6;
    static constexpr int kSkillCnt = 2;

    struct PlantRow {
        eng::ui::ImageView* name = nullptr;
        eng::ui::TextAtlas* price = nullptr;
        eng::ui::Text* grade = nullptr;
        eng::ui::Text* bonus = nullptr;
        eng::ui::LoadingBar* bar = nullptr;
        eng::Node* holder = nullptr;
        eng::ui::Widget* button = nullptr;
    };

    static UpgradeLayer* create();
    bool init() override { return initSteps(); }
    void initView() override;
    void update(float dt) override;

    void setPlant(int plant, int grade);
    void clickEvent(eng::Ref* sender);
    void showMoneyGift();

    // The name picture's number for a plant at a grade: 1 for the young look, 2 for the grown one.
    static int nameImageNumber(int plant, int grade);

    const PlantRow& getRow(int plant) const { return m_rows[plant]; }
    eng::ui::TextAtlas* getMoneyLabel() const { return m_moneyLabel; }
    eng::ui::Text* getSkillText(int index) const { return m_skillTexts[index]; }
    eng::ui::Widget* getSkillButton(int index) const { return m_skillButtons[index]; }
    eng::ui::Widget* getMoneyGiftButton() const { return m_moneyGiftBtn; }
    eng::ui::Widget* getBackButton() const { return m_backBtn; }

protected:
    UpgradeLayer() = default;
    ~UpgradeLayer() override;

private:
    friend class LayerBase;
    void upgrade(int plant);
    void showMoney();

    eng::ui::TextAtlas* m_moneyLabel = nullptr;
    eng::ui::Widget* m_moneyGiftBtn = nullptr;
    eng::ui::Widget* m_backBtn = nullptr;
    std::array<eng::ui::Text*, kSkillCnt> m_skillTexts{};
    std::array<eng::ui::Widget*, kSkillCnt> m_skillButtons{};
    std::array<PlantRow, kPlantCnt> m_rows{};
};
