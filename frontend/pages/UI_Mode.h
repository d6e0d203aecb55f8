// The mode list page ("ui02mainScene.csb"), tab 0 of the head menu and the road into every game:
// one card per row of the mode table in a horizontal list, filtered by four category tabs
// (buttons 1200-1203 under panel child 100; the show index is the category: 0 all, k the modes
// whose ModeData::tab is k - 1).
//
// Building: the list is panel child 200's child 100 (scroll bar off); its child 100 is the card
// template, whose x is the list's side margin (m_cardX). Row 0 uses the template, every other row a
// clone of it; each card shows picture 200 ("img/mode/" + cardImage + ".png"), texts 300 (title),
// 301 (rules), 302 (menu title), 303 (menu value), button 400, lock overlay 100 (children 100 ad
// icon, 101 gold price, 102 not-unlockable mark) and the alternative badge 101; its tag is
// 100 + mode and its z order the table's cardOrder (ties in row order).
//
// A card is listed when its category matches, its mode is open in the mode-open mask and (mode 15)
// the more-games switch is on; listed cards leave no gaps and are centred when they all fit (no
// bounce, no indicators 339/340), otherwise they start at the margin and the list bounces.
//
// A card tap sets G_GameRun::m_modeIdx and, for a locked mode, opens the unlock popup (modes 0, 3,
// 2), does nothing (unlock kind 2), asks the mode-unlock ad (id 11) while ad offers are on, or
// spends 500 gold; an open mode leads on: level selection (1 once a level is cleared, 5, 13), the
// first virus level straight in the snake page, the plant game's home scene pushed over the root
// scene (14), the more-games popup (15), or the pre-game page for every other mode. The earned
// unlock ad is consumed by this page's update, which refreshes the cards (the answer's handler has
// already unlocked the mode it was asked for).
//
// Decisions of this file:
// - Until the pre-game page is in the build, "every other mode" starts its round through the
//   framework's round door (G_Doors::startRound) with the mode record's last stage.
// - The first virus level starts as the level selection starts a level (G_RoundStart, stage 0):
//   without an in-game page of mode 1 in the build the start is logged and no play is counted.
// - When the plant game's home scene cannot be built, nothing is pushed (logged); the steps before
//   it stay.
// - The list scroll view takes drags (the player scrolls it); the card buttons cover only the
//   lower strip of a card, so a drag that starts on a card's picture moves the list.
#pragma once
#include <vector>

#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
class ScrollView;
class Widget;
}  // namespace eng::ui

namespace Y_Arcade {

class UI_Mode : public G_Screen<UI_Mode> {
public:
    static constexpr const char* kSceneFile = "ui02mainScene.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kTabCnt = 4;
    static constexpr int kCardTagBase = 100;
    static constexpr int kUnlockGold = 500;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;

    void doTouchAction_btn(int index);
    void doTouchAction_mode(int mode);
    void refreshModeShow();
    void refreshModeList();

    // Whether mode m has a card in the list now.
    static bool isListed(int mode, int category);

    eng::ui::ScrollView* getList() const { return m_list; }
    eng::Node* getCard(int mode) const;
    eng::ui::Button* getTab(int k) const { return (k >= 0 && k < kTabCnt) ? m_tabs[k] : nullptr; }
    eng::Node* getIndicator(int i) const { return (i >= 0 && i < 2) ? m_indicators[i] : nullptr; }
    float m_cardX = 0;

private:
    void initShowButton();
    void initShowMode();
    void enableTabs();
    void leaveMenu(std::function<void()> next);

    eng::ui::Button* m_tabs[kTabCnt] = {};
    eng::ui::ScrollView* m_list = nullptr;
    eng::ui::Widget* m_template = nullptr;
    eng::Node* m_indicators[2] = {};   // children 340 and 339 of panel child 200
    std::vector<eng::Node*> m_cards;   // by mode (row of the mode table)
};

}  // namespace Y_Arcade
