// The snake arena's in-game page ("ui13game00.csb") for the modes 0, 1 (virus stages), 2, 3 and 17
// (three teams). It owns the snake world, starts a new round at every entry, steps the world each
// frame while no popup shows, and turns the world's run states into the end of the round: the
// revive offer, the rank banner, the booking of the round (mode record, achievements, event tasks)
// and the statistics, and the way out to the mode's entry page or the head menu. Around the world
// it shows the round clock, the gold, length and kills (or the viruses left), the rank or team
// board, the small map, kill banners and the gold flying for the hero's kills; it offers a floating
// joystick, a hold-to-boost button, three item buttons and the boss skill button.
//
// The page is the world's listener: kill banners, the chest popup, the world and hero the snakes
// ask for. The round popups and the pages it leaves to (pre-game page, level selection, head
// menu) are reached through G_RoundScreens (the pieces of G_RoundPage); an empty role leaves the
// page with nothing shown (logged once).
//
// Decisions of this file:
// - A round is booked once: the page remembers that it has ended the round until the run state
//   is 0 again (or the next entry), so a missing statistics popup cannot book it every frame.
// - The boost pays only while no popup shows; the buttons keep refreshing under a popup.
// - Touch releases on the game panel are always taken (they only clear the joystick); the panel is
//   re-enabled at every round reset.
// - Mode 17 plays the background track of mode 0.
// - Kill banners left from the last visit are removed when a round starts.
#pragma once
#include "arena/snake/G_SnakeListener.h"
#include "framework/G_RoundPage.h"
#include "eng/Types.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;
class G_SnakeGame;

class UI_GSnake : public G_RoundPage<UI_GSnake>, public G_SnakeListener {
public:
    static constexpr const char* kSceneFile = "ui13game00.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 5;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;

    bool checkRunState();
    void doGameOver(bool won);
    void reviveWorld();
    void showRankBanner(bool won);
    void addGoldFly(eng::Vec2 from, int gold);
    void doUseItem(int item, bool shopIfNone);
    void setMoveArrow(eng::Vec2 p);
    void doTouchAction_btn(int tag);
    void touchEvent_game(eng::Ref* sender, eng::ui::TouchPhase phase);

    // The world's listener.
    void addKillEffect(G_PlayerSnake* killer, G_PlayerSnake* victim) override;
    void openChestPop() override;
    G_SnakeGame* getSnakeWorld() override { return m_world; }
    G_PlayerSnake* getSnakeHero() override { return m_hero; }

    // Read access for tests.
    G_SnakeGame* getWorld() const { return m_world; }
    G_PlayerSnake* getHero() const { return m_hero; }
    bool isRoundBooked() const { return isBooked(); }
    bool isTouching() const { return m_touching; }
    eng::Vec2 getArrowOffset() const { return m_arrowOffset; }
    eng::ui::Button* getButton(int i) const { return m_buttons[i]; }
    eng::Node* getMark(int i) const { return m_marks[i]; }
    eng::ui::Widget* getGamePanel() const { return m_gamePanel; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::Node* getBannerBox() const { return m_bannerBox; }
    eng::Node* getFlyLayer() const { return m_flyLayer; }
    int getKillsShown() const { return m_killsShown; }
    G_AniPlayer* getKillCounter() const { return m_killCounter; }
    G_AniPlayer* getVirusStart() const { return m_virusStart; }
    eng::ui::Text* getStageText() const { return m_stageText; }

private:
    void resetShowGame();
    void resetShowButton();
    void resetShowInfo();
    void resetShowRank();
    void resetShowMap();
    void updateShowButton();
    void updateShowGame(float dt);
    void updateShowKills();
    void updateShowArrow();
    void updateShowInfo();
    void updateShowRank();
    void updateShowMap();
    void leave(bool toMenu);

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::Node* m_marks[kButtonCnt] = {};
    eng::ui::Text* m_counts[kButtonCnt] = {};
    eng::ProgressTimer* m_progress[kButtonCnt] = {};
    G_SnakeGame* m_world = nullptr;
    G_PlayerSnake* m_hero = nullptr;
    int m_rankShown = -1;
    eng::ui::Text* m_timeText = nullptr;
    eng::ui::Text* m_stageText = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    eng::Node* m_flyLayer = nullptr;
    eng::Vec2 m_goldTarget;
    int m_killsShown = 0;
    G_AniPlayer* m_killCounter = nullptr;
    G_AniPlayer* m_virusStart = nullptr;
    eng::Vec2 m_touchStart;
    eng::Node* m_moveArrow = nullptr;
    eng::Sprite* m_movePanel = nullptr;
    eng::Sprite* m_movePoint = nullptr;
    bool m_touching = false;
    eng::Vec2 m_arrowOffset;
    eng::Node* m_mapFrames[3] = {};
    eng::Node* m_mapNode = nullptr;

    eng::ui::Widget* m_gamePanel = nullptr;
    eng::Node* m_bannerBox = nullptr;
    eng::Node* m_infoPanel = nullptr;
    eng::Node* m_rankBoard = nullptr;
    eng::Node* m_teamBoard = nullptr;
    int m_lastGold = -1;     // the gold last written into the gold text
};

}  // namespace Y_Arcade
