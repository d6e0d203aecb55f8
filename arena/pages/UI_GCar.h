// The car arena's in-game page ("ui13game13.csb", mode 12). It owns the car world, starts a new
// round at every entry and steps the world each frame while no popup shows. It turns the run
// states into the end of the round (the revive offer, the booking of the round, the statistics)
// and the way out to the pre-game page or the head menu. The round is won with 10 kills or when
// the mode's time limit runs out. Around the world it shows the clock, the hero's hit points, the
// kills out of 10, the gold, a fixed joystick centred at (200, 150), a hold-to-sprint button with
// its cool-down ring and arrows at the screen edge toward rivals out of view. Picked coins fly to
// the gold counter.
//
// The page is the world's listener (addFlyGold). The round popups and the pages it leaves to are
// reached through G_RoundScreens (the pieces of G_RoundPage); an empty role leaves the page with
// nothing shown (logged once).
//
// Decisions of this file:
// - A round is booked once: the page remembers that it has ended the round until the run state
//   is 0 again (or the next entry), so a missing statistics popup cannot book it every frame.
// - Touch releases on the game area and the sprint button are always taken, even while the page
//   takes no touches: they only clear the joystick or stop the sprint.
// - Coins still flying when the page left are removed when the next round starts.
// - Without the sprint button's mark, the button's pressed state alone holds the sprint.
#pragma once
#include <vector>

#include "arena/car/G_CarListener.h"
#include "framework/G_RoundPage.h"
#include "eng/Types.h"

namespace eng {
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
class LoadingBar;
class Text;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_CarGame;
class G_PlayerCar;

class UI_GCar : public G_RoundPage<UI_GCar>, public G_CarListener {
public:
    static constexpr const char* kSceneFile = "ui13game13.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 4;
    static constexpr int kKillTarget = 10;
    static constexpr float kWorldSide = 10240;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;

    bool checkRunState();
    void doGameOver(bool won);
    void reviveWorld();
    void showRankBanner(bool) {}   // this mode shows no rank banner
    void addFlyGold(eng::Vec2 screenPos, int amount) override;
    void touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase type);
    void touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type);

    // Where the arrow toward a rival d away from the hero sits (offset from the screen centre) and
    // its rotation and colour; false when the rival is on screen and gets no arrow.
    static bool getArrowPlace(eng::Vec2 d, eng::Vec2& pos, float& rotation, eng::Color3B& colour);

    // Read access for callers and tests.
    G_CarGame* getWorld() const { return m_world; }
    G_PlayerCar* getHero() const { return m_hero; }
    bool isRoundBooked() const { return isBooked(); }
    bool isTouching() const { return m_touching; }
    eng::Vec2 getKnobOffset() const { return m_knobOffset; }
    eng::ui::Button* getButton(int i) const { return m_buttons[i]; }
    eng::Node* getMark(int i) const { return m_btnMarks[i]; }
    eng::Node* getCdOverlay() const { return m_cdOverlay; }
    eng::ProgressTimer* getCdBar() const { return m_cdBar; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::ui::LoadingBar* getHpBar() const { return m_hpBar; }
    eng::ui::Text* getKillText() const { return m_killText; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::Node* getFlyLayer() const { return m_flyLayer; }
    eng::Vec2 getGoldTarget() const { return m_goldTarget; }
    eng::Sprite* getMovePanel() const { return m_movePanel; }
    eng::Sprite* getMovePoint() const { return m_movePoint; }
    eng::Node* getMapPanel() const { return m_mapPanel; }
    eng::Node* getArrowLayer() const { return m_arrowLayer; }
    const std::vector<eng::Sprite*>& getArrows() const { return m_arrows; }

private:
    void initShowGame();
    void initShowButton();
    void initShowMap();
    void resetShowGame();
    void updateShowButton();
    void updateShowGame(float dt);
    void updateShowInfo();
    void updateGame_enemyDirs(float dt);
    void steerTo(eng::Vec2 p);

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::Node* m_btnMarks[kButtonCnt] = {};
    eng::Node* m_cdOverlay = nullptr;
    eng::ProgressTimer* m_cdBar = nullptr;
    G_CarGame* m_world = nullptr;
    G_PlayerCar* m_hero = nullptr;
    eng::ui::Text* m_timeText = nullptr;
    eng::ui::LoadingBar* m_hpBar = nullptr;
    eng::ui::Text* m_killText = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    eng::Node* m_flyLayer = nullptr;
    eng::Vec2 m_goldTarget;
    eng::Vec2 m_stickCentre{200, 150};
    eng::ui::Widget* m_gameArea = nullptr;
    eng::Sprite* m_movePanel = nullptr;
    eng::Sprite* m_movePoint = nullptr;
    bool m_touching = false;
    eng::Vec2 m_knobOffset;
    eng::Node* m_mapPanel = nullptr;
    eng::Node* m_arrowLayer = nullptr;
    std::vector<eng::Sprite*> m_arrows;   // held by the arrow layer

    int m_shown[3] = {-1, -1, -1};   // gold, seconds and kills last written into their texts
    int m_shownHp = -1;
};

}  // namespace Y_Arcade
