// The announcement ("ui30gongGao.csb"), shown by the head menu on its first entry while remote
// switch 7 is on, with setIn(1, true): notice panel 100 shows for code 0, panel 101 for code 1.
// Close button 400 (reported). The update runs until the exit has ended; it has nothing to do.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace Y_Arcade {

class Pop_Notice : public PopupFrame<Pop_Notice> {
public:
    static constexpr const char* kSceneFile = "ui30gongGao.csb";
    static constexpr int kCloseTag = 400;
    static constexpr int kPanelCnt = 2;

    bool initShow();
    void doEnterStart() override;
    void doExitStart() override;
    void doExitEnd() override;
    void doTouchAction_btn(int index);

    eng::Node* getNoticePanel(int i) const { return (i >= 0 && i < kPanelCnt) ? m_panels[i] : nullptr; }

private:
    eng::Node* m_panels[kPanelCnt] = {};
};

}  // namespace Y_Arcade
