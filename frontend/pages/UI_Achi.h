// The achievements page ("ui03chengjiuScene.csb"), tab 1 of the head menu: one row (AchiPanel) per
// row of the achievement table in a vertical list, filtered by five category tabs (buttons 100-104
// under panel child 200; the show index: 0 all, 1-3 groups 1-3, 4 group 0) and ordered claimable
// first, then running, then claimed, each in id order. A row claims its gold (button 301), claims
// it doubled once a rewarded ad (id 10, value the achievement) has been earned (button 300), or
// goes to a mode where it is earned (button 303). A claim makes gold fly from the row to the head
// bar's gold icon while the touch stop is up.
//
// Widgets: the list is panel child 100 (scroll bar off), the coin layer panel child 1000; the rows'
// nodes live in a plain holder node added to the panel, their widgets in the list.
//
// Every entry shows tab 0, empties the coin layer and rebuilds the list. A claim refreshes its row;
// the order changes at the next rebuild (a tab press or an entry).
//
// Every frame: while coins fly nothing else happens until the coin layer is empty (then the touch
// stop drops); otherwise an earned doubled-claim ad (id 10) is claimed and consumed, and an earned
// mode-unlock ad (id 11, asked by a go-to of a locked mode) is consumed (its answer has unlocked the
// mode; the mode list redraws at its next entry). Earned results of other ids are left alone.
//
// Decisions of this file:
// - An achievement pays only while it is claimable: claimed ones and running ones fly no coins
//   and pay nothing, whatever the taps or the ad answers; the doubled claim is asked only for a
//   claimable row.
#pragma once
#include <vector>

#include "eng/Types.h"
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
class ScrollView;
}  // namespace eng::ui

namespace Y_Arcade {

class AchiPanel;

class UI_Achi : public G_Screen<UI_Achi> {
public:
    static constexpr const char* kSceneFile = "ui03chengjiuScene.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kTabCnt = 5;

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    void doTouchAction_btn(int index);
    void doTouchPanel(int achievement, int action);
    void doFinish(int achievement, float multiplier);
    void doGoto(int achievement);
    void refreshList();

    // The ids of the rows in the list, top first (only the shown rows).
    std::vector<int> shownOrder() const;
    eng::ui::ScrollView* getList() const { return m_list; }
    AchiPanel* getRow(int id) const;
    int getRowCnt() const { return static_cast<int>(m_rows.size()); }
    eng::ui::Button* getTab(int k) const { return (k >= 0 && k < kTabCnt) ? m_tabs[k] : nullptr; }
    eng::Node* getCoinLayer() const { return m_coinLayer; }

    eng::Size m_rowSize{0, 0};
    int m_coinsFlying = 0;

private:
    void initShowButton();
    void initShowList();
    void enableTabs();

    eng::ui::Button* m_tabs[kTabCnt] = {};
    eng::ui::ScrollView* m_list = nullptr;
    eng::Node* m_rowHolder = nullptr;
    std::vector<AchiPanel*> m_rows;
    eng::Node* m_coinLayer = nullptr;
};

}  // namespace Y_Arcade
