// The fruit in-game page of modes 5 (levels), 6 and 7 (60 s) and 8 (grid): on every entry it
// builds a new fruit world (the grid world in mode 8, the thrown world otherwise), drives it each
// frame while no popup shows, forwards the player's touches to it, offers the three fruit items
// (shield, double score, crazy), shows score, time and the life marks of the level mode, and acts
// on the run state the world and the round popups write: revive offers, revives, the end of the
// round with its records, and the way back to the level selection, the pre-game page or the menu.
//
// Run states (checkRunState; true: the world is not updated this frame):
//   0, 1, 4, 10, 14 and above   nothing                                          false
//   2, 3                        doGameOver(false)                                true
//   5, 6                        analytics (10002, 1, mode), doGameOver(true)     true
//   7                           run state 8, the revive offer                    true
//   8                           waiting for the popup                            true
//   9                           run state 0, the world revives                   true
//   11, 12                      run state 0, leave to the level selection (mode 5) or the
//                               pre-game page                                    true
//   13                          run state 0, leave to the head menu              true
//
// The round popups and the screens a round leaves to are reached through G_RoundScreens (the
// pieces of G_RoundPage); an empty role is logged once ("UI_SelectLv is not in this build") and
// the screen is skipped. The shop and the pack popup are reached through PopRoles.
//
// Decisions of this file:
// - A touch reaches the world only when its began was forwarded; began and moved are forwarded
//   only while the page is touchable and no popup shows, the end of a forwarded touch always. A
//   swipe started before a popup therefore cuts nothing under it.
// - The life marks write run state 7 only while no popup shows and the run state is 0; until then
//   the last mark waits struck, so a popup's answer (a paid revive, a declined one) is never lost.
// - A level without its row in the level table has no target: it is never won by score.
// - Item buttons do nothing while the world is in its end phase (isOver).
// - A round is booked once: a second end state in the same round books nothing. When the
//   statistics popup is not in the build the round goes on as its end would (run state 12), and
//   a revive offer that cannot be shown counts as declined (run state 2).
// - While the pack popup shows, the item buttons are held back (disabled).
// - A level whose score has reached its target after the world's update is won (run state 6),
//   whatever the update wrote: an explosion that ends in that update (run state 7) does not turn
//   it into a revive offer.
#pragma once
#include "framework/G_RoundPage.h"

namespace eng {
class Node;
class ProgressTimer;
namespace arm {
class Armature;
}
namespace ui {
class Button;
class Text;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_FruitGame;

class UI_GFruit : public G_RoundPage<UI_GFruit> {
public:
    static constexpr const char* kSceneFile = "ui13game04.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kItemCnt = 3;
    static constexpr int kMarkCnt = 5;
    static constexpr int kFirstItem = 3;   // ITEM_FRUIT_SHIELD; the three items are 3, 4, 5

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    void resetShowGame();
    void resetShowButton();
    void resetShowInfo();
    void updateShowButton();
    void updateShowGame(float dt);
    void updateShowInfo();
    void doUseItem(int item, bool openShop);
    bool checkRunState();
    void doGameOver(bool won);
    void reviveWorld();

    // Read access for tests.
    G_FruitGame* getWorld() const { return m_world; }
    int getMarkState(int i) const { return (i >= 0 && i < kMarkCnt) ? m_markState[i] : -1; }
    int getTargetScore() const { return m_target; }   // -1: none
    eng::ui::Widget* getGamePanel() const { return m_gamePanel; }
    eng::ui::Button* getItemButton(int i) const { return (i >= 0 && i < kItemCnt) ? m_itemBtn[i] : nullptr; }
    eng::Node* getX2Show() const { return m_x2Show; }
    bool isX2Shown() const { return m_x2Shown; }

private:
    friend class G_UINode;
    UI_GFruit() = default;

    void touchEvent_game(int phase);
    void leaveRound(int state);
    static bool popupShows();

    eng::ui::Button* m_itemBtn[kItemCnt] = {};
    eng::Node* m_itemOn[kItemCnt] = {};
    eng::ui::Text* m_itemCount[kItemCnt] = {};
    eng::ProgressTimer* m_itemProg[kItemCnt] = {};
    eng::Node* m_x2Show = nullptr;
    bool m_x2Shown = false;
    eng::Node* m_bgHolder = nullptr;
    eng::ui::Widget* m_gamePanel = nullptr;
    G_FruitGame* m_world = nullptr;
    int m_markState[kMarkCnt] = {};

    // Widgets of the info panel.
    eng::Node* m_scorePanel = nullptr;       // modes 6-8
    eng::Node* m_scorePanelLv = nullptr;     // mode 5
    eng::ui::Text* m_scoreText = nullptr;
    eng::ui::Text* m_scoreTextLv = nullptr;
    eng::ui::TextAtlas* m_x2Number = nullptr;
    eng::Node* m_markPanel = nullptr;
    eng::arm::Armature* m_marks[kMarkCnt] = {};
    eng::Node* m_timePanel = nullptr;
    eng::ui::TextAtlas* m_timeText = nullptr;
    eng::Node* m_openPanel = nullptr;
    eng::ui::TextAtlas* m_openText = nullptr;

    int m_mode = 0;
    int m_target = -1;
    bool m_touchLive = false;
    // Last texts written, so a frame rewrites only what changed.
    int m_shownCount[kItemCnt] = {-1, -1, -1};
    int m_shownScore = -1;
    int m_shownX2 = -1;
    int m_shownSeconds = 1 << 30;
    int m_shownOpen = -1;
};

}  // namespace Y_Arcade
