// The chest of the in-round chest popup: a plain node over its own scene file ("ui17boxNode.csb")
// and timeline. It plays the arrival ("box_up"), waits for a choice ("box_loop"), opens plainly
// (buttons 401 / 402: 50 gold) or after an earned ad 10 (button 400: 300 gold and 1 diamond), then
// moves ("box_move"), opens ("box_open") and counts the purse up for each reward; a tap on the
// panel shows the next reward or, after the last, marks the chest done. Every opening raises the
// chest level of the base record by one (at most 7).
//
// Phases: 1 appearing, 2 waiting for a choice, 3 moving to open, 4 opening, 6 showing a reward.
// Its update is called by the popup every frame.
//
// Tree: R/200 panel (touch-enabled; taps) -> 100 chest armature (movements 0 arrive, 1 wait, 2
// move, 3 open, 4 idle, 5 open last); R/300 group -> 100 -> 200 count text, 300 small icon; 200
// "+%d" text; 300 large icon (icon movements 0 gold, 1 diamond); 400, 401, 402 buttons.
//
// Decisions of this file:
// - Taps and buttons act only while the owning popup is touchable (shown, no SDK request
//   outstanding), and the ad-10 success is taken only while the chest waits for a choice, so a
//   plain opening during a pending ad and a late success cannot open one chest twice.
#pragma once
#include <functional>
#include <string>

#include "frontend/popups/G_SceneNode.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Panel;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_ChestOpen : public G_SceneNode {
public:
    static constexpr const char* kSceneFile = "ui17boxNode.csb";
    static constexpr int kPlainGold = 50;
    static constexpr int kAdGold = 300;
    static constexpr int kAdDiamonds = 1;

    enum PHASE { PHASE_APPEAR = 1, PHASE_WAIT = 2, PHASE_MOVE = 3, PHASE_OPEN = 4, PHASE_SHOW = 6 };
    enum BUTTON { BTN_AD = 0, BTN_PLAIN = 1, BTN_PLAIN2 = 2, BTN_CNT = 3 };

    ENG_CREATE(G_ChestOpen)
    bool init() override;
    void update(float dt) override;

    // Whether the owner takes touches now (the chest asks before every tap and button).
    void setTouchCheck(std::function<bool()> check) { m_touchCheck = std::move(check); }

    // A new showing: state cleared, the buttons chosen by the chest level, the arrival played.
    void resetShow();

    int getPhase() const { return m_phase; }
    bool isReady() const { return m_ready; }
    bool isDone() const { return m_done; }
    int getGold() const { return m_gold; }
    int getDiamonds() const { return m_diamonds; }
    int getShown() const { return m_shown; }
    int getTarget() const { return m_target; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::Panel* getTapPanel() const { return m_tapPanel; }
    eng::ui::Text* getCountText() const { return m_countText; }
    eng::ui::Text* getRewardText() const { return m_rewardText; }
    eng::arm::Armature* getChest() const { return m_chest; }

private:
    G_ChestOpen() = default;
    bool touchable() const { return !m_touchCheck || m_touchCheck(); }
    void runATL(const std::string& name, bool loop);
    void playChest(int movement, bool loop);
    void playIcons(int movement);
    void doChoice(int index);
    void doTap();
    void doOpen(int gold, int diamonds);
    void doReveal();

    std::function<bool()> m_touchCheck;
    int m_phase = PHASE_APPEAR;
    bool m_ready = false;
    bool m_done = false;
    int m_gold = 0;
    int m_diamonds = 0;
    int m_index = 0;
    int m_shown = 0;
    int m_target = 0;
    bool m_last = false;
    eng::ui::Panel* m_tapPanel = nullptr;
    eng::arm::Armature* m_chest = nullptr;
    eng::ui::Text* m_countText = nullptr;
    eng::arm::Armature* m_smallIcon = nullptr;
    eng::ui::Text* m_rewardText = nullptr;
    eng::arm::Armature* m_bigIcon = nullptr;
    eng::ui::Button* m_buttons[BTN_CNT] = {};
};

}  // namespace Y_Arcade
