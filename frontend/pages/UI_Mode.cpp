/*
 * Builds one card per mode, filters and lays the cards out by category, shows their lock state and
 * sends a tap on to an unlock or into the game. initShowMode creates all cards once; afterwards
 * refreshModeList only hides, shows and moves them, and refreshModeShow fills in the visible ones.
 * The list must therefore be refreshed before the states, both on entry and on a category change.
 * A tap on an open mode either leaves the menu first, through leaveMenu, or starts something
 * directly from it.
 */
#include "frontend/pages/UI_Mode.h"

#include <cstdio>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "framework/G_Doors.h"
#include "framework/G_ModeTable.h"
#include "framework/G_Music.h"
#include "framework/G_RoundStart.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/pages/UI_SelectLv.h"

namespace Y_Arcade {

namespace {
constexpr int kTabBarTag = 100;
constexpr int kFirstTabTag = 1200;
constexpr int kListGroupTag = 200;
constexpr int kListTag = 100;
constexpr int kTemplateTag = 100;
constexpr int kIndicatorTags[2] = {340, 339};
// Panel children switched off at every entry; nothing in this file shows them again.
constexpr int kHiddenTags[2] = {20000, 201};
// Children of a card.
constexpr int kPictureTag = 200;
constexpr int kTitleTag = 300;
constexpr int kRulesTag = 301;
constexpr int kMenuTitleTag = 302;
constexpr int kValueTag = 303;
constexpr int kCardButtonTag = 400;
constexpr int kOverlayTag = 100;
constexpr int kBadgeTag = 101;
constexpr int kAdIconTag = 100;
constexpr int kGoldPriceTag = 101;
constexpr int kMarkTag = 102;

constexpr int kKindNever = 2;       // unlockKind: not unlocked from the card
constexpr int kKindBadge = 3;       // unlockKind: the alternative lock badge

// The cast is unchecked and callers use the row without a null test, so mode must be a valid row
// of the mode table.
const ModeData* modeRow(int mode) {
    return static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, mode));
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A missing child or one that is not a text is ignored, because dynamic_cast gives null for both.
void setText(eng::Node* node, const std::string& s) {
    if (auto* text = dynamic_cast<eng::ui::Text*>(node)) text->setString(s);
}

}  // namespace

bool UI_Mode::initShow() {
    initShowButton();
    initShowMode();
    return true;
}

void UI_Mode::initShowButton() {
    bindButtons(findWidget(m_panel, {kTabBarTag}), kFirstTabTag, kTabCnt, m_tabs,
                [this](int i) { doTouchAction_btn(i); });
}

// Without the list or the template it returns early with m_cards empty; refreshModeList then does
// nothing, refreshModeShow has no cards to visit and getCard returns null.
void UI_Mode::initShowMode() {
    eng::Node* group = findWidget(m_panel, {kListGroupTag});
    m_list = findAs<eng::ui::ScrollView>(group, {kListTag});
    for (int i = 0; i < 2; ++i) m_indicators[i] = findWidget(group, {kIndicatorTags[i]});
    if (!m_list) return;
    m_list->setScrollBarEnabled(false);
    m_template = findAs<eng::ui::Widget>(m_list, {kTemplateTag});
    if (!m_template) return;
    // Has to be read now: the template doubles as card 0, and refreshModeList moves it when it
    // centres the cards.
    m_cardX = m_template->getPosition().x;

    const int rows = G_GC::getShared()->getCnt(G_GC::CFG_MODE);
    G_GDMode* record = G_GD::getShared()->getMode();
    // Sized in advance with nulls, so a failed clone leaves a gap at its own index and the other
    // cards still match their modes.
    m_cards.assign(rows, nullptr);
    for (int i = 0; i < rows; ++i) {
        // Clones are taken after the template has been filled for row 0, so whatever differs
        // between modes must be set again for every card below.
        eng::ui::Widget* card = i == 0 ? m_template : m_template->clone();
        if (!card) continue;
        if (i != 0) m_list->addChild(card);
        const ModeData* row = modeRow(i);
        if (auto* picture = dynamic_cast<eng::ui::ImageView*>(card->getChildByTag(kPictureTag)))
            picture->loadTexture("img/mode/" + row->cardImage + ".png");
        setText(card->getChildByTag(kTitleTag), row->name);
        setText(card->getChildByTag(kRulesTag), row->prepText);
        setText(card->getChildByTag(kMenuTitleTag), record->getMenuShowTitle(i, 0));
        // The mode is worked out from the card's tag at the time of the tap, so the tag may be set
        // after binding. A card tagged 107 stands for mode 7.
        bindButton(dynamic_cast<eng::ui::Button*>(card->getChildByTag(kCardButtonTag)), kCardButtonTag,
                   [this, card](int) { doTouchAction_mode(card->getTag() - kCardTagBase); });
        card->setTag(kCardTagBase + i);
        card->setLocalZOrder(row->order);
        m_cards[i] = card;
    }
    // refreshModeList places cards in child order, so the children are sorted by z order here and
    // do not depend on a later sort.
    m_list->innerContainer()->sortAllChildren();
}

// Returns null outside the table, which lets refreshModeList test the tag of any child without a
// range check of its own.
eng::Node* UI_Mode::getCard(int mode) const {
    return (mode >= 0 && mode < static_cast<int>(m_cards.size())) ? m_cards[mode] : nullptr;
}

void UI_Mode::enableTabs() {
    for (int k = 0; k < kTabCnt; ++k) {
        if (m_tabs[k]) m_tabs[k]->setEnabled(k != m_showIndex);
    }
}

void UI_Mode::doEnterStart() {
    G_Screen::doEnterStart();
    enableTabs();
    // Reaches only cards that are already visible from before; the second call below covers those
    // that the new listing brings in.
    refreshModeShow();
    for (int tag : kHiddenTags) setShown(m_panel ? m_panel->getChildByTag(tag) : nullptr, false);
    setShown(m_panel ? m_panel->getChildByTag(kListGroupTag) : nullptr, true);
    refreshModeList();
    refreshModeShow();
}

// A row whose tab is 1 is listed under categories 2 and 0. The mode must be a valid row, since its
// table entry is read for any category but 0.
bool UI_Mode::isListed(int mode, int category) {
    const bool inCategory = category == 0 || category == modeRow(mode)->tab + 1;
    return inCategory && SMS_Charge::isModeOpen(mode) &&
           (mode != ModeData::MODE_MORE_GAMES || SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_MORE_GAMES));
}

// Counts the listed cards first, because the total width decides between centring and scrolling.
// With a card width of 200, a margin of 120 and a view of 720, two cards need 640 and stand at x
// 160 and 360. Five need 1240, so the list scrolls and they start at 120.
void UI_Mode::refreshModeList() {
    if (!m_list || !m_template) return;
    int n = 0;
    for (size_t i = 0; i < m_cards.size(); ++i) n += isListed(static_cast<int>(i), m_showIndex) ? 1 : 0;
    const float w = m_template->getContentSize().width;
    const eng::Size view = m_list->getContentSize();
    const float total = w * static_cast<float>(n) + 2.0f * m_cardX;
    const bool scrolls = total > view.width;
    m_list->setBounceEnabled(scrolls);
    m_list->setInnerContainerSize(scrolls ? eng::Size{total, view.height} : view);
    // Puts the list back at its start, as the scroll position of the previous category may not fit
    // the new width.
    m_list->setInnerContainerPosition(eng::Vec2{0, 0});
    for (eng::Node* indicator : m_indicators) setShown(indicator, scrolls);

    const float x0 = total < view.width ? m_cardX + (view.width - total) * 0.5f : m_cardX;
    int k = 0;
    for (eng::Node* card : m_list->getChildren()) {
        const int mode = card->getTag() - kCardTagBase;
        // The comparison with getCard comes first: it rejects children that are not cards, which
        // are then hidden, and keeps isListed from reading a row that does not exist.
        const bool listed = getCard(mode) == card && isListed(mode, m_showIndex);
        card->setVisible(listed);
        if (!listed) continue;
        card->setPosition(x0 + w * static_cast<float>(k), view.height * 0.5f);
        // Advances for listed cards only, so hidden ones leave no gap.
        ++k;
    }
}

void UI_Mode::refreshModeShow() {
    G_GDMode* record = G_GD::getShared()->getMode();
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        eng::Node* card = m_cards[i];
        // Hidden cards keep their old state, so this method has to run again whenever
        // refreshModeList makes cards visible.
        if (!card || !card->isVisible()) continue;
        const int mode = static_cast<int>(i);
        const bool locked = record->isLocked(mode);
        const int kind = modeRow(mode)->unlockKind;
        const int value = record->getMenuShowValue(mode, 0);
        // A negative value leaves the text empty, while 0 is shown as "0".
        char buf[16] = "";
        if (value >= 0) std::snprintf(buf, sizeof buf, "%d", value);
        setText(card->getChildByTag(kValueTag), buf);
        // An unlocked card shows its picture alone. A locked one of kind 3 shows picture and
        // badge, and a locked one of another kind shows the overlay without the picture.
        setShown(card->getChildByTag(kPictureTag), !locked || kind == kKindBadge);
        setShown(card->getChildByTag(kBadgeTag), locked && kind == kKindBadge);
        eng::Node* overlay = card->getChildByTag(kOverlayTag);
        const bool overlayShown = locked && kind != kKindBadge;
        setShown(overlay, overlayShown);
        if (overlay && overlayShown) {
            setShown(overlay->getChildByTag(kAdIconTag), adOffer && kind != kKindNever);
            setShown(overlay->getChildByTag(kGoldPriceTag), !adOffer && kind != kKindNever);
            setShown(overlay->getChildByTag(kMarkTag), kind == kKindNever);
        }
    }
}

// Follows the order of an entry: index, tabs, listing, then states, each step using what the one
// before it set.
void UI_Mode::doTouchAction_btn(int index) {
    if (index < 0 || index >= kTabCnt) return;
    m_showIndex = index;
    enableTabs();
    refreshModeList();
    refreshModeShow();
}

void UI_Mode::update(float dt) {
    G_GameRun* run = G_GameRun::getShared();
    // The type test leaves a reward earned for another purpose untouched for its own handler.
    // setBuyOver then closes the purchase, so the cards are refreshed once and not every frame.
    if (run->isBuySucc_ad() && run->m_buyType == ADS_MODE_UNLOCK) {
        refreshModeShow();
        run->setBuyOver();
    }
}

// Runs next once the menu has gone, or at once when there is no menu. The menu's own exit sends
// out this page and turns the banner request off.
void UI_Mode::leaveMenu(std::function<void()> next) {
    if (UI_Menu* menu = UI_Menu::getShared())
        menu->setOut(std::move(next), true);
    else
        next();
}

void UI_Mode::doTouchAction_mode(int m) {
    G_GameRun* run = G_GameRun::getShared();
    G_GD* gd = G_GD::getShared();
    // Set before the lock test, so tapping a locked card changes the current mode too.
    run->m_modeIdx = m;
    if (gd->getMode()->isLocked(m)) {
        const int kind = modeRow(m)->unlockKind;
        const int code = G_ModeTable::unlockCode(m);
        // Takes precedence over the unlock kind, the ad offer and the gold price. If the popup is
        // absent, the tap does nothing and costs nothing.
        if (code >= 0) {
            if (G_UINode* pop = FrontScreens::get(FrontScreens::POP_MODE_UNLOCK)) pop->setIn(code, true);
        } else if (kind == kKindNever) {
            // cannot be unlocked from its card
        } else if (run->m_adOffer) {
            run->setBuyStart(ADS_KIND_REWARD, ADS_MODE_UNLOCK, m);   // a refusal changes nothing
        } else if (gd->getBase()->addMoney(G_GDBase::MONEY_GOLD, -kUnlockGold, true)) {
            // Reached only when addMoney returned true for the 500 gold; otherwise the mode stays
            // locked and the cards stay as they are.
            gd->getMode()->setUnlock(m);
            refreshModeShow();
        }
        return;
    }

    // Locked modes have returned by now, so only taps on open modes are logged.
    SMS_Charge::firebaseEvents(FIREBASE_UI, 0, m, 0, 0, 0);
    switch (m) {
        case ModeData::MODE_SNAKE_VIRUS:
            if (gd->getMode()->getValue(m, G_GDMode::VALUE_STAGE_BEST) >= 1) {
                leaveMenu([] {
                    if (UI_SelectLv* page = UI_SelectLv::getShared()) page->setIn(UI_SelectLv::LV_VIRUS, true);
                });
            } else {
                G_RoundStart::startFrom(UI_Menu::getShared(), m, 0);   // the first level, as the level selection starts it
            }
            break;
        case ModeData::MODE_FRUIT_LEVEL:
            leaveMenu([] {
                if (UI_SelectLv* page = UI_SelectLv::getShared()) page->setIn(UI_SelectLv::LV_FRUIT, true);
            });
            break;
        case ModeData::MODE_DIFFERENCES:
            leaveMenu([] {
                if (UI_SelectLv* page = UI_SelectLv::getShared()) page->setIn(UI_SelectLv::LV_DIFFERENCES, true);
            });
            break;
        case ModeData::MODE_PLANT: {
            run->m_stageIdx = gd->getMode()->getValue(m, G_GDMode::VALUE_STAGE_LAST);
            run->reset();
            // The menu does not leave on this path, so its exit does not switch off the banner;
            // that and stopping the music are done by hand before the new scene covers it.
            run->setBannerShow(0);
            G_Music::getShared()->stop_BG(false);
            if (eng::Scene* home = FrontScreens::makePlantHome()) eng::Director::instance()->pushScene(home);
            break;
        }
        case ModeData::MODE_MORE_GAMES:
            if (G_UINode* pop = FrontScreens::get(FrontScreens::POP_MORE)) pop->setIn(0, true);
            break;
        default:
            // The page is fetched before the menu is told to leave, so an absent page does not
            // empty the screen; the round door is then tried with the menu still in place.
            if (G_UINode* prepare = FrontScreens::get(FrontScreens::PAGE_PREPARE)) {
                leaveMenu([prepare] { prepare->setIn(0, true); });
            } else if (G_Doors::get().startRound) {
                G_Doors::get().startRound(m, -1);
            } else {
                eng::log("mode %d: no road to its round in this build", m);
            }
            break;
    }
}

}  // namespace Y_Arcade
