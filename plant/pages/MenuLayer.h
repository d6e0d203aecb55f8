// The plant game's level map: the money purse, the page of eight levels holding the current one
// (passed, current and locked levels drawn apart), and buttons for the coin gift, play, upgrades
// and back. While shown it runs the app's game-run timers.
//
// Decisions of this file:
// - Buttons do nothing while an ad request is outstanding, as on the other plant screens.
#pragma once
#include <array>

#include "framework/G_ScreenRoles.h"
#include "plant/base/LayerBase.h"

namespace eng {
class Ref;
class Scene;
namespace ui {
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace eng

class MenuLayer : public LayerBase {
public:
    static constexpr int kPageSize = 8;
    static constexpr float kFadeTime = 0.5f;
    enum LEVEL_LOOK { LOOK_PASSED = 0, LOOK_CURRENT = 1, LOOK_LOCKED = 2 };

    static MenuLayer* create();
    bool init() override;
    void initData() override;
    void initView() override;
    void update(float dt) override;
    void clickEvent(eng::Ref* sender);

    // The level button i (0-7) stands for, on the page of the current level.
    static int levelOf(int current, int i) { return (current - 1) / kPageSize * kPageSize + 1 + i; }

    eng::ui::TextAtlas* getMoneyLabel() const { return m_moneyLabel; }
    eng::ui::Widget* getButton(int tag) const;
    eng::ui::Widget* getLevelButton(int i) const { return m_levelButtons[i]; }

protected:
    MenuLayer() = default;
    ~MenuLayer() override;

private:
    friend class LayerBase;
    void leaveTo(Y_Arcade::G_ScreenRoles::SCENE scene, bool resetRound);

    eng::ui::TextAtlas* m_moneyLabel = nullptr;
    eng::ui::Widget* m_giftBtn = nullptr;
    eng::ui::Widget* m_playBtn = nullptr;
    eng::ui::Widget* m_backBtn = nullptr;
    eng::ui::Widget* m_upgradeBtn = nullptr;
    std::array<eng::ui::Widget*, kPageSize> m_levelButtons{};
};
