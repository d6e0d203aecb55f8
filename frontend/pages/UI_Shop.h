// The shop page ("ui04shopScene.csb"), tab 2 of the head menu: a grid in which each of the nine
// items sells for 500 gold, and a cell that earns 500 gold with a rewarded ad (id 3); the earned
// gold bursts out of that cell as flying coins. A bought item is shown in the reward display; a
// purchase without enough gold opens the gold pack while ad offers are on and does nothing
// otherwise.
//
// Widgets under the panel: group 200 (buttons 300 and 301, hidden at every entry, they only click),
// 300/100 the first page (hidden at every entry), 300/200 the grid (scroll bar off) with cells
// 100-111, each with its button 200: 100 and 101 are never shown, 102-110 sell items 0-8, 111 (only
// while ad offers are on, as they stood at the entry) asks the gold ad; 1000 the coin layer.
//
// Every frame while entered: while coins fly the touch stop stays up until the coin layer is empty;
// otherwise an earned, unconsumed gold ad (id 3, whoever asked for it) makes 20 coins fly from the
// ad cell to the head bar's gold icon and is consumed (the answer's handler credited the gold). An
// earned result of another id is left for its owner. The grid's rules are ShopCells'.
#pragma once
#include "framework/G_Screen.h"
#include "frontend/popups/ShopCells.h"

namespace eng::ui {
class ScrollView;
}

namespace Y_Arcade {

class UI_Shop : public G_Screen<UI_Shop> {
public:
    static constexpr const char* kSceneFile = "ui04shopScene.csb";
    static constexpr bool kIsPop = false;

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    void doTouchAction_page2(int cell);

    eng::Node* getCell(int tag) const { return m_cells.cell(tag); }
    eng::ui::ScrollView* getGrid() const { return m_cells.grid(); }
    eng::Node* getCoinLayer() const { return m_cells.coinLayer(); }

    int m_coinsFlying = 0;

private:
    void resetShowButton();

    eng::Node* m_firstPage = nullptr;
    ShopCells m_cells;
};

}  // namespace Y_Arcade
