/*
 * Shows a sideways-scrolling strip of level icons and pays the rewards of levels already beaten. A
 * few page nodes are reused as a moving window: setPageOx repositions and renumbers them around
 * the offset m_pageOx, however many levels there are. Touches drag the strip and set the scroll
 * state; update then settles a released strip on a page by gliding. While the strip is idle,
 * checkRwd compares the count of paid levels with the best stage, glides to the next unpaid level
 * and pays one at a time until they meet. Choosing a level of a known mode starts the round
 * through G_RoundStart.
 */
#include "frontend/pages/UI_SelectLv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/G_ModeTable.h"
#include "framework/G_RoundStart.h"
#include "framework/SMS_Charge.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "framework/data/VirusData.h"
#include "frontend/pages/FrontScreens.h"
#include "frontend/pages/LvIconNode.h"
#include "frontend/pages/LvIconPage.h"
#include "frontend/pages/UI_Menu.h"
#include "frontend/popups/Pop_LvRwd.h"
#include "frontend/popups/Pop_LvRwd_Box.h"

namespace Y_Arcade {

namespace {
// The same number means different widgets at different depths: 200 is the strip under the panel,
// the touch panel inside the strip and the gold text inside the head.
constexpr int kHeadTag = 300;
constexpr int kFirstButtonTag = 300;
constexpr int kGoldTextTag = 200;
constexpr int kDiamondTextTag = 201;
constexpr int kStripTag = 200;
constexpr int kHolderTag = 100;
constexpr int kTouchPanelTag = 200;
// Unlike the numbers above, these two are not tags but show codes handed to the gift popup.
constexpr int kGoldPackCode = 200;
constexpr int kDiamondPackCode = 300;
// Subtracted from the strip's length to get the largest offset: six pages of 1024 give 6144 - 1024
// = 5120.
constexpr float kViewWidth = 1024.0f;
constexpr float kGlideStep = 30.0f;      // points per frame: 1500 per second
constexpr float kSettleDistance = 10.0f;
// A release counts as a flick when the finger last moved at most 9 frames earlier and that last
// move was longer than 5 points.
constexpr int kFlickFrames = 9;
constexpr float kFlickSpeed = 5.0f;

G_GDMode* modes() { return G_GD::getShared()->getMode(); }

void setNumber(eng::ui::Text* text, int v) {
    if (!text) return;
    // The longest int, -2147483648, needs 11 characters and a terminator, so 16 bytes are enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    text->setString(buf);
}

// One reader for the separate level tables, whose rows have the same two field names. The dynamic
// cast turns a null row or a row of another type into false and leaves the outputs as they were.
template <class Row>
bool readRow(int table, int lv, int& kind, int& reward) {
    auto* row = dynamic_cast<Row*>(G_GC::getShared()->get(table, lv));
    if (!row) return false;
    kind = row->rewardType;
    reward = row->reward;
    return true;
}
}  // namespace

int UI_SelectLv::modeOf(int type) { return G_ModeTable::modeOfLevelSelect(type); }

int UI_SelectLv::tableOf(int type) {
    const G_ModeTable::Row* row = G_ModeTable::row(modeOf(type));
    return row ? row->levelTable : -1;
}

// A selection without a level table still gets a page count, from kUnknownLvCnt, though
// levelReward finds no reward for it.
int UI_SelectLv::levelCount(int type) {
    const int table = tableOf(type);
    return table < 0 ? kUnknownLvCnt : G_GC::getShared()->getCnt(table);
}

bool UI_SelectLv::levelReward(int type, int lv, int& kind, int& reward) {
    // Cleared first, so a false result leaves both outputs at zero.
    kind = reward = 0;
    if (lv < 0 || lv >= levelCount(type)) return false;
    switch (type) {
        case LV_FRUIT: return readRow<FruitLvData>(G_GC::CFG_FRUIT_LV, lv, kind, reward);
        case LV_VIRUS: return readRow<VirusData>(G_GC::CFG_VIRUS_SNAKE, lv, kind, reward);
        case LV_DIFFERENCES: return readRow<DifferencesLvData>(G_GC::CFG_DIFFERENCES_LV, lv, kind, reward);
        default: return false;
    }
}

bool UI_SelectLv::initShow() {
    initShowButton();
    initShowPage();
    return true;
}

void UI_SelectLv::initShowButton() {
    eng::Node* head = findWidget(m_panel, {kHeadTag});
    bindButtons(head, kFirstButtonTag, kButtonCnt, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_goldText = findAs<eng::ui::Text>(head, {kGoldTextTag});
    m_diamondText = findAs<eng::ui::Text>(head, {kDiamondTextTag});
    // Purse amounts are compared with these, and a negative value forces the first write.
    m_shownGold = m_shownDiamond = -1;
}

void UI_SelectLv::initShowPage() {
    m_pageHolder = findWidget(m_panel, {kStripTag, kHolderTag});
    m_touchPanel = findAs<eng::ui::Widget>(m_panel, {kStripTag, kTouchPanelTag});
    if (m_touchPanel)
        m_touchPanel->setTouchListener([this](eng::Ref* s, eng::ui::TouchPhase p) { touchEvent_page(s, p); });
    if (m_pageHolder) m_pageSize = m_pageHolder->getContentSize();
    // Pages are placed by their centre, so half the page size is added to each left-edge position.
    m_pageCenter = eng::Vec2(m_pageSize.width / 2, m_pageSize.height / 2);
    for (LvIconPage*& page : m_pages) {
        page = LvIconPage::create();
        if (!page) continue;
        page->setOwner(this);
        if (m_pageHolder) m_pageHolder->addChild(page);
    }
}

void UI_SelectLv::doEnterStart() {
    G_Screen::doEnterStart();
    // Only the virus selection offers the detour through the prepare page.
    if (m_buttons[BTN_PREPARE]) m_buttons[BTN_PREPARE]->setVisible(m_showIndex == LV_VIRUS);
    updateShowButton();
    resetShowPage();
    SMS_Charge::sms_playAds_native(true);
}

void UI_SelectLv::doExitStart() { G_Screen::doExitStart(); }

void UI_SelectLv::doExitEnd() {
    G_Screen::doExitEnd();
    dropAfterExit();   // a fresh page is built the next time
}

void UI_SelectLv::update(float) {
    updateShowButton();
    updateShowPage();
}

void UI_SelectLv::updateShowButton() {
    G_GDBase* base = G_GD::getShared()->getBase();
    const int gold = base->getMoney(G_GDBase::MONEY_GOLD);
    // The text is rewritten only when the amount changed, since this runs every frame.
    if (m_shownGold < 0 || m_shownGold != gold) {
        m_shownGold = gold;
        setNumber(m_goldText, gold);
    }
    const int diamonds = base->getMoney(G_GDBase::MONEY_DIAMOND);
    if (m_shownDiamond < 0 || m_shownDiamond != diamonds) {
        m_shownDiamond = diamonds;
        setNumber(m_diamondText, diamonds);
    }
}

void UI_SelectLv::resetShowPage() {
    const int t = m_showIndex;
    const int mode = modeOf(t);
    // Set on entry because the prepare page, which can be opened from here, reads its mode from
    // m_modeIdx.
    if (mode >= 0) G_GameRun::getShared()->m_modeIdx = mode;
    for (LvIconPage* page : m_pages)
        if (page) page->setType(t);
    const int n = levelCount(t);
    // A record without a value may give a negative number, which must not reach the page
    // arithmetic below.
    const int claimed = mode >= 0 ? std::max(0, modes()->getValue(mode, G_GDMode::VALUE_LVRWD_GOT)) : 0;
    const float w = m_pageSize.width;
    // Rounds up so that a partly filled page counts: with 15 levels per page, 31 levels would give
    // (31 + 14) / 15 = 3 pages.
    m_pageCnt = (n + kLvPerPage - 1) / kLvPerPage;
    // The screen page of the first unpaid level; the last one when every level is paid.
    const int shown = std::max(0, std::min(claimed / kLvPerPage, m_pageCnt - 1));
    m_pageOx = w * shown;
    // The window begins one page to the left of the shown one, so a neighbour is ready on that
    // side, and it is held inside the strip. With three nodes and six pages, showing page 0, 3 or
    // 5 starts the window at 0, 2 or 3.
    const int first = std::max(0, std::min(shown - 1, m_pageCnt - kPageCnt));
    for (int k = 0; k < kPageCnt; ++k) {
        if (!m_pages[k]) continue;
        m_pages[k]->setIndex(first + k);
        m_pages[k]->setPosition(eng::Vec2(w * (first - shown) + k * w, 0) + m_pageCenter);
    }
    m_scrollState = SCROLL_IDLE;
    m_touchBeganOx = m_touchSpeed = 0;
    m_touchFrames = 0;
    m_touchLastPos = eng::Vec2(0, 0);
    if (m_touchPanel) m_touchPanel->setSwallowTouches(false);
    m_touchedIcon = nullptr;
    // Lets the payout check run again on this entry.
    m_rwdDone = false;
}

void UI_SelectLv::setPageOx(float x) {
    const float w = m_pageSize.width;
    const float maxOx = std::max(0.0f, static_cast<float>(static_cast<int>(w * m_pageCnt)) - kViewWidth);
    m_pageOx = std::max(0.0f, std::min(x, maxOx));
    // With pages 1024 wide, three nodes and six pages, an offset of 2500 gives left = 2 and first
    // = 1. The nodes' left edges then lie at -1476, -452 and 572, which covers the view from 0 to
    // 1024.
    const int left = w > 0 ? static_cast<int>(m_pageOx / w) : 0;
    const int first = std::max(0, std::min(left - 1, m_pageCnt - kPageCnt));
    for (int k = 0; k < kPageCnt; ++k) {
        if (!m_pages[k]) continue;
        m_pages[k]->setIndex(first + k);
        m_pages[k]->setPosition(eng::Vec2(w * first - m_pageOx + k * w, 0) + m_pageCenter);
    }
}

// A glide ends inside the scroll range, so it always arrives.
void UI_SelectLv::glideTo(float x) {
    // This limit has to equal the one in setPageOx. If it were larger, the offset would stop short
    // of the target and the glide would not end.
    const float maxOx =
        std::max(0.0f, static_cast<float>(static_cast<int>(m_pageSize.width * m_pageCnt)) - kViewWidth);
    m_pageDstOx = std::max(0.0f, std::min(x, maxOx));
    m_scrollState = SCROLL_GLIDE;
}

void UI_SelectLv::updateShowPage() {
    // Payout waits until the strip is at rest, the page is ready and the reward popup is gone, so
    // these rewards appear one after another.
    if (m_scrollState == SCROLL_IDLE && isReady() && !m_rwdDone) {
        Pop_LvRwd* pop = Pop_LvRwd::peekShared();
        if (!pop || !pop->isShowing()) checkRwd();
    }
    if (m_scrollState == SCROLL_GLIDE) {
        const float d = m_pageDstOx - m_pageOx;
        // The last step lands exactly on the target: a distance of 70 is covered in steps of 30,
        // 30 and 10.
        if (std::fabs(d) > kGlideStep) {
            setPageOx(m_pageOx + (d > 0 ? kGlideStep : -kGlideStep));
        } else {
            m_scrollState = SCROLL_IDLE;
            setPageOx(m_pageDstOx);
        }
    } else if (m_scrollState == SCROLL_RELEASED) {
        const float w = m_pageSize.width;
        // Rounds to the nearest page: at offset 1700 with width 1024, page 1 leaves 676, more than
        // half a width, so page 2 is chosen.
        int p = w > 0 ? static_cast<int>(m_pageOx / w) : 0;
        if (m_pageOx - p * w > w / 2) ++p;
        // A flick shifts the rounded page by one. Moving the finger right gives a positive speed
        // and goes to the previous page.
        if (m_touchFrames <= kFlickFrames) {
            if (m_touchSpeed > kFlickSpeed) --p;
            else if (m_touchSpeed < -kFlickSpeed) ++p;
        }
        p = std::max(0, std::min(p, m_pageCnt - 1));
        glideTo(w * p);
    } else if (m_scrollState == SCROLL_DRAG) {
        // Counts frames since the last move, which resets it to 0, so holding the finger still
        // before letting go cancels the flick.
        ++m_touchFrames;
    }
}

void UI_SelectLv::checkRwd() {
    const int t = m_showIndex;
    const int mode = modeOf(t);
    G_GDMode* record = modes();
    // The claimed value is a count and so also the zero-based index of the next level to pay.
    // Without a mode both values are 0, and the check finishes at once.
    const int best = mode >= 0 ? record->getValue(mode, G_GDMode::VALUE_STAGE_BEST) : 0;
    const int claimed = mode >= 0 ? record->getValue(mode, G_GDMode::VALUE_LVRWD_GOT) : 0;
    const float w = m_pageSize.width;
    if (claimed >= best) {
        m_rwdDone = true;
        // Once everything is paid, the strip comes to rest on the page of the best stage.
        if (std::fabs(w * (best / kLvPerPage) - m_pageOx) > kSettleDistance) glideTo(w * (best / kLvPerPage));
        return;
    }
    if (std::fabs(w * (claimed / kLvPerPage) - m_pageOx) > kSettleDistance) {
        // Returning here leaves the strip gliding; updateShowPage calls again when it is idle, and
        // the reward is paid then.
        glideTo(w * (claimed / kLvPerPage));
        // A level past the scroll range is paid from the last screen page.
        if (std::fabs(m_pageDstOx - m_pageOx) > kSettleDistance) return;
        // Undoes the glide state set by glideTo, since the strip already stands at the clamped
        // target.
        m_scrollState = SCROLL_IDLE;
    }
    const int c = claimed;
    if (t == LV_VIRUS) SMS_Charge::firebaseEvents(FIREBASE_VIRUS_REWARD, c, 0, 0, 0, 0);
    record->addValue(mode, G_GDMode::VALUE_LVRWD_GOT, 1);   // C := c + 1
    record->save();   // counted before anything is paid: a reward is never paid twice

    int kind = 0, reward = 0;
    if (!levelReward(t, c, kind, reward)) return;   // a level past the table pays nothing
    for (LvIconPage* page : m_pages) {
        if (!page) continue;
        // Level c has just become paid and c + 1 is now the next one, so both icons may look
        // different. Each page is told, whichever levels it currently holds.
        page->refreshShow(c);
        page->refreshShow(c + 1);
    }
    G_GDBase* base = G_GD::getShared()->getBase();
    switch (kind) {
        case LV_RWD_GOLD:
        case LV_RWD_GOLD_B:
            // The purse is credited before the popup is asked for, so the popup only reports the
            // reward and its absence costs nothing.
            base->addMoney(G_GDBase::MONEY_GOLD, reward, true);
            if (Pop_LvRwd* pop = Pop_LvRwd::getShared()) pop->setIn(Pop_LvRwd::makeCode(Pop_LvRwd::RWD_GOLD, reward), true);
            break;
        case LV_RWD_DIAMOND:
        case LV_RWD_DIAMOND_B:
            base->addMoney(G_GDBase::MONEY_DIAMOND, reward, true);
            if (Pop_LvRwd* pop = Pop_LvRwd::getShared())
                pop->setIn(Pop_LvRwd::makeCode(Pop_LvRwd::RWD_DIAMOND, reward), true);
            break;
        case LV_RWD_MODE:
            // For this kind the reward is an unlock code, not an amount. A code without a mode
            // unlocks nothing, yet the popup still opens.
            if (G_ModeTable::modeOfUnlockCode(reward) >= 0) record->setUnlock(G_ModeTable::modeOfUnlockCode(reward));
            if (Pop_LvRwd* pop = Pop_LvRwd::getShared()) pop->setIn(Pop_LvRwd::makeCode(Pop_LvRwd::RWD_MODE, reward), true);
            break;
        case LV_RWD_CHEST:
            // The second level (c = 1) opens box 0, the third opens box 1 and any other opens box
            // 2. Nothing is added to the purse here.
            if (Pop_LvRwd_Box* pop = Pop_LvRwd_Box::getShared()) pop->setIn(c == 1 ? 0 : c == 2 ? 1 : 2, true);
            break;
        default:
            break;   // counted as paid, nothing shown
    }
}

void UI_SelectLv::touchEvent_page(eng::Ref*, eng::ui::TouchPhase phase) {
    if (!isTouchEnable() || !m_touchPanel) return;
    switch (phase) {
        case eng::ui::TouchPhase::Began:
            // Taking the drag state stops a running glide and also holds back payouts, which need
            // the idle state.
            m_scrollState = SCROLL_DRAG;
            m_touchBeganOx = m_pageOx;
            m_touchSpeed = 0;
            m_touchFrames = 0;
            m_touchLastPos = m_touchPanel->touchBeganPos();
            m_touchedIcon = nullptr;
            break;
        case eng::ui::TouchPhase::Moved: {
            if (m_scrollState != SCROLL_DRAG) break;
            const eng::Vec2 pos = m_touchPanel->touchMovePos();
            const float dx = pos.x - m_touchPanel->touchBeganPos().x;
            // A shift of up to one point still counts as a tap. Beyond that the pressed icon is
            // released and forgotten, and the panel keeps the touch for scrolling.
            if (std::fabs(dx) > 1) {
                if (m_touchedIcon && m_touchedIcon->getButton()) m_touchedIcon->getButton()->setHighlighted(false);
                m_touchedIcon = nullptr;
                m_touchPanel->setSwallowTouches(true);
            }
            // Measured from the offset at the start of the touch, so the clamping in setPageOx
            // does not build up an error: starting at 1024, a finger 100 points to the left gives
            // 1124.
            setPageOx(m_touchBeganOx - dx);
            m_touchFrames = 0;
            m_touchSpeed = pos.x - m_touchLastPos.x;
            m_touchLastPos = pos;
            break;
        }
        // A cancelled touch is treated like a release, so the strip does not stay stuck between
        // two pages.
        case eng::ui::TouchPhase::Ended:
        case eng::ui::TouchPhase::Cancelled:
            m_touchedIcon = nullptr;
            m_touchPanel->setSwallowTouches(false);
            m_scrollState = SCROLL_RELEASED;
            break;
    }
}

void UI_SelectLv::doTouchAction_btn(int index) {
    G_GameRun* run = G_GameRun::getShared();
    switch (index) {
        case BTN_GOLD_PACK:
        case BTN_DIAMOND_PACK:
            // With ad offers off the two pack buttons do nothing.
            if (!run->m_adOffer) break;
            if (G_UINode* gift = FrontScreens::get(FrontScreens::POP_GIFT))
                gift->setIn(index == BTN_GOLD_PACK ? kGoldPackCode : kDiamondPackCode, true);
            break;
        case BTN_BACK:
            setOut(
                [] {
                    if (UI_Menu* menu = UI_Menu::getShared()) menu->setIn(UI_Menu::TAB_MODE, true);
                },
                true);
            break;
        case BTN_PREPARE:
            setOut(
                [] {
                    if (G_UINode* page = FrontScreens::get(FrontScreens::PAGE_PREPARE)) page->setIn(0, true);
                },
                true);
            break;
        default:
            break;
    }
}

void UI_SelectLv::doSelect(int level) {
    const int mode = modeOf(m_showIndex);
    // Without a mode no round is started; the level is only noted, and after the reset so that the
    // reset cannot overwrite it.
    if (mode < 0) {
        G_GameRun* run = G_GameRun::getShared();
        run->reset();
        run->m_stageIdx = level;
        return;
    }
    G_RoundStart::start(mode, level);   // logs and stops when the mode's game is not in this build
}

}  // namespace Y_Arcade
