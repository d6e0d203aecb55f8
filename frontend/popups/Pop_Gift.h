// The pack popup ("ui09packScene0.csb"): one small pack, chosen by the code it is shown with
// (GIFT_CODE = page x 100 + sub, split again at every entry). Every screen that offers a pack
// shows this popup with one of these codes:
//   page 0  codes 0, 1, 2   one each of three items (sub 0 snake, 1 fruit, 2 pair): ad id 6 + sub
//   page 2  code 200        500 gold: ad id 3
//   page 3  code 300        10 diamonds: ad id 4
//   page 4  400 + i         snake skin i: ad id 9, value i; the popup closes at once
//   page 5  500 + i         sword hero i: the same
//   page 7  700 + i         the next snake upgrade level, shown with snake skin i: ad id 12 while
//                           ad offers are on, 500 gold (button 302) while they are off; up to 10
//   page 9  900 + i         car i: ad id 9, value i; the popup closes at once
// Every ad is asked with kind 2 through G_GameRun::setBuyStart; a refused request changes nothing.
//
// The popup grants nothing of an ad itself: the ad answer's handler credits gold (3), diamonds
// (4), items (6-8) and the snake level (12). Each frame the popup takes an earned, unconsumed
// result of those ids, whoever asked for it, shows what was earned and consumes it: 3 makes 20
// coins fly from the gold icon to the purse and closes the popup once they have landed (the touch
// stop stays up meanwhile); 4 and 6-8 show the reward display and close; 12 rebuilds the upgrade
// page. Any other id stays for its owner (the pre-game page consumes the skin ad, id 9). The only
// thing the popup pays itself is the upgrade bought with gold.
//
// Panels: children 100-105 of the panel, one per page (page 0 uses 100, pages 2 and 3 101, pages
// 4, 5 and 9 102, page 7 104), each with the buttons 300 (main), 301 (close, on every page) and
// 302 (gold) where the scene has them; the coin layer is the panel's child 1000.
//
// Decisions of this file:
// - The touch stop stays up at the end of the entry while coins fly (an earned gold ad taken on
//   the first frame starts them during the enter clip), so the popup cannot be closed before they
//   land.
// - A figure or picture that cannot be loaded leaves its holder empty; the pack still works.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
}

namespace Y_Arcade {

class Pop_Gift : public PopupFrame<Pop_Gift> {
public:
    static constexpr const char* kSceneFile = "ui09packScene0.csb";
    static constexpr int kPanelCnt = 6;
    static constexpr int kButtonCnt = 3;
    static constexpr int kMaxLevel = 10;
    static constexpr int kUpgradeGold = 500;
    static constexpr int kCoinCnt = 20;

    // The codes: page x 100 + sub.
    enum GIFT_CODE {
        GIFT_ITEMS = 0,          // + 0 snake, 1 fruit, 2 pair items
        GIFT_GOLD = 200,
        GIFT_DIAMOND = 300,
        GIFT_SNAKE_SKIN = 400,   // + snake skin row
        GIFT_SWORD_SKIN = 500,   // + sword hero row
        GIFT_UPGRADE = 700,      // + the snake skin row whose picture is shown
        GIFT_CAR = 900           // + car row
    };
    enum PAGE { PAGE_ITEMS = 0, PAGE_GOLD = 2, PAGE_DIAMOND = 3, PAGE_SNAKE_SKIN = 4, PAGE_SWORD_SKIN = 5,
                PAGE_UPGRADE = 7, PAGE_CAR = 9 };

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void update(float dt) override;

    void doTouchAction_btn(int index);
    void resetShowButton();
    void updateShowButton();

    eng::Node* getPagePanel(int i) const { return (i >= 0 && i < kPanelCnt) ? m_pagePanels[i] : nullptr; }
    eng::ui::Button* getButton(int panel, int i) const;
    eng::Node* getCoinLayer() const { return m_coinLayer; }
    // The point the coins of an earned gold ad burst from: the gold icon 101/200/100 in world space.
    eng::Vec2 goldIconPos();

    int m_page = 0;
    int m_sub = 0;
    int m_flyState = 0;   // 1: coins fly; the popup closes once they have all landed

private:
    void showItems();
    void showMoney(bool diamonds);
    void showFigure(int panel, int holderTag, eng::Node* figure, int skinTable);
    void showUpgrade();
    void askAd(int type, int value);

    eng::Node* m_pagePanels[kPanelCnt] = {};
    eng::ui::Button* m_buttons[kPanelCnt][kButtonCnt] = {};
    eng::Node* m_coinLayer = nullptr;
};

}  // namespace Y_Arcade
