// The bonus game the home opens after a won battle: three zombies hang on ropes at the top of a
// dimmed screen; a tap near one makes it swing and drop two to four pieces of sun or coins, which
// arc to the ground, wait there and fly into their counter when tapped or after a few seconds. The
// fifth hit knocks a zombie off its rope. A one-time tip teaches the tap, two buttons open the sun
// and coin gifts, and the close button ends the game. Everything earned is credited at once.
//
// The layer lies in its opener's 1280 x 720 canvas (the home layer, drawn at 0.8), so a design
// point maps to the canvas by dividing by 0.8. Buttons have no tap guard and no click sound.
// Closing removes the layer with every piece still flying or waiting, uncredited.
#pragma once
#include <array>
#include <vector>

#include "plant/base/LayerBase.h"
#include "plant/mini/LootListener.h"

namespace eng {
class Ref;
class Sprite;
namespace db {
class Display;
}
namespace ui {
class TextAtlas;
class Widget;
enum class TouchPhase;
}  // namespace ui
}  // namespace eng
class LineZomb;
class LootGold;

class MiniGameLayer : public LayerBase, public LootListener {
public:
    static constexpr int kZombieCnt = 3;
    static constexpr float kHitRadius = 60;
    static constexpr float kPickRadius = 30;

    static MiniGameLayer* create();
    bool init() override;
    void initData() override { m_isClose = false; }
    void initView() override;
    void update(float dt) override;

    void touchEvent(eng::Ref* sender, eng::ui::TouchPhase phase);
    void clickEvent(eng::Ref* sender);
    void doLoot(eng::Vec2 hitPoint);
    void addLootGold(LootGold* piece) { m_loot.push_back(piece); }
    void removeLootGold(LootGold* piece) override;
    void showTipFinger();

    // Reading for tests and scripts.
    LineZomb* getZombie(int i) const { return m_zombies[i]; }
    const std::vector<LootGold*>& getLoot() const { return m_loot; }
    eng::Vec2 getSunTarget() const { return m_sunTarget; }
    eng::Vec2 getMoneyTarget() const { return m_moneyTarget; }
    eng::ui::Widget* getPlaySurface() const { return m_surface; }
    eng::ui::Widget* getCloseButton() const { return m_closeBtn; }
    eng::ui::Widget* getSunGiftButton() const { return m_sunGiftBtn; }
    eng::ui::Widget* getMoneyGiftButton() const { return m_moneyGiftBtn; }
    eng::ui::Widget* getTipPanel() const { return m_tipPanel; }
    eng::db::Display* getTipFinger() const { return m_tipFinger; }
    eng::ui::TextAtlas* getSunLabel() const { return m_sunLabel; }
    eng::ui::TextAtlas* getMoneyLabel() const { return m_moneyLabel; }

protected:
    MiniGameLayer() = default;
    ~MiniGameLayer() override;

private:
    friend class LayerBase;
    void hitAt(eng::Vec2 p);

    bool m_isClose = false;
    eng::ui::TextAtlas* m_sunLabel = nullptr;
    eng::ui::TextAtlas* m_moneyLabel = nullptr;
    eng::ui::Widget* m_surface = nullptr;
    eng::ui::Widget* m_closeBtn = nullptr;
    eng::ui::Widget* m_sunGiftBtn = nullptr;
    eng::ui::Widget* m_moneyGiftBtn = nullptr;
    eng::Node* m_shadowLayer = nullptr;
    eng::Node* m_zombieLayer = nullptr;
    std::array<LineZomb*, kZombieCnt> m_zombies{};
    eng::Vec2 m_sunTarget;
    eng::Vec2 m_moneyTarget;
    eng::ui::Widget* m_tipPanel = nullptr;
    eng::Node* m_tipImage = nullptr;
    eng::db::Display* m_tipFinger = nullptr;
    int m_shownSun = -1;
    int m_shownMoney = -1;
    std::vector<LootGold*> m_loot;   // in creation order; the scene graph owns the pieces
};
