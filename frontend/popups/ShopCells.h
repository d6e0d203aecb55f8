// The item grid both shops share (the shop tab of the head menu and the shop popup): a scroll view
// whose cells 100-111 each hold a button 200. Cells 100 and 101 are never shown; 102-110 sell items
// 0-8 for 500 gold each; 111 asks a rewarded ad for 500 gold (id 3, value 3) and is shown only while
// ad offers are on (as they stand when reset() runs). The coin layer receives the coins of an
// earned gold ad.
//
// buy(cell): an item cell spends 500 gold, adds the item (both saved) and shows it in the reward
// display (code (item << 4) | 1); short of gold it opens the gold pack while ad offers are on and
// does nothing otherwise. The ad cell asks its ad (a refusal does nothing); the answer's handler
// credits the gold.
//
// pollCoins(screen, flying, to) runs once a frame: while coins fly (flying 1) it waits for the coin
// layer to empty, then drops the screen's touch stop and clears flying; otherwise an earned,
// unconsumed gold ad (whoever asked for it) makes 20 coins fly from the ad cell to `to`, raises the
// touch stop, sets flying and consumes the result. An earned result of another id is left alone.
#pragma once
#include "eng/Types.h"

namespace eng {
class Node;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_UINode;

class ShopCells {
public:
    static constexpr int kItemGold = 500;
    static constexpr int kFirstCellTag = 100;
    static constexpr int kFirstItemCell = 102;
    static constexpr int kAdCell = 111;
    static constexpr int kCellCnt = 12;
    static constexpr int kCoinCnt = 20;
    static constexpr int kCellButtonTag = 200;

    // The grid (scroll bar turned off) and the coin layer; either may be null.
    void take(eng::ui::ScrollView* grid, eng::Node* coinLayer);
    eng::Node* cell(int tag) const;
    eng::ui::Button* cellButton(int tag) const;

    void reset();   // cell visibility and an empty coin layer
    void buy(int cell);
    void pollCoins(G_UINode* screen, int& flying, const eng::Vec2& to);

    eng::ui::ScrollView* grid() const { return m_grid; }
    eng::Node* coinLayer() const { return m_coinLayer; }

private:
    eng::ui::ScrollView* m_grid = nullptr;
    eng::Node* m_coinLayer = nullptr;
};

}  // namespace Y_Arcade
