/*
 * Splits the show index into a page and a sub number, fills the panel that page needs, and turns
 * button releases into ad requests or a gold purchase. resetShowButton redraws from m_showIndex at
 * entry, after a gold upgrade and after an earned level ad. Asking and reacting are separate:
 * askAd starts a request, and updateShowButton polls G_GameRun each frame for an earned result.
 * m_flyState links the poll, the entry hooks and the redraw, and keeps the popup open while coins
 * are in the air.
 */
#include "frontend/popups/Pop_Gift.h"

#include <string>

#include "eng/Sprite.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_FlyGold.h"
#include "framework/G_Tools.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/SkinData.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstPanelTag = 100;
constexpr int kCoinLayerTag = 1000;
enum PANEL { PANEL_ITEMS = 0, PANEL_MONEY = 1, PANEL_FIGURE = 2, PANEL_UPGRADE = 4 };
enum BUTTON { BTN_MAIN = 0, BTN_CLOSE = 1, BTN_GOLD = 2 };
const eng::Vec2 kPurse{850, 544};   // the head bar's gold icon, where the coins land

// Reward display codes of the earned packs.
constexpr int kShowDiamonds = 0x200000A;
// Indexed by ad type minus ADS_ITEMS_SNAKE. Pop_GotShow reads one byte per slot from the low end:
// in 0x211101 the bytes 01, 11 and 21 mean one each of icons 0, 1 and 2, the same three that
// showItems draws for sub 0.
constexpr int kShowItems[3] = {0x211101, 0x514131, 0x817161};

void setText(eng::Node* node, const std::string& s) {
    if (auto* text = dynamic_cast<eng::ui::Text*>(node)) text->setString(s);
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

eng::Node* childOf(eng::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

int offerOf(int table, int row) { return static_cast<const SkinData*>(G_GC::getShared()->get(table, row))->offer; }

// Picture files count from 1 and rows from 0: row 17 loads skin_show_18.png.
eng::Node* snakePicture(int row, float scale) {
    eng::Sprite* sprite = eng::Sprite::create(G_Tools::makeStr("img/snake/skin_show_%d.png", row + 1));
    if (sprite) {
        sprite->setPosition(0, 0);
        sprite->setScale(scale);
    }
    return sprite;
}

G_AniPlayer* figure(const std::string& name, float scale) {
    G_AniPlayer* player = G_AniPlayer::create(name, G_AniPlayer::ANI_ARMATURE);
    if (player) {
        player->setPosition(0, 0);
        player->setScale(scale);
    }
    return player;
}

// Replaces the children of holder with node (null: the holder stays empty).
void replaceChildren(eng::Node* holder, eng::Node* node) {
    if (!holder) return;
    holder->removeAllChildren();
    if (node) holder->addChild(node);
}

}  // namespace

bool Pop_Gift::initShow() {
    for (int i = 0; i < kPanelCnt; ++i) {
        m_pagePanels[i] = findWidget(m_panel, {kFirstPanelTag + i});
        for (int b = 0; b < kButtonCnt; ++b) {
            m_buttons[i][b] = dynamic_cast<eng::ui::Button*>(childOf(m_pagePanels[i], kFirstButtonTag + b));
            bindButton(m_buttons[i][b], kFirstButtonTag, [this](int index) { doTouchAction_btn(index); });
        }
    }
    m_coinLayer = findWidget(m_panel, {kCoinLayerTag});
    return true;
}

eng::ui::Button* Pop_Gift::getButton(int panel, int i) const {
    return (panel >= 0 && panel < kPanelCnt && i >= 0 && i < kButtonCnt) ? m_buttons[panel][i] : nullptr;
}

void Pop_Gift::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowButton();
}

void Pop_Gift::doEnterEnd() {
    G_Screen::doEnterEnd();
    if (m_flyState == 1) setTouchStop(true);   // closing stays impossible while coins fly
}

void Pop_Gift::update(float) { updateShowButton(); }

void Pop_Gift::resetShowButton() {
    // Code 405 gives page 4, sub 5; code 2 gives page 0, sub 2.
    m_page = m_showIndex / 100;
    m_sub = m_showIndex % 100;
    // The show helpers turn on their own panel but hide no other, so the panel of an earlier entry
    // has to go first.
    for (eng::Node* panel : m_pagePanels) setShown(panel, false);
    switch (m_page) {
        case PAGE_ITEMS:
            showItems();
            break;
        case PAGE_GOLD:
        case PAGE_DIAMOND:
            showMoney(m_page == PAGE_DIAMOND);
            break;
        case PAGE_SNAKE_SKIN:
            showFigure(PANEL_FIGURE, 200, snakePicture(m_sub, 0.7f), G_GC::CFG_SKIN_SNAKE);
            break;
        case PAGE_SWORD_SKIN: {
            G_AniPlayer* hero = figure(G_Tools::makeStr("%s%02d", "fight_hero", m_sub + 1), 0.7f);
            if (hero) hero->setAction(0, true);
            showFigure(PANEL_FIGURE, 200, hero, G_GC::CFG_SKIN_SWORD);
            break;
        }
        case PAGE_UPGRADE:
            showUpgrade();
            break;
        case PAGE_CAR: {
            G_AniPlayer* car = figure("car", 2.0f);
            if (car) car->setAction(car->getActionIndex("stand" + std::to_string(m_sub)), true);
            showFigure(PANEL_FIGURE, 200, car, G_GC::CFG_SKIN_CAR);
            break;
        }
        default:
            break;
    }
    // Leftover coins and a state of 1 from an earlier flight must both go: with the state still 1
    // and the layer empty, the next updateShowButton would close the popup that has just opened.
    if (m_coinLayer) m_coinLayer->removeAllChildren();
    m_flyState = 0;
}

void Pop_Gift::showItems() {
    eng::Node* panel = m_pagePanels[PANEL_ITEMS];
    setShown(panel, true);
    for (int k = 0; k < 3; ++k) {
        auto* icon = dynamic_cast<eng::arm::Armature*>(childOf(panel, 200 + k));
        // A sub owns three consecutive icons: sub 2 gives 6, 7 and 8, that is "24icon07" to
        // "26icon09".
        const char* name = Pop_GotShow::iconName(3 * m_sub + k);
        if (icon && name) icon->animation()->play(name, -1, 1);
    }
}

// Sub 0 is the one pack these two pages have. Another sub shows the panel with both groups hidden,
// and doTouchAction_btn asks no ad for it.
void Pop_Gift::showMoney(bool diamonds) {
    eng::Node* panel = m_pagePanels[PANEL_MONEY];
    setShown(panel, true);
    eng::Node* gold = childOf(panel, 200);
    eng::Node* diamond = childOf(panel, 202);
    setShown(childOf(panel, 201), false);
    if (diamonds) {
        setText(childOf(diamond, 200), "x 10");
        setShown(gold, false);
        setShown(diamond, m_sub == 0);
    } else {
        setShown(gold, m_sub == 0);
        setShown(diamond, false);
    }
}

// The caller builds the figure and names the table whose row m_sub holds the offer number. A null
// node still clears the holder, so no figure of an earlier entry stands beside the new offer.
void Pop_Gift::showFigure(int panelIndex, int holderTag, eng::Node* node, int skinTable) {
    eng::Node* panel = m_pagePanels[panelIndex];
    setShown(panel, true);
    replaceChildren(childOf(panel, holderTag), node);
    setText(childOf(panel, 201), G_Tools::makeStr("x %d", offerOf(skinTable, m_sub)));
}

void Pop_Gift::showUpgrade() {
    eng::Node* panel = m_pagePanels[PANEL_UPGRADE];
    setShown(panel, true);
    replaceChildren(childOf(panel, 400), snakePicture(m_sub, 0.6f));
    const int level = G_GD::getShared()->getSnake()->m_level;
    // At level 9 the page shows 90% now and level 10 with 100% next; at level 10 the next group is
    // hidden and child 404 appears instead.
    const bool below = level < kMaxLevel;
    setText(childOf(panel, 401), G_Tools::makeStr("%d", level));
    eng::Node* now = childOf(panel, 402);
    setText(childOf(now, 100), G_Tools::makeStr("%d", level));
    setText(childOf(now, 101), G_Tools::makeStr("%d%%", level * 10));
    eng::Node* next = childOf(panel, 403);
    setShown(next, below);
    if (below) {
        setText(childOf(next, 100), G_Tools::makeStr("%d", level + 1));
        setText(childOf(next, 101), G_Tools::makeStr("%d%%", (level + 1) * 10));
    }
    setShown(childOf(panel, 404), level > kMaxLevel - 1);
    // Below the top level exactly one of the two buttons shows, picked by m_adOffer as it stands
    // at this redraw; at the top level both are hidden.
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    setShown(m_buttons[PANEL_UPGRADE][BTN_MAIN], below && adOffer);
    setShown(m_buttons[PANEL_UPGRADE][BTN_GOLD], below && !adOffer);
}

void Pop_Gift::askAd(int type, int value) { G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, type, value); }

void Pop_Gift::doTouchAction_btn(int index) {
    switch (index) {
        case BTN_CLOSE:
            closeByButton();
            break;
        case BTN_MAIN:
            if (m_page == PAGE_ITEMS && m_sub >= 0 && m_sub <= 2) {
                askAd(ADS_ITEMS_SNAKE + m_sub, 0);
            } else if (m_page == PAGE_GOLD && m_sub == 0) {
                askAd(ADS_GOLD, 0);
            } else if (m_page == PAGE_DIAMOND && m_sub == 0) {
                askAd(ADS_DIAMOND, 0);
            } else if (m_page == PAGE_UPGRADE) {
                askAd(ADS_SNAKE_LV, 0);
            } else if (m_page == PAGE_SNAKE_SKIN || m_page == PAGE_SWORD_SKIN || m_page == PAGE_CAR) {
                askAd(ADS_SKIN, m_sub);   // the pre-game page credits the skin
                setOut(true);
            }
            break;
        case BTN_GOLD:
            // The page test comes first, so gold is spent on the upgrade page alone, and a refused
            // payment stops the condition before addLv.
            if (m_page == PAGE_UPGRADE &&
                G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, -kUpgradeGold, true)) {
                G_GD::getShared()->getSnake()->addLv(1);
                resetShowButton();
            }
            break;
        default:
            break;
    }
}

eng::Vec2 Pop_Gift::goldIconPos() {
    eng::Node* group = childOf(m_pagePanels[PANEL_MONEY], 200);
    eng::Node* icon = childOf(group, 100);
    if (!group || !icon || !group->getParent()) return eng::Vec2{0, 0};
    // The parent converts the group's position to world space; taking off the anchor gives the
    // group's lower left corner, from which the icon is placed. Group at (400, 300), anchor (50,
    // 40) and icon (30, 20) give (380, 280).
    return group->getParent()->convertToWorldSpace(group->getPosition()) - group->getAnchorPointInPoints() +
           icon->getPosition();
}

void Pop_Gift::updateShowButton() {
    // While coins fly the poll returns here, so a newly earned result stays unconsumed. The flight
    // is over when the coin layer has no children left; without a layer it is over on the next
    // frame.
    if (m_flyState == 1) {
        if (!m_coinLayer || m_coinLayer->getChildrenCount() == 0) setOut(true);
        return;
    }
    G_GameRun* run = G_GameRun::getShared();
    if (!run->isBuySucc_ad()) return;
    switch (run->m_buyType) {
        case ADS_GOLD:
            G_FlyGold::flyGolds_boom(m_coinLayer, goldIconPos(), kPurse, kCoinCnt);
            // Set together with the flight: later frames then wait for the coins, and doEnterEnd
            // reads it to put the touch stop up again when the flight began during the entry.
            m_flyState = 1;
            setTouchStop(true);
            run->setBuyOver();
            break;
        case ADS_DIAMOND:
        case ADS_ITEMS_SNAKE:
        case ADS_ITEMS_FRUIT:
        case ADS_ITEMS_PAIR:
            // m_buyType picks the code, so it is read before setBuyOver; ADS_ITEMS_FRUIT gives
            // kShowItems[1]. The result is consumed even when there is no display to show it.
            if (Pop_GotShow* show = Pop_GotShow::getShared())
                show->setIn(run->m_buyType == ADS_DIAMOND ? kShowDiamonds : kShowItems[run->m_buyType - ADS_ITEMS_SNAKE],
                            true);
            setOut(true);
            run->setBuyOver();
            break;
        case ADS_SNAKE_LV:
            resetShowButton();
            run->setBuyOver();
            break;
        default:
            break;   // left for the screen that asked for it
    }
}

}  // namespace Y_Arcade
