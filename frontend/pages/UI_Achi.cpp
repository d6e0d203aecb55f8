/*
 * Lists achievements by tab and state, and pays their gold. Taps on a row arrive in doTouchPanel;
 * a plain claim goes straight to doFinish, while a doubled one only starts an ad request, whose
 * result update later picks up and passes to the same doFinish. m_coinsFlying links the two:
 * doFinish sets it and raises the touch stop, and update clears both once the coin layer is empty.
 * initShow has to build the tabs and rows before doEnterStart can filter and place them.
 */
#include "frontend/pages/UI_Achi.h"

#include <algorithm>
#include <string>

#include "eng/ui/Button.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Widget.h"
#include "framework/G_FlyGold.h"
#include "framework/G_Tools.h"
#include "framework/data/AchiData.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"
#include "frontend/pages/AchiPanel.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_Mode.h"

namespace Y_Arcade {

namespace {
constexpr int kTabBarTag = 200;
constexpr int kFirstTabTag = 100;
constexpr int kListTag = 100;
constexpr int kCoinLayerTag = 1000;
constexpr int kCoinStartTag = 107;
constexpr int kCoinsPlain = 10;
constexpr int kCoinsDoubled = 20;
const eng::Vec2 kGoldIcon{850, 544};   // the head bar's gold icon
// Row buttons (tag - 300).
enum ROW_ACTION { ROW_DOUBLE = 0, ROW_CLAIM = 1, ROW_CLAIM_HIDDEN = 2, ROW_GOTO = 3 };
// The group each tab shows (-1: all).
constexpr int kTabGroup[UI_Achi::kTabCnt] = {-1, 1, 2, 3, 0};

const AchiData* achiRow(int id) { return static_cast<const AchiData*>(G_GC::getShared()->get(G_GC::CFG_ACHI, id)); }
G_GDAchi* achi() { return G_GD::getShared()->getAchi(); }
bool isClaimable(int id) { return !achi()->isClaimed(id) && achi()->isCompleted(id); }

}  // namespace

bool UI_Achi::initShow() {
    initShowButton();
    initShowList();
    return true;
}

void UI_Achi::initShowButton() {
    bindButtons(findWidget(m_panel, {kTabBarTag}), kFirstTabTag, kTabCnt, m_tabs,
                [this](int i) { doTouchAction_btn(i); });
    for (eng::ui::Button* tab : m_tabs)
        if (tab) tab->setZoomScale(0);
}

void UI_Achi::initShowList() {
    m_list = findAs<eng::ui::ScrollView>(m_panel, {kListTag});
    if (m_list) m_list->setScrollBarEnabled(false);
    m_rowHolder = eng::Node::create();
    if (m_rowHolder && m_panel) {
        m_rowHolder->setPosition(eng::Vec2{0, 0});
        m_panel->addChild(m_rowHolder);
    }
    const int cnt = G_GC::getShared()->getCnt(G_GC::CFG_ACHI);
    for (int i = 0; i < cnt && m_rowHolder; ++i) {
        AchiPanel* row = AchiPanel::create();
        if (!row) continue;   // a row file that does not load: no row (logged by the row)
        row->setPosition(eng::Vec2{0, 0});
        row->setOwner(this, [this](int id, int action) { doTouchPanel(id, action); });
        row->setIndex(i);
        m_rowHolder->addChild(row);
        m_rows.push_back(row);
        if (m_list && row->getRow()) m_list->addChild(row->getRow());
    }
    // The first row's size serves as the pitch for the whole list, so rows are expected to be
    // equally high; with no rows it stays 0.
    if (!m_rows.empty() && m_rows.front()->getRow()) m_rowSize = m_rows.front()->getRow()->getContentSize();
    m_coinLayer = findWidget(m_panel, {kCoinLayerTag});
}

AchiPanel* UI_Achi::getRow(int id) const {
    // Searched by id because a row that failed to load is left out, which shifts the later
    // positions in m_rows.
    for (AchiPanel* row : m_rows)
        if (row->getIndex() == id) return row;
    return nullptr;
}

void UI_Achi::enableTabs() {
    // The shown tab is disabled, so pressing it cannot rebuild the same list, and the others are
    // enabled again.
    for (int k = 0; k < kTabCnt; ++k)
        if (m_tabs[k]) m_tabs[k]->setEnabled(k != m_showIndex);
}

void UI_Achi::doEnterStart() {
    G_Screen::doEnterStart();
    m_showIndex = 0;   // every entry shows all rows
    enableTabs();
    refreshList();
    if (m_coinLayer) m_coinLayer->removeAllChildren();
    m_coinsFlying = 0;
}

void UI_Achi::doTouchAction_btn(int index) {
    if (index < 0 || index >= kTabCnt) return;
    m_showIndex = index;
    enableTabs();
    refreshList();
}

void UI_Achi::refreshList() {
    // Tab 4 maps to group 0, so group 0 is a real filter and only a negative group means all rows.
    const int group = (m_showIndex > 0 && m_showIndex < kTabCnt) ? kTabGroup[m_showIndex] : -1;
    std::vector<AchiPanel*> noted;
    for (AchiPanel* row : m_rows) {
        const bool match = group < 0 || row->getGroup() == group;
        row->setVisible(match);
        if (!match) continue;
        row->refreshShow();
        noted.push_back(row);
    }
    const float pitch = m_rowSize.height;
    // The height is cut to whole points: three rows of 90.5 give 271, not 271.5.
    const float h = static_cast<float>(static_cast<int>(pitch * static_cast<float>(noted.size())));
    const float width = m_list ? m_list->innerContainerSize().width : 0;
    if (m_list) m_list->setInnerContainerSize(eng::Size{width, h});
    // Claimable, then running, then claimed; ids ascending within each (the rows are in id order).
    float y = h;
    // Each call continues from the y the last one left, so the order of the three calls is the
    // order on screen. The three conditions exclude each other and cover every state, so each
    // noted row is placed once. With three rows of 100 the places are 300, 200 and 100.
    auto place = [&](auto wanted) {
        for (AchiPanel* row : noted) {
            if (!wanted(row->getIndex())) continue;
            row->setPosition(eng::Vec2{width * 0.5f, y});
            y -= pitch;
        }
    };
    place([](int id) { return isClaimable(id); });
    place([](int id) { return !achi()->isClaimed(id) && !achi()->isCompleted(id); });
    place([](int id) { return achi()->isClaimed(id); });
}

std::vector<int> UI_Achi::shownOrder() const {
    std::vector<std::pair<float, int>> rows;
    // Height is negated so that an ascending sort puts the top row first: 300 becomes -300 and
    // comes before -200.
    for (AchiPanel* row : m_rows)
        if (row->isVisible()) rows.emplace_back(-row->getPositionY(), row->getIndex());
    std::stable_sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r.second);
    return ids;
}

void UI_Achi::doTouchPanel(int i, int action) {
    switch (action) {
        case ROW_DOUBLE:
            // Nothing is paid here; the achievement id travels as the request's value and comes
            // back in update as m_buyValue.
            if (isClaimable(i)) G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_CHEST, i);
            break;
        case ROW_CLAIM:
        case ROW_CLAIM_HIDDEN:
            doFinish(i, 1.0f);
            break;
        case ROW_GOTO:
            doGoto(i);
            break;
        default:
            break;
    }
}

void UI_Achi::doFinish(int i, float multiplier) {
    // Checked again here because an ad result arrives later than the tap that asked for it, and
    // the row may have been claimed in between.
    if (i < 0 || i >= G_GC::getShared()->getCnt(G_GC::CFG_ACHI) || !isClaimable(i)) return;   // paid once
    AchiPanel* row = getRow(i);
    eng::ui::Widget* w = row ? row->getRow() : nullptr;
    eng::Node* start = w ? w->getChildByTag(kCoinStartTag) : nullptr;
    if (w && w->getParent() && m_coinLayer) {
        // Subtracting the anchor offset moves from the row's anchor point to its lower left
        // corner, the origin of its children's positions. Adding the start node's position then
        // gives the coins' source; without that node they start at the corner.
        const eng::Vec2 from = w->getParent()->convertToWorldSpace(w->getPosition()) - w->getAnchorPointInPoints() +
                               (start ? start->getPosition() : eng::Vec2{0, 0});
        G_FlyGold::flyGolds_boom(m_coinLayer, from, kGoldIcon, multiplier > 1.0f ? kCoinsDoubled : kCoinsPlain);
    }
    // Set even when no coins could be launched; the next update then finds no children in the
    // layer and drops the touch stop at once.
    m_coinsFlying = 1;
    setTouchStop(true);
    achi()->doFinished(i, multiplier);
    if (row) row->refreshShow();
}

void UI_Achi::update(float) {
    if (m_coinsFlying == 1) {
        // Returning here also holds back an earned ad result until the coins have landed, so two
        // claims do not overlap.
        if (m_coinLayer && m_coinLayer->getChildrenCount() > 0) return;
        m_coinsFlying = 0;
        setTouchStop(false);
        return;
    }
    G_GameRun* run = G_GameRun::getShared();
    if (!run->isBuySucc_ad()) return;
    if (run->m_buyType == ADS_CHEST) {
        // The id is copied before setBuyOver closes the request, and the request is closed before
        // paying, so a later frame does not handle the same result again.
        const int id = run->m_buyValue;
        run->setBuyOver();
        doFinish(id, 2.0f);
    } else if (run->m_buyType == ADS_MODE_UNLOCK) {
        run->setBuyOver();   // the answer unlocked the mode; the mode list redraws at its next entry
    }
}

void UI_Achi::doGoto(int i) {
    const AchiData* row = achiRow(i);
    if (!row) return;
    // A lone "-" names no particular mode, so the menu just switches to its mode tab.
    if (row->gotoModes == "-") {
        if (UI_Menu* menu = UI_Menu::getShared()) menu->changeShowIndex(UI_Menu::TAB_MODE);
        return;
    }
    const int modes = G_GC::getShared()->getCnt(G_GC::CFG_MODE);
    for (int m = 0; m < modes; ++m) {
        // The bars on both sides keep mode 1 from matching inside "|12|". The lowest mode number
        // found wins, so "|4|2|" opens mode 2.
        if (row->gotoModes.find(G_Tools::makeStr("|%d|", m)) == std::string::npos) continue;
        if (UI_Mode* list = UI_Mode::getShared()) list->doTouchAction_mode(m);
        return;
    }
}

}  // namespace Y_Arcade
