// The lucky wheel ("ui06zhuanpanScene.csb"), opened by the head menu with setIn(0, true): a ring
// of 14 prize cells (wheel 200, cells 300-313 with their normal 100 and lit 101 looks) around which
// the highlight runs, slowing at the start and near the end, and stops on a cell drawn by fixed
// chances; the landed prize is credited and saved at once and shown with the reward display.
// Close 300, free spin 301 (every 300 s of the saved cooldown), ad spin 302 while cooling down
// (its child 100 shows the countdown). Entering puts the highlight on cell 0 and hides the banner.
//
// A spin is drawn once and paid once: no button acts while the wheel runs, an earned ad raises the
// touch stop at once and starts one spin 0.2 s later, and a spin never starts over a running one.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_Lucky : public PopupFrame<Pop_Lucky> {
public:
    static constexpr const char* kSceneFile = "ui06zhuanpanScene.csb";
    static constexpr int kCellCnt = 14;
    static constexpr int kAdType = 14;

    enum BUTTON { BTN_CLOSE = 0, BTN_FREE, BTN_AD, BTN_CNT };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doTouchAction_btn(int index);
    void doStartTurn(bool unused);
    void doGetReward(int cell);

    // The cell a draw r (0-99) lands on, and a cell's reward display code.
    static int cellOfDraw(int r);
    static int codeOfCell(int cell);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }
    eng::ui::Text* getCdText() const { return m_cdText; }
    eng::Node* getCellNormal(int i) const { return (i >= 0 && i < kCellCnt) ? m_cellNormal[i] : nullptr; }
    eng::Node* getCellLit(int i) const { return (i >= 0 && i < kCellCnt) ? m_cellLit[i] : nullptr; }
    int getStep() const { return m_step; }
    int getStartStep() const { return m_startStep; }
    int getTargetStep() const { return m_targetStep; }
    int getRwdCode() const { return m_rwdCode; }

private:
    void updateShowButton(float dt);
    void onAdAnswer(int result);

    eng::ui::Button* m_buttons[BTN_CNT] = {};
    eng::ui::Text* m_cdText = nullptr;
    eng::Node* m_cellNormal[kCellCnt] = {};
    eng::Node* m_cellLit[kCellCnt] = {};
    int m_step = 0;
    int m_startStep = -1;
    int m_targetStep = -1;
    float m_stepTime = 0;
    int m_rwdCode = 0;
};

}  // namespace Y_Arcade
