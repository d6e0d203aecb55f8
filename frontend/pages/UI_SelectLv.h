// The level selection page ("ui24selectScene1.csb"): the fruit levels (type 0, mode 5), the snake
// virus levels (type 1, mode 1) and the spot-the-differences levels (type 2, mode 13), entered
// with setIn(type, true). The levels show ten to a screen page on a strip swiped sideways; three
// recycled icon pages (LvIconPage) cover the screen page in view and its neighbours. Unlike the
// other pages it unregisters itself once its exit has ended, so the next getShared() builds a
// fresh page (no scroll position survives a visit).
//
// Progress comes from the mode record: best stage B (levels below B passed, B next, above locked)
// and rewards claimed C. While the strip is idle and no level reward popup shows, checkRwd() pays
// the reward of level C (C counted up and saved before anything is paid), one level per call:
// gold or diamonds (Pop_LvRwd), a snake mode unlocked (Pop_LvRwd), a level chest
// (Pop_LvRwd_Box). Tapping an open level starts it through the round door (G_Doors::startRound),
// the one start every level choice shares.
//
// Head buttons (panel / 300 / 300-303): gold pack, diamond pack (both only while ad offers are
// on), back to the head menu, the snake pre-game page (shown only for the virus levels).
//
// Decisions of this file:
// - Levels outside the level table: the first icon page index is never below 0, icons of levels
//   at or past the row count are hidden and read no row, checkRwd pays nothing for a level past
//   the table (the claimed count still moves on) and the scroll range is never negative.
// - A drag that moves on after the touched icon was forgotten has no highlight to clear.
// - A level start for a type without a mode resets the run, stores the stage and stops, like a
//   level whose game is not in this build (the round door logs that).
#pragma once
#include "eng/Types.h"
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
class Text;
class Widget;
}  // namespace eng::ui

namespace Y_Arcade {

class LvIconNode;
class LvIconPage;

class UI_SelectLv : public G_Screen<UI_SelectLv> {
public:
    enum LV_TYPE { LV_FRUIT = 0, LV_VIRUS = 1, LV_DIFFERENCES = 2 };
    // The reward type of a level row.
    enum LV_REWARD_TYPE {
        LV_RWD_GOLD = 0, LV_RWD_GOLD_B = 1, LV_RWD_DIAMOND = 2, LV_RWD_DIAMOND_B = 3,
        LV_RWD_MODE = 4, LV_RWD_CHEST = 5
    };
    enum BUTTON { BTN_GOLD_PACK = 0, BTN_DIAMOND_PACK = 1, BTN_BACK = 2, BTN_PREPARE = 3 };
    enum SCROLL_STATE { SCROLL_IDLE = 0, SCROLL_DRAG = 1, SCROLL_RELEASED = 2, SCROLL_GLIDE = 3 };
    static constexpr const char* kSceneFile = "ui24selectScene1.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kButtonCnt = 4;
    static constexpr int kPageCnt = 3;
    static constexpr int kLvPerPage = 10;
    static constexpr int kUnknownLvCnt = 100;   // level count of a type without a table

    // The type's mode (5, 1, 13) and level table (12, 8, 13); -1 for another type.
    static int modeOf(int type);
    static int tableOf(int type);
    // Rows of the type's level table; kUnknownLvCnt for another type.
    static int levelCount(int type);
    // The reward type and reward of level lv; false (both 0) when the level has no row.
    static bool levelReward(int type, int lv, int& kind, int& reward);

    bool initShow();
    void doEnterStart() override;
    void doExitStart() override;
    void doExitEnd() override;
    void update(float dt) override;

    void doTouchAction_btn(int index);
    void doSelect(int level);
    void checkRwd();
    void setPageOx(float x);
    void touchEvent_page(eng::Ref* sender, eng::ui::TouchPhase phase);

    // Set by a level icon whose button is touched.
    void setTouchedIcon(LvIconNode* icon) { m_touchedIcon = icon; }

    // Read access for tests.
    eng::ui::Button* getButton(int index) const {
        return (index >= 0 && index < kButtonCnt) ? m_buttons[index] : nullptr;
    }
    LvIconPage* getPage(int k) const { return (k >= 0 && k < kPageCnt) ? m_pages[k] : nullptr; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::ui::Text* getDiamondText() const { return m_diamondText; }
    eng::ui::Widget* getTouchPanel() const { return m_touchPanel; }
    int getPageCnt() const { return m_pageCnt; }
    float getPageOx() const { return m_pageOx; }
    float getPageDstOx() const { return m_pageDstOx; }
    float getPageWidth() const { return m_pageSize.width; }
    int getScrollState() const { return m_scrollState; }
    LvIconNode* getTouchedIcon() const { return m_touchedIcon; }
    bool isRwdDone() const { return m_rwdDone; }

private:
    void initShowButton();
    void initShowPage();
    void updateShowButton();
    void resetShowPage();
    void updateShowPage();
    void glideTo(float x);

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::ui::Text* m_goldText = nullptr;
    int m_shownGold = -1;
    eng::ui::Text* m_diamondText = nullptr;
    int m_shownDiamond = -1;
    eng::Node* m_pageHolder = nullptr;
    eng::ui::Widget* m_touchPanel = nullptr;
    LvIconPage* m_pages[kPageCnt] = {};
    eng::Size m_pageSize{0, 0};
    eng::Vec2 m_pageCenter{0, 0};
    int m_pageCnt = 0;
    float m_pageOx = 0;
    float m_pageDstOx = 0;
    int m_scrollState = SCROLL_IDLE;
    eng::Vec2 m_touchLastPos{0, 0};
    float m_touchBeganOx = 0;
    float m_touchSpeed = 0;
    int m_touchFrames = 0;
    LvIconNode* m_touchedIcon = nullptr;
    bool m_rwdDone = false;
};

}  // namespace Y_Arcade
