/*
 * Turns the chosen mode into one of six page types and lets that type pick the carousel, music,
 * background, skin table and skin record. initShow binds the widgets and builds the carousels
 * once; each entry reads the mode again, shows the matching carousel and refreshes the texts. From
 * then on update polls the purse, the carousel and the ad result, and the skin buttons are derived
 * afresh from whichever skin is centred. A skin bought with currency and one earned by an ad both
 * end in doGotSkin. Starting a round passes the mode and a callback that stores the centred skin
 * to G_RoundStart.
 */
#include "frontend/pages/UI_Prepare.h"

#include <algorithm>
#include <string>
#include <vector>

#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/G_RoundStart.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "framework/data/AchiData.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "framework/data/SkinData.h"
#include "frontend/pages/AchiPanel2.h"
#include "frontend/pages/PreparePage_Car.h"
#include "frontend/pages/PreparePage_Fruit.h"
#include "frontend/pages/PreparePage_Knife.h"
#include "frontend/pages/PreparePage_Pair.h"
#include "frontend/pages/PreparePage_Snake.h"
#include "frontend/pages/PreparePage_Sword.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/CountText.h"
#include "frontend/popups/Pop_Gift.h"
#include "frontend/popups/Pop_GotShow.h"
#include "frontend/popups/Pop_Shop.h"

namespace Y_Arcade {

namespace {
// Tags are unique only among the children of one parent: 200 is the gold text inside the head, the
// page holder inside the panel and the hint holder inside the info block. A lookup therefore has
// to start from the right parent.
constexpr int kHeadTag = 400;
constexpr int kFirstHeadButtonTag = 300;
constexpr int kGoldTextTag = 200;
constexpr int kDiamondTextTag = 201;
constexpr int kBgHolderTag = 100;
constexpr int kPageHolderTag = 200;
constexpr int kItemTag = 300;
constexpr int kUpgradeTag = 301;
constexpr int kInfoTag = 300;
constexpr int kTextsTag = 100;
constexpr int kHintHolderTag = 200;
constexpr int kSkinButtonsTag = 300;
constexpr int kFirstSkinButtonTag = 300;
constexpr int kPriceLabelTag = 100;
constexpr float kPageX = 512, kPageY = 288;
constexpr int kPageZ = -1;
// A value sits 30 units to the right of its caption in both layouts (395 - 365, 655 - 625, 527 -
// 497), so change the caption and value positions together.
constexpr float kCaptionX2[2] = {365, 625}, kValueX2[2] = {395, 655};   // two lines
constexpr float kCaptionX1 = 497, kValueX1 = 527;                         // one line
constexpr float kBgTile = 1024;

enum HEAD { HEAD_BACK = 0, HEAD_HIDDEN = 1, HEAD_GOLD_PACK = 2, HEAD_DIAMOND_PACK = 3 };
// Compared directly with SkinData::priceType, so these numbers have to match the ones stored in
// the skin tables.
enum PRICE_TYPE { PRICE_GOLD = 0, PRICE_AD = 1, PRICE_NONE = 2, PRICE_DIAMOND = 3 };

// The cast is unchecked: the table must be one of the skin tables and the row must exist. Callers
// first make sure that skinRecordOf gave a record, which rules out the page types whose table is
// -1.
const SkinData* skinRow(int table, int row) { return static_cast<const SkinData*>(G_GC::getShared()->get(table, row)); }

// Accepts null so that a widget which was not found can be passed on without a test at each call.
void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The order of the array has to follow PAGE_TYPE, since the type is used as the index without a
// range check.
const char* pageFile(int type) {
    static const char* const kFiles[UI_Prepare::PAGE_CNT] = {
        PreparePage_Snake::kSceneFile, PreparePage_Sword::kSceneFile, PreparePage_Fruit::kSceneFile,
        PreparePage_Knife::kSceneFile, PreparePage_Pair::kSceneFile,  PreparePage_Car::kSceneFile};
    return kFiles[type];
}

// A null result leaves that page type without a carousel; initShowPage logs it and goes on with
// the others.
PreparePage_Base* makePage(int type) {
    switch (type) {
        case UI_Prepare::PAGE_SNAKE: return PreparePage_Snake::create();
        case UI_Prepare::PAGE_SWORD: return PreparePage_Sword::create();
        case UI_Prepare::PAGE_FRUIT: return PreparePage_Fruit::create();
        case UI_Prepare::PAGE_KNIFE: return PreparePage_Knife::create();
        case UI_Prepare::PAGE_PAIR: return PreparePage_Pair::create();
        case UI_Prepare::PAGE_CAR: return PreparePage_Car::create();
        default: return nullptr;
    }
}

// The reward display's skin family of a page type (SHOW_CODE kind 1: family in bits 16-23).
unsigned skinFamilyOf(int type) {
    switch (type) {
        case UI_Prepare::PAGE_SWORD: return G_GDSkin::SKIN_SWORD;
        case UI_Prepare::PAGE_PAIR: return G_GDSkin::SKIN_PAIR;
        case UI_Prepare::PAGE_CAR: return G_GDSkin::SKIN_CAR;
        // Fruit and knife also land here, but doGotSkin asks for a family only when the page type
        // has a skin record, so for them the answer is not used.
        default: return G_GDSkin::SKIN_SNAKE;
    }
}

}  // namespace

// Unlisted modes fall back to the snake page, so the result is always a valid index into m_pages.
int UI_Prepare::pageTypeOf(int mode) {
    switch (mode) {
        case ModeData::MODE_SWORD: return PAGE_SWORD;
        case ModeData::MODE_FRUIT_LEVEL:
        case ModeData::MODE_FRUIT_TIME:
        case ModeData::MODE_FRUIT_CLIMB:
        case ModeData::MODE_FRUIT_GRID: return PAGE_FRUIT;
        case ModeData::MODE_KNIFE: return PAGE_KNIFE;
        case ModeData::MODE_PAIR:
        case ModeData::MODE_PAIR_LEVEL: return PAGE_PAIR;
        case ModeData::MODE_CAR: return PAGE_CAR;
        default: return PAGE_SNAKE;
    }
}

int UI_Prepare::trackOf(int mode) {
    // Adding the mode itself works because the snake modes start at 0 and their tracks are
    // consecutive: with the first track at 2, mode 3 plays track 5.
    if (mode >= ModeData::MODE_SNAKE && mode <= ModeData::MODE_SNAKE_BOSS2) return MUSIC_BG_SNAKE0 + mode;
    // The team mode lies outside the range above and would otherwise reach the default below,
    // which keeps the old track.
    if (mode == ModeData::MODE_SNAKE_TEAM) return MUSIC_BG_SNAKE0;
    switch (pageTypeOf(mode)) {
        case PAGE_SWORD: return MUSIC_BG_SWORD;
        case PAGE_FRUIT: return MUSIC_BG_FRUIT;
        case PAGE_KNIFE: return MUSIC_BG_KNIFE;
        case PAGE_PAIR: return MUSIC_BG_PAIR;
        case PAGE_CAR: return MUSIC_BG_CAR;
        default: return -1;   // modes 13-16 and outside 0-17
    }
}

int UI_Prepare::skinTableOf(int type) {
    switch (type) {
        case PAGE_SNAKE: return G_GC::CFG_SKIN_SNAKE;
        case PAGE_SWORD: return G_GC::CFG_SKIN_SWORD;
        case PAGE_PAIR: return G_GC::CFG_SKIN_PAIR;
        case PAGE_CAR: return G_GC::CFG_SKIN_CAR;
        default: return -1;
    }
}

// Has to name the same page types as skinTableOf: callers test only this pointer for null and then
// use the table number without checking it for -1.
G_GDSkin* UI_Prepare::skinRecordOf(int type) {
    G_GD* gd = G_GD::getShared();
    switch (type) {
        case PAGE_SNAKE: return gd->getSnake();
        case PAGE_SWORD: return gd->getSword();
        case PAGE_PAIR: return gd->getPair();
        case PAGE_CAR: return gd->getCar();
        default: return nullptr;
    }
}

// ---- building --------------------------------------------------------------------------------

bool UI_Prepare::initShow() {
    initShowHead();
    initShowPage();
    initShowButton();
    initShowInfo();
    // Starting from zero puts the first pack offer on the third entry after the page is built.
    m_enterCount = 0;
    return true;
}

void UI_Prepare::initShowHead() {
    eng::Node* head = findWidget(m_panel, {kHeadTag});
    bindButtons(head, kFirstHeadButtonTag, 4, m_headButtons, [this](int i) { doTouchAction_head(i); });
    // The button stays bound but invisible; its index would end in the default branch of
    // doTouchAction_head.
    setShown(m_headButtons[HEAD_HIDDEN], false);
    m_goldText = findAs<eng::ui::Text>(head, {kGoldTextTag});
    m_diamondText = findAs<eng::ui::Text>(head, {kDiamondTextTag});
}

void UI_Prepare::initShowPage() {
    m_bgHolder = findWidget(m_panel, {kBgHolderTag});
    eng::Node* holder = findWidget(m_panel, {kPageHolderTag});
    // All the carousels are created up front and kept, so a later change of mode only toggles
    // visibility.
    for (int type = 0; type < PAGE_CNT; ++type) {
        PreparePage_Base* page = makePage(type);
        m_pages[type] = page;
        // The slot stays null, getCurrentPage then returns null for this type, and the callers
        // treat that as having no centred skin.
        if (!page) {
            eng::log("%s: the page of %s could not be built", kSceneFile, pageFile(type));
            continue;
        }
        page->setPosition(kPageX, kPageY);
        if (holder) holder->addChild(page, kPageZ);
    }
    // Both buttons live in the same holder as the carousels, which were added with z -1 so that
    // they lie beneath them.
    m_itemButton = findAs<eng::ui::Button>(holder, {kItemTag});
    bindButton(m_itemButton, kItemTag, [this](int i) { doTouchAction_item(i); });
    m_upgradeButton = findAs<eng::ui::Button>(holder, {kUpgradeTag});
    bindButton(m_upgradeButton, kUpgradeTag, [this](int i) { doTouchAction_upgrade(i); });
}

void UI_Prepare::initShowButton() {
    // The path is followed tag by tag: 300 under the panel is the info block, and 300 inside that
    // block is the group of skin buttons.
    eng::Node* group = findWidget(m_panel, {kInfoTag, kSkinButtonsTag});
    bindButtons(group, kFirstSkinButtonTag, kSkinButtonCnt, m_skinButtons, [this](int i) { doTouchAction_btn(i); });
    m_priceTexts[0] = findAs<eng::ui::Text>(m_skinButtons[BTN_GOLD], {kPriceLabelTag});
    m_priceTexts[1] = findAs<eng::ui::Text>(m_skinButtons[BTN_DIAMOND], {kPriceLabelTag});
}

void UI_Prepare::initShowInfo() {
    eng::Node* info = findWidget(m_panel, {kInfoTag});
    eng::Node* hintHolder = findWidget(info, {kHintHolderTag});
    m_achiHint = AchiPanel2::create();
    if (m_achiHint && hintHolder) {
        const eng::Size size = hintHolder->getContentSize();
        m_achiHint->setPosition(size.width / 2, size.height / 2);
        hintHolder->addChild(m_achiHint);
    }
    eng::Node* texts = findWidget(info, {kTextsTag});
    m_modeText = findAs<eng::ui::Text>(texts, {100, 100});
    // A value's tag is its caption's tag plus one, giving the pairs 200 and 201, then 300 and 301.
    const int captionTags[2] = {200, 300};
    for (int i = 0; i < 2; ++i) {
        m_captions[i] = findAs<eng::ui::Text>(texts, {captionTags[i]});
        m_values[i] = findAs<eng::ui::Text>(texts, {captionTags[i] + 1});
    }
}

// ---- entering and leaving --------------------------------------------------------------------

void UI_Prepare::doEnterStart() {
    G_Screen::doEnterStart();
    updateShowHead();
    // Must run before updateShowButton, because it sets m_pageType and re-centres the carousel,
    // and the buttons are chosen from both.
    resetShowPage();
    updateShowButton();
    resetShowInfo();
    SMS_Charge::sms_playAds_native(true);
}

void UI_Prepare::resetShowPage() {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    m_pageType = pageTypeOf(mode);
    const int track = trackOf(mode);
    if (track >= 0) G_Music::getShared()->play_BG(track, true);
    for (int type = 0; type < PAGE_CNT; ++type) {
        if (!m_pages[type]) continue;
        m_pages[type]->setVisible(type == m_pageType);
        m_pages[type]->centreOnSaved();
    }
    showBackground();
    // The types listed here are the ones doTouchAction_item has an item pack for; keep the two in
    // step.
    setShown(m_itemButton, m_pageType == PAGE_SNAKE || m_pageType == PAGE_FRUIT || m_pageType == PAGE_PAIR);
    setShown(m_upgradeButton, m_pageType == PAGE_SNAKE);
}

void UI_Prepare::showBackground() {
    if (!m_bgHolder) return;
    // The previous entry's sprite is dropped first, otherwise backgrounds would pile up in the
    // holder.
    m_bgHolder->removeAllChildren();
    int n = 0;
    std::string file;
    const bool tiled = m_pageType == PAGE_SNAKE || m_pageType == PAGE_SWORD || m_pageType == PAGE_CAR;
    if (tiled) {
        n = G_Tools::getRandom(4u);
        file = G_Tools::makeStr("img/bg_snake_%d.png", n);
    } else if (m_pageType == PAGE_PAIR) {
        n = G_Tools::getRandom(2u);
        file = G_Tools::makeStr("img/bg_pair_%d.png", n);
    } else {
        // Fruit and knife pages share this set.
        n = G_Tools::getRandom(4u);
        file = G_Tools::makeStr("img/bg_fruit_%d.png", n);
    }
    // Stored before the sprite is created, so the chosen number stands even if the image cannot be
    // loaded.
    G_GameRun::getShared()->m_bgIdx = n;
    eng::Sprite* bg = eng::Sprite::create(file);
    if (!bg) return;
    if (tiled) {
        // The texture rectangle set below may be larger than the image. Repeat wrapping then fills
        // the rest with copies, so an image 256 wide would appear four times across 1024.
        eng::TexParams params;
        params.minF = params.magF = eng::Filter::Linear;
        params.s = params.t = eng::Wrap::Repeat;
        bg->getTexture()->setParams(params);
        bg->setTextureRect(eng::Rect{eng::Vec2{0, 0}, eng::Size{kBgTile, kBgTile}});
    }
    bg->setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    const eng::Size size = m_bgHolder->getContentSize();
    bg->setPosition(size.width / 2, size.height / 2);
    m_bgHolder->addChild(bg);
}

void UI_Prepare::resetShowInfo() {
    const int mode = G_GameRun::getShared()->m_modeIdx;
    G_GDMode* record = G_GD::getShared()->getMode();
    std::string captions[2];
    int values[2];
    for (int i = 0; i < 2; ++i) {
        captions[i] = record->getPrepareShowTitle(mode, i);
        values[i] = record->getPrepareShowValue(mode, i);
    }
    // Both captions are fetched before anything is placed, because the position of the first
    // depends on whether a second one exists.
    const bool two = !captions[1].empty();
    for (int i = 0; i < 2; ++i) {
        const bool shown = i == 0 || two;
        setShown(m_captions[i], shown);
        setShown(m_values[i], shown);
        if (!shown) continue;
        if (m_captions[i]) {
            m_captions[i]->setString(captions[i]);
            // With two lines the captions go to x 365 and 625; a single one goes to 497. The
            // position is set on every entry since the previous mode may have used the other
            // layout.
            m_captions[i]->setPositionX(two ? kCaptionX2[i] : kCaptionX1);
        }
        if (m_values[i]) {
            // A negative value means there is nothing to show and gives an empty text, while 0 is
            // printed as a real result.
            m_values[i]->setString(values[i] >= 0 ? G_Tools::makeStr("%d", values[i]) : std::string());
            // The value takes its caption's height so that the pair lines up, and keeps its own
            // height when there is no caption widget.
            m_values[i]->setPosition(two ? kValueX2[i] : kValueX1,
                                     m_captions[i] ? m_captions[i]->getPosition().y : m_values[i]->getPosition().y);
        }
    }
    if (m_modeText)
        m_modeText->setString(static_cast<const ModeData*>(G_GC::getShared()->get(G_GC::CFG_MODE, mode))->prepText);

    // The first achievement for this mode (or for every mode, "-") that is neither claimed nor done.
    G_GC* gc = G_GC::getShared();
    G_GDAchi* achi = G_GD::getShared()->getAchi();
    // The bars make the search match whole numbers: mode 1 looks for "|1|", which is not found in
    // "|11|12|", whereas a bare "1" would be.
    const std::string tag = G_Tools::makeStr("|%d|", mode);
    int hint = -1;
    // The loop ends at the first match, so the order of the achievement table decides which hint
    // wins.
    for (int i = 0; i < gc->getCnt(G_GC::CFG_ACHI) && hint < 0; ++i) {
        const std::string& modes = static_cast<const AchiData*>(gc->get(G_GC::CFG_ACHI, i))->gotoModes;
        const bool forMode = modes.find(tag) != std::string::npos || modes.find('-') != std::string::npos;
        if (forMode && !achi->isClaimed(i) && !achi->isCompleted(i)) hint = i;
    }
    // A hint that was found stays hidden while isModeOpen_all says no, and setIndex is reached
    // only with a real row number.
    const bool hintShown = hint >= 0 && SMS_Charge::isModeOpen_all();
    setShown(m_achiHint, hintShown);
    if (hintShown && m_achiHint) m_achiHint->setIndex(hint);
}

void UI_Prepare::doEnterEnd() {
    G_Screen::doEnterEnd();
    // The count is raised before the ad-offer test, so entries made while offers are off also
    // count: entries 1 and 2 return here, entry 3 goes on.
    if (++m_enterCount % kOfferPeriod != 0) return;
    if (!G_GameRun::getShared()->m_adOffer) return;
    int code = skinOfferCode();
    if (code < 0) {
        // Gold, diamond and items get one draw value each. On pages without an item pack the third
        // value is split again between gold and diamond, so with an even draw each of the two ends
        // up with one half.
        const int r = G_Tools::getRandom(3u);
        if (r == 0) {
            code = Pop_Gift::GIFT_GOLD;
        } else if (r == 1) {
            code = Pop_Gift::GIFT_DIAMOND;
        } else if (m_pageType == PAGE_SNAKE || m_pageType == PAGE_FRUIT || m_pageType == PAGE_PAIR) {
            // The offsets 0, 1 and 2 for snake, fruit and pair are the same ones
            // doTouchAction_item uses.
            code = Pop_Gift::GIFT_ITEMS + (m_pageType == PAGE_SNAKE ? 0 : m_pageType == PAGE_FRUIT ? 1 : 2);
        } else {
            code = G_Tools::getRandom(2u) == 0 ? Pop_Gift::GIFT_GOLD : Pop_Gift::GIFT_DIAMOND;
        }
    }
    showPack(code);
}

// The result is the first code of the skin's pack family plus the row number. Pair pages have
// skins but no such family here, so they return -1 like fruit and knife, and the caller draws a
// general pack.
int UI_Prepare::skinOfferCode() {
    int first = 0;
    switch (m_pageType) {
        case PAGE_SNAKE: first = Pop_Gift::GIFT_SNAKE_SKIN; break;
        case PAGE_SWORD: first = Pop_Gift::GIFT_SWORD_SKIN; break;
        case PAGE_CAR: first = Pop_Gift::GIFT_CAR; break;
        default: return -1;
    }
    const int table = skinTableOf(m_pageType);
    G_GDSkin* record = skinRecordOf(m_pageType);
    // The table and the record may differ in length, and each row below is looked up in both, so
    // the shorter one sets the limit.
    const int rows = std::min(G_GC::getShared()->getCnt(table), record->getCount());
    std::vector<int> offered;
    for (int i = 0; i < rows; ++i)
        if (skinRow(table, i)->offer >= 1 && !record->isOwned(i)) offered.push_back(i);
    if (offered.empty()) return -1;
    // The draw picks a position in the list, not a row: with rows 2, 5 and 9 on offer, drawing 1
    // gives row 5 and the code first + 5. The empty list was turned away above, so there is
    // something to draw from.
    return first + offered[static_cast<size_t>(G_Tools::getRandom(static_cast<unsigned>(offered.size())))];
}

// ---- every frame -----------------------------------------------------------------------------

void UI_Prepare::update(float dt) {
    updateShowHead();
    // The carousel moves before the buttons are chosen, so they match the skin that is centred in
    // this frame.
    if (PreparePage_Base* page = getCurrentPage()) page->update(dt);
    updateShowButton();
}

void UI_Prepare::updateShowHead() {
    // The amounts are read from the record on each call, so money paid out by a popup appears here
    // without any notification.
    G_GDBase* base = G_GD::getShared()->getBase();
    CountText::refresh(m_goldText, m_shownGold, base->getMoney(G_GDBase::MONEY_GOLD));
    CountText::refresh(m_diamondText, m_shownDiamond, base->getMoney(G_GDBase::MONEY_DIAMOND));
}

void UI_Prepare::updateShowButton() {
    G_GameRun* run = G_GameRun::getShared();
    // The ad result is polled, not delivered by a callback. Results of another buy type are left
    // untouched for whoever asked for them.
    if (run->isBuySucc_ad() && run->m_buyType == ADS_SKIN) {
        doGotSkin(run->m_buyValue);
        // Ends the purchase, so the next frame does not grant the same skin again; the value has
        // to be read before this call.
        run->setBuyOver();
    }
    PreparePage_Base* page = getCurrentPage();
    const int s = page ? page->getSkinIdx() : -1;
    G_GDSkin* record = skinRecordOf(m_pageType);
    // This default of only the start button holds when the page has no skins, when no skin is
    // centred and when the centred skin is owned.
    bool shown[kSkinButtonCnt] = {true, false, false, false, false};
    if (record && s >= 0 && !record->isOwned(s)) {
        const SkinData* row = skinRow(skinTableOf(m_pageType), s);
        const bool adOffer = run->m_adOffer;
        shown[BTN_START] = false;
        shown[BTN_GOLD] = row->priceType == PRICE_GOLD;
        // A skin priced by ad falls back to diamonds while ad offers are off, and row->price is
        // then read as a diamond amount. doBuySkin makes the same choice, so the two have to
        // change together.
        shown[BTN_DIAMOND] = row->priceType == PRICE_DIAMOND || (row->priceType == PRICE_AD && !adOffer);
        shown[BTN_AD] = row->priceType == PRICE_AD && adOffer;
        shown[BTN_NOT_FOR_SALE] = row->priceType == PRICE_NONE;
        if (shown[BTN_GOLD]) CountText::write(m_priceTexts[0], row->price);
        if (shown[BTN_DIAMOND]) CountText::write(m_priceTexts[1], row->price);
    }
    // Price types 0 to 3 leave exactly one button visible; another value in the table would hide
    // all five.
    for (int i = 0; i < kSkinButtonCnt; ++i) setShown(m_skinButtons[i], shown[i]);
}

// ---- actions ---------------------------------------------------------------------------------

void UI_Prepare::showPack(int code) {
    // Does not look at m_adOffer; whether a pack may be shown is up to the caller.
    if (Pop_Gift* gift = Pop_Gift::getShared()) gift->setIn(code, true);
}

void UI_Prepare::doTouchAction_head(int index) {
    const bool adOffer = G_GameRun::getShared()->m_adOffer;
    switch (index) {
        case HEAD_BACK:
            // The menu is looked up when setOut runs the callback, not at the moment the button is
            // pressed.
            setOut(
                [] {
                    if (UI_Menu* menu = UI_Menu::getShared()) menu->setIn(0, true);
                },
                true);
            break;
        case HEAD_GOLD_PACK:
            if (adOffer) showPack(Pop_Gift::GIFT_GOLD);
            break;
        case HEAD_DIAMOND_PACK:
            if (adOffer) showPack(Pop_Gift::GIFT_DIAMOND);
            break;
        default:
            break;
    }
}

void UI_Prepare::doTouchAction_item(int) {
    // With ad offers off there are no packs to show, so the same button opens the shop at index 1.
    if (!G_GameRun::getShared()->m_adOffer) {
        if (Pop_Shop* shop = Pop_Shop::getShared()) shop->setIn(1, true);
        return;
    }
    switch (m_pageType) {
        case PAGE_SNAKE: showPack(Pop_Gift::GIFT_ITEMS + 0); break;
        case PAGE_FRUIT: showPack(Pop_Gift::GIFT_ITEMS + 1); break;
        case PAGE_PAIR: showPack(Pop_Gift::GIFT_ITEMS + 2); break;
        default: break;
    }
}

void UI_Prepare::doTouchAction_upgrade(int) {
    if (m_pageType != PAGE_SNAKE || !m_pages[PAGE_SNAKE]) return;
    const int s = m_pages[PAGE_SNAKE]->getSkinIdx();
    // The skin number travels inside the code: skin 4 opens GIFT_UPGRADE + 4.
    if (s >= 0) showPack(Pop_Gift::GIFT_UPGRADE + s);
}

void UI_Prepare::doTouchAction_btn(int index) {
    PreparePage_Base* page = getCurrentPage();
    const int s = page ? page->getSkinIdx() : -1;
    if (index == BTN_START) {
        doStartGame();
    } else if (index > BTN_START && index < kSkinButtonCnt) {
        // The button's index does not choose the currency. doBuySkin reads the price type from the
        // table again, which also makes the not-for-sale button do nothing.
        doBuySkin(s);
    }
}

void UI_Prepare::doBuySkin(int s) {
    G_GDSkin* record = skinRecordOf(m_pageType);
    // The record test also guards the row lookup below, since page types without a record have no
    // skin table either.
    if (s < 0 || !record || record->isOwned(s)) return;
    const SkinData* row = skinRow(skinTableOf(m_pageType), s);
    G_GameRun* run = G_GameRun::getShared();
    int currency = G_GDBase::MONEY_GOLD;
    int pack = Pop_Gift::GIFT_GOLD;
    switch (row->priceType) {
        case PRICE_GOLD:
            break;
        case PRICE_AD:
            // Nothing is granted yet. The skin number is stored as the buy value and comes back as
            // m_buyValue in updateShowButton, so scrolling the carousel meanwhile does not change
            // which skin is unlocked.
            if (run->m_adOffer) {
                run->setBuyStart(ADS_KIND_REWARD, ADS_SKIN, s);   // credited when the earned answer comes
                return;
            }
            currency = G_GDBase::MONEY_DIAMOND;
            pack = Pop_Gift::GIFT_DIAMOND;
            break;
        case PRICE_DIAMOND:
            currency = G_GDBase::MONEY_DIAMOND;
            pack = Pop_Gift::GIFT_DIAMOND;
            break;
        default:
            return;   // not for sale
    }
    // Spending is a negative addMoney, so a price of 500 is passed as -500. The skin is granted
    // only when that call succeeds.
    if (G_GD::getShared()->getBase()->addMoney(currency, -row->price, true)) {
        doGotSkin(s);
    } else if (run->m_adOffer) {
        // Offers the pack of the currency that fell short. With ad offers off, a purchase that
        // cannot be paid ends without any message.
        showPack(pack);
    }
}

// Expects the skin to be paid for already; it marks ownership, shows the reward, equips the skin
// and scrolls to it.
void UI_Prepare::doGotSkin(int s) {
    if (G_GDSkin* record = skinRecordOf(m_pageType)) {
        record->doSkinGot(s);
        // The family goes above bit 16 and the skin number below it: family 2 with skin 5 packs as
        // 2 << 16 | 5 = 131077.
        if (Pop_GotShow* show = Pop_GotShow::getShared())
            show->setIn(static_cast<int>(G_ShowCode::makeCode(G_ShowCode::KIND_SKIN,
                                                              skinFamilyOf(m_pageType) << 16 | static_cast<unsigned>(s))),
                        true);
        record->setSkin(s);
        // A carousel position need not equal the skin number, hence the conversion. The move
        // matters when the granted skin is not the one centred.
        if (PreparePage_Base* page = getCurrentPage()) page->setMoveIdx(page->getIndex_skinIdx(s), false);
    }
    G_Music::getShared()->play_EF(MUSIC_EF_UI_UNLOCK, false);
}

void UI_Prepare::doStartGame() {
    PreparePage_Base* page = getCurrentPage();
    const int s = page ? page->getSkinIdx() : -1;
    G_GDSkin* record = skinRecordOf(m_pageType);
    // Both captures are by value, so the stored skin is the one centred at the press, even if the
    // carousel moves before the callback runs. Pages without skins capture a null record and store
    // nothing.
    G_RoundStart::startWithChoice(G_GameRun::getShared()->m_modeIdx, -1, [record, s] {
        if (record && s >= 0) record->setSkin(s);
    });
}

}  // namespace Y_Arcade
