// The shop popup ("ui20shopScene.csb"), opened over a game or over the pre-game page: a head bar
// with the purse and the gold and diamond pack buttons, and a list in which each of the nine items
// sells for 500 gold and gold can be earned with a rewarded ad. It stays open after a purchase;
// only its close button closes it. The show index is ignored.
//
// Widgets under the panel: head group 100 (buttons 300 gold pack, 301 diamond pack, 302 close;
// texts 102 gold and 202 diamonds; node 101 the gold icon the coins fly to), group 200 and page
// 300/100 (hidden at each entry), the list 300/200 (scroll bar off) with cells 100-111, each
// holding a button 200: cells 100 and 101 are hidden at each entry, 102-110 sell items 0-8, 111
// (shown only while ad offers are on) asks a rewarded ad for gold (id 3, value 3); the coin layer
// is the panel's child 1000.
//
// Every frame the purse texts are rewritten when the amounts changed, and an earned, unconsumed
// gold ad (id 3, whoever asked for it) makes 20 coins fly from the ad cell to the gold icon with
// the touch stop up until they have landed; the result is consumed (the answer's handler credited
// the 500 gold). An earned result of any other id is left alone.
//
// Decisions of this file: the touch stop stays up at the end of the entry while coins fly.
#pragma once
#include "frontend/popups/PopupFrame.h"
#include "frontend/popups/ShopCells.h"

namespace eng::ui {
class Button;
class ScrollView;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Shop : public PopupFrame<Pop_Shop> {
public:
    static constexpr const char* kSceneFile = "ui20shopScene.csb";
    static constexpr int kItemGold = ShopCells::kItemGold;
    static constexpr int kFirstCellTag = ShopCells::kFirstCellTag;
    static constexpr int kFirstItemCell = ShopCells::kFirstItemCell;
    static constexpr int kAdCell = ShopCells::kAdCell;
    static constexpr int kCellCnt = ShopCells::kCellCnt;
    static constexpr int kCoinCnt = ShopCells::kCoinCnt;

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void update(float dt) override;

    void doTouchAction_head(int index);
    void doTouchAction_page2(eng::ui::Button* button);
    void updateShowHead();
    void resetShowButton();
    void updateShowButton();

    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::ui::Text* getDiamondText() const { return m_diamondText; }
    eng::ui::ScrollView* getList() const { return m_cells.grid(); }
    eng::Node* getCell(int tag) const { return m_cells.cell(tag); }
    eng::Node* getCoinLayer() const { return m_cells.coinLayer(); }
    eng::Vec2 goldIconPos();   // head 100 in world space, less its anchor, plus its child 101's position

    int m_shownGold = -1;
    int m_shownDiamond = -1;
    int m_flyState = 0;   // 1: coins fly

private:
    eng::Node* m_head = nullptr;
    eng::ui::Text* m_goldText = nullptr;
    eng::ui::Text* m_diamondText = nullptr;
    ShopCells m_cells;
};

}  // namespace Y_Arcade
