// The sword in-game page of mode 4: it owns the sword world (created once, reset on every entry),
// steps it each frame while no popup shows, drives the hero with a fixed joystick, the attack
// button and the speed button (5 s boost, 15 s cool-down), and shows the round time, the gold, the
// hero's score and kills, the top-five rank board, the small map, the kill-count banner and a kill
// banner for every kill the world reports. It acts on the run state the world and the round popups
// write, and at the end of a round books the results and records and opens the statistics popup.
//
// Run states (checkRunState; true: the world is not stepped this frame):
//   0, 1, 4, 10 and others   nothing                                              false
//   2                        run state 3, the rank banner at the hero's place     true
//   3                        doGameOver(false)                                    true
//   5                        run state 6, the rank banner                         true
//   6                        analytics (10002, 1, mode), doGameOver(true)         true
//   7                        run state 8, the revive offer                        true
//   8                        waiting for a popup                                  true
//   9                        run state 0, the hero revives where it fell          true
//   11, 12                   run state 0, leave to the pre-game page              false
//   13                       run state 0, leave to the head menu                  false
// States 11-13 answer false, so the world steps once more while the page leaves.
//
// The round popups, the pre-game page and the head menu are reached through G_RoundScreens (the
// pieces of G_RoundPage); an empty role is logged once ("UI_Prepare is not in this build").
//
// Decisions of this file:
// - A joystick release is always taken, touchable or not: it only stops the hero, so a release
//   while an ad is pending or the page is leaving never leaves the hero running.
// - The kill banners of the last round are removed at every round start.
// - A round is booked once: the page remembers that it has ended the round until the next run
//   state 0, so a second end state in the same round books nothing and goes on to 12. When the
//   statistics popup is not in the build the round goes on as its end would (run state 12); a
//   revive offer that cannot be shown counts as refused (run state 2); a missing rank banner lets
//   the next frame book the round at once.
#pragma once
#include "arena/sword/G_SwordListener.h"
#include "framework/G_RoundPage.h"
#include "framework/data/ModeData.h"
#include "eng/Types.h"

namespace eng {
class Node;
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
class G_PlayerSword;
class G_SwordGame;

class UI_GSword : public G_RoundPage<UI_GSword>, public G_SwordListener {
public:
    static constexpr const char* kSceneFile = "ui13game00.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kMode = ModeData::MODE_SWORD;
    static constexpr float kDeadZone = 10.0f;     // joystick travel below which the hero stops
    static constexpr float kKnobMin = 20.0f;
    static constexpr float kKnobMax = 120.0f;
    static constexpr float kRunRate = 3.0f;
    static constexpr float kBoostSeconds = 5.0f;
    static constexpr float kCoolSeconds = 15.0f;
    static constexpr int kRankRows = 5;

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    bool checkRunState();
    void doGameOver(bool won);
    void reviveWorld();
    void doTouchAction_btn(int k);
    void addKillEffect(G_PlayerSword* killer, G_PlayerSword* victim) override;

    // The joystick's three phases, in screen points (the game panel covers the screen from 0, 0).
    void stickBegan(const eng::Vec2& at);
    void stickMoved(const eng::Vec2& at);
    void stickEnded();

    // Read access for tests.
    G_SwordGame* getWorld() const { return m_world; }
    G_PlayerSword* getHero() const { return m_hero; }
    eng::Vec2 getStickOffset() const { return m_stickOffset; }
    bool isStickOn() const { return m_stickOn; }
    eng::ui::Button* getSpeedButton() const { return m_speedBtn; }
    eng::ProgressTimer* getCoolRing() const { return m_coolRing; }
    eng::Node* getBoostLight() const { return m_boostLight; }
    G_AniPlayer* getKillCounter() const { return m_killCounter; }
    eng::Node* getBannerHolder() const { return m_bannerHolder; }
    eng::ui::Text* getTimeText() const { return m_timeText; }
    eng::Node* getRankMedal() const { return m_rankMedal; }
    eng::ui::Text* getRankNumber() const { return m_rankNumber; }

private:
    friend class G_UINode;
    UI_GSword() = default;

    void resetShowGame();
    void resetShowInfo();
    void resetShowRank();
    void updateShowButton();
    void updateShowGame(float dt);
    void updateShowInfo();
    void updateShowRank();
    void updateKillCounter();
    void stickAt(const eng::Vec2& at);
    void showRankBanner();
    void showTime(int seconds);
    void leaveRound(bool menu);
    int modeTimeLimit() const;

    G_SwordGame* m_world = nullptr;
    G_PlayerSword* m_hero = nullptr;
    int m_lastRank = -1;
    int m_shownKills = 0;
    eng::Vec2 m_stickCentre{200, 150};
    bool m_stickOn = false;
    eng::Vec2 m_stickOffset{0, 0};
    int m_shownSeconds = -1;

    eng::ui::Widget* m_gamePanel = nullptr;
    G_AniPlayer* m_killCounter = nullptr;
    eng::Sprite* m_stickBase = nullptr;
    eng::Sprite* m_stickKnob = nullptr;
    eng::Node* m_moveArrow = nullptr;
    eng::ui::Button* m_attackBtn = nullptr;
    eng::ui::Button* m_speedBtn = nullptr;
    eng::Node* m_boostLight = nullptr;
    eng::ProgressTimer* m_coolRing = nullptr;
    eng::Node* m_mapPanel = nullptr;
    eng::Node* m_smallMap = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    eng::Node* m_bannerHolder = nullptr;
    eng::ui::Text* m_timeText = nullptr;
    eng::Node* m_stageText = nullptr;
    eng::ui::Text* m_hudText = nullptr;
    eng::ui::Text* m_scoreText = nullptr;
    eng::ui::Text* m_killsText = nullptr;
    eng::Node* m_rankBoard = nullptr;
    eng::Node* m_teamBoard = nullptr;
    eng::ui::Text* m_rankNames[kRankRows] = {};
    eng::ui::Text* m_rankScores[kRankRows] = {};
    eng::Node* m_rankMedal = nullptr;   // an image view or a sprite
    eng::ui::Text* m_rankNumber = nullptr;
    eng::ui::Text* m_heroName = nullptr;
    eng::ui::Text* m_heroScore = nullptr;
};

}  // namespace Y_Arcade
