// The pre-game page ("ui07startScene.csb"), shown before a round of every mode without a level
// selection (and of the virus mode when asked for from its level selection). The mode is
// G_GameRun::m_modeIdx, set by the caller before setIn(0, true); the show index is not used.
//
// PAGE_TYPE, from the mode: which carousel page shows, which background set and track play and
// which skin table and record the skins come from:
//   0 snake  modes 0-3, 17 (and every mode not listed below)  table 3, G_GDSnake  track mode + 2
//   1 sword  mode 4                                             table 4, G_GDSword  track 6
//   2 fruit  modes 5-8                                          no skins            track 7
//   3 knife  mode 9                                             no skins            track 8
//   4 pair   modes 10, 11                                       table 5, G_GDPair   track 9
//   5 car    mode 12                                            table 6, G_GDCar    track 10
// Modes 13-16 (and values outside 0-17) give type 0 and leave the playing track unchanged.
//
// Each entry: purse texts; the page type's carousel shown (all six re-centred on their saved
// skins); a random background ("bg_snake_<0-3>" tiled over 1024 x 1024 for types 0, 1, 5,
// "bg_fruit_<0-3>" for 2, 3, "bg_pair_<0-1>" for 4; the number goes to G_GameRun::m_bgIdx); the
// item button for types 0, 2, 4 and the upgrade button for type 0; the skin buttons; the mode's
// best-value lines, text and one achievement hint row; the native ad. Every third entry (while ad
// offers are on) ends by offering a pack: an unowned skin with an offer, else the gold, diamond or
// item pack.
//
// Every frame: purse texts, the carousel's motion, then the skin buttons: an earned skin ad (id 9,
// asked by this page or by a skin pack over it) is credited and consumed; the start button shows
// while the centred skin is owned (or the page has no skins), otherwise the gold (price type 0),
// diamond (3, or 1 with ad offers off), ad (1 with ad offers on) or not-for-sale (2) button.
//
// Start (doStartGame) goes through G_RoundStart: stage from the mode record, round reset, the
// mode's in-game page through the wiring, the carousel's skin stored, a play counted and the
// round-start event sent, then this page leaves and the in-game page enters; a mode whose in-game
// page is not in this build is logged and the page stays.
//
// Decisions of this file:
// - Mode 17 plays track 2 ("bg_snake0"), as its in-game page does; its best values (it has no
//   mode record) show empty, as does any value of -1.
// - A skin already owned is never paid for again; the upgrade button does nothing while the
//   snake carousel has no skin under its centre.
// - The snake skins offered as packs are the rows the snake record keeps (every row of the table
//   but the last).
// - A carousel page or widget that cannot be built is logged once and its steps are skipped.
#pragma once
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class AchiPanel2;
class G_GDSkin;
class PreparePage_Base;

class UI_Prepare : public G_Screen<UI_Prepare> {
public:
    static constexpr const char* kSceneFile = "ui07startScene.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kSkinButtonCnt = 5;
    static constexpr int kOfferPeriod = 3;   // every third entry may offer a pack

    enum PAGE_TYPE { PAGE_SNAKE = 0, PAGE_SWORD, PAGE_FRUIT, PAGE_KNIFE, PAGE_PAIR, PAGE_CAR, PAGE_CNT };
    enum SKIN_BUTTON { BTN_START = 0, BTN_GOLD, BTN_DIAMOND, BTN_AD, BTN_NOT_FOR_SALE };

    static int pageTypeOf(int mode);
    static int trackOf(int mode);          // -1: the playing track stays
    static int skinTableOf(int pageType);  // -1: no skins
    static G_GDSkin* skinRecordOf(int pageType);   // null: no skins

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void update(float dt) override;

    void doTouchAction_head(int index);
    void doTouchAction_item(int index);
    void doTouchAction_upgrade(int index);
    void doTouchAction_btn(int index);   // a skin button's release
    void doBuySkin(int skin);
    void doGotSkin(int skin);
    void doStartGame();

    void updateShowHead();
    void resetShowPage();
    void updateShowButton();
    void resetShowInfo();

    PreparePage_Base* getPage(int type) const { return (type >= 0 && type < PAGE_CNT) ? m_pages[type] : nullptr; }
    PreparePage_Base* getCurrentPage() const { return getPage(m_pageType); }
    eng::ui::Button* getSkinButton(int i) const { return (i >= 0 && i < kSkinButtonCnt) ? m_skinButtons[i] : nullptr; }
    eng::ui::Button* getHeadButton(int i) const { return (i >= 0 && i < 4) ? m_headButtons[i] : nullptr; }
    eng::ui::Button* getItemButton() const { return m_itemButton; }
    eng::ui::Button* getUpgradeButton() const { return m_upgradeButton; }
    eng::ui::Text* getGoldText() const { return m_goldText; }
    eng::ui::Text* getDiamondText() const { return m_diamondText; }
    eng::ui::Text* getModeText() const { return m_modeText; }
    eng::ui::Text* getCaption(int i) const { return (i >= 0 && i < 2) ? m_captions[i] : nullptr; }
    eng::ui::Text* getValue(int i) const { return (i >= 0 && i < 2) ? m_values[i] : nullptr; }
    AchiPanel2* getAchiHint() const { return m_achiHint; }
    eng::Node* getBackgroundHolder() const { return m_bgHolder; }

    int m_shownGold = -1;
    int m_shownDiamond = -1;
    int m_pageType = PAGE_SNAKE;
    int m_enterCount = 0;

private:
    void initShowHead();
    void initShowPage();
    void initShowButton();
    void initShowInfo();
    void showBackground();
    void showPack(int code);
    int skinOfferCode();   // a pack of an unowned skin with an offer; -1: none

    eng::ui::Text* m_goldText = nullptr;
    eng::ui::Text* m_diamondText = nullptr;
    eng::ui::Button* m_headButtons[4] = {};
    eng::ui::Button* m_skinButtons[kSkinButtonCnt] = {};
    eng::ui::Text* m_priceTexts[2] = {};   // labels of the gold and diamond buttons
    eng::ui::Text* m_modeText = nullptr;
    eng::ui::Text* m_captions[2] = {};
    eng::ui::Text* m_values[2] = {};
    AchiPanel2* m_achiHint = nullptr;
    eng::Node* m_bgHolder = nullptr;
    eng::ui::Button* m_itemButton = nullptr;
    eng::ui::Button* m_upgradeButton = nullptr;
    PreparePage_Base* m_pages[PAGE_CNT] = {};
};

}  // namespace Y_Arcade
