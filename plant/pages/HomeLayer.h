// The plant game's home screen: the level, the money and sun purses, the flower-boost bar, the
// two gifts, the upgrade, back and play buttons, and the boost bought with a rewarded ad. After a
// won battle it opens the bonus game over itself; while shown it runs the app's game-run timers.
//
// Decisions of this file:
// - The anti-addiction notice is shown only while the feature is switched on and the day's time
//   is used up. The home holds no reference of its own on it: the notice lives as the layer's
//   child, and the layer keeps a plain pointer (at most one notice per home). It leaves the tap
//   guard alone: only the home's own buttons turn it off.
// - Buttons do nothing while an ad request is outstanding; the boost ad holds the layer until its
//   answer has been handled.
// - Entering the home gives back the lawn lists' holds on a left battle's objects.
// - Upgrade with no upgrade screen in the build does nothing past the click sound.
#pragma once
#include <array>
#include <functional>

#include "framework/G_ScreenRoles.h"
#include "plant/base/LayerBase.h"

namespace eng {
class Ref;
class Scene;
namespace ui {
class LoadingBar;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace eng

class FlowerNode;

class HomeLayer : public LayerBase {
public:
    static constexpr float kFadeTime = 0.5f;
    enum BUTTON_TAG { BTN_MONEY_GIFT = 0, BTN_SUN_GIFT, BTN_UPGRADE, BTN_BACK, BTN_PLAY, BTN_BOOST, BTN_CNT };

    static HomeLayer* create();

    bool init() override;
    void initData() override;
    void initView() override;
    void update(float dt) override;

    void clickEvent(eng::Ref* sender);

    eng::ui::Widget* getButton(int which) const { return m_buttons[which]; }
    eng::ui::TextAtlas* getLevelLabel() const { return m_levelLabel; }
    eng::ui::TextAtlas* getMoneyLabel() const { return m_moneyLabel; }
    eng::ui::TextAtlas* getSunLabel() const { return m_sunLabel; }
    eng::ui::LoadingBar* getBoostBar() const { return m_boostBar; }
    eng::Node* getAntiNotice() const { return m_antiNotice; }
    FlowerNode* getFlower(int slot) const { return m_flowers[slot]; }

protected:
    HomeLayer() = default;
    ~HomeLayer() override;

private:
    friend class LayerBase;
    void showAntiNotice();
    static void releaseLawnLists();
    void leaveTo(Y_Arcade::G_ScreenRoles::SCENE scene, bool resetRound);

    eng::ui::TextAtlas* m_levelLabel = nullptr;
    eng::ui::TextAtlas* m_moneyLabel = nullptr;
    eng::ui::TextAtlas* m_sunLabel = nullptr;
    eng::ui::LoadingBar* m_boostBar = nullptr;
    std::array<eng::ui::Widget*, BTN_CNT> m_buttons{};
    std::array<FlowerNode*, 10> m_flowers{};   // children of the flower holders
    eng::Node* m_antiNotice = nullptr;   // a child of this layer, not owned
    int m_shownMoney = -1;
    int m_shownSun = -1;
};
