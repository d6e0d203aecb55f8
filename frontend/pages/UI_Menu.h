// The head menu page ("ui14headmenu01.csb"): the page after loading and after every game. Its head
// bar (panel child 100) shows the purse, the VIP badge, the timed-box countdown and the
// red-envelope balance, and carries the sixteen buttons 300-315 (four tab buttons and the popup
// buttons); beneath it one of four tab pages shows (TAB_INDEX, kept as the show index): the mode
// list, achievements, shop, sign-in. Every caller enters it with setIn(0, true).
//
// Entering: the per-frame update is scheduled, the button visibility rules run (only here, so a
// switch that changes while the menu shows takes effect at the next entry), the tab page enters at
// once and the main track plays. The entry end counts the day's first login (achievement counters
// 45 and 46, then the login marker), sets boot phase 4, sets the banner request (1 on tab 0),
// counts the entry and may open an entry popup (the notice on the first entry with switch 7, the
// lucky wheel on later ones, one chance in two, while snake, fruit and pair modes are open).
//
// Every frame while shown (not while entering): the purse and the VIP badge are rewritten only when
// their value differs from the one last written (-1 before the first); the countdown "%02d:%02d",
// its bar and the balance "%0.2f" are rewritten every frame; the online-time reward popup opens by
// itself (no popup up, a snake mode open, 120 s since it last closed, rewards left); the red dots
// follow the save data. The anti-addiction notice opens (without its clip) whenever the day's play
// time is used up, whatever else is showing.
//
// A button acts only while the page is touchable; every release first sets the banner request (1
// for tab 0, else 0). Tabs switch through changeShowIndex: the tab's own button is disabled, the old
// tab page slides out and the new one slides in once it has gone.
//
// Decisions of this file:
// - The other tab pages and the popups of the head bar are reached through FrontScreens (filled by
//   the front end's doors) and skipped when a role gives none; a switch to such a tab still
//   changes the show index and the buttons.
// - A tab page whose build fails is skipped the same way.
// - The anti-addiction notice counts as showing only while it is shown and has a parent: the
//   plant home shows the same notice as its own child, and a home that has gone leaves it shown
//   on no layer, so the menu shows it again.
#pragma once
#include "eng/Types.h"
#include "framework/G_Screen.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Button;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class UI_Menu : public G_Screen<UI_Menu> {
public:
    enum TAB_INDEX { TAB_MODE = 0, TAB_ACHI = 1, TAB_SHOP = 2, TAB_SIGN = 3, TAB_CNT = 4 };
    static constexpr const char* kSceneFile = "ui14headmenu01.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 16;
    static constexpr int kVipAnimBase = 15;   // VIP level L plays badge animation L + 15
    static constexpr float kEventPopPeriod = 120.0f;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;

    void changeShowIndex(int tab);
    void doTouchAction_btn(int index);

    // The page of a tab (built on first use); null for other values and for absent pages.
    static G_UINode* getTabPage(int tab);

    eng::ui::Button* getButton(int index) const {
        return (index >= 0 && index < kButtonCnt) ? m_buttons[index] : nullptr;
    }
    int getEnterCount() const { return m_enterCount; }

    int m_shownGold = -1;
    int m_shownDiamond = -1;
    int m_shownVipLv = -1;
    eng::Vec2 m_goldIconPos{0, 0};   // where coin bursts fly to (world space of the detached page)

private:
    void resetShowButton();
    void updateShowButton();
    void refreshShowTip();
    void showTabPage(int tab);
    void setButtonShown(int index, bool shown);
    bool isButtonShown(int index) const;
    void setDotShown(int index, bool shown);

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::Node* m_dots[kButtonCnt] = {};   // red dots (child 100) of buttons 301, 303, 307, 313
    eng::ui::Text* m_goldText = nullptr;
    eng::ui::Text* m_diamondText = nullptr;
    eng::arm::Armature* m_vipBadge = nullptr;
    int m_enterCount = 0;
    eng::Node* m_tbPanel = nullptr;
    eng::ui::LoadingBar* m_tbBar = nullptr;
    eng::ui::Text* m_tbText = nullptr;
    eng::Node* m_hbPanel = nullptr;
    eng::ui::Text* m_hbText = nullptr;
};

}  // namespace Y_Arcade
