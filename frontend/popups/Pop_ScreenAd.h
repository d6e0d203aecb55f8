// The promotion panel ("ui19tishiScene.csb"), shown by getShared() and setIn(code, true): panel
// 100 + code is shown and the other three hidden (a code outside 0-3 hides all four). Button 300
// closes it (reported); 301 opens link code + 4, then it slides out.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace Y_Arcade {

class Pop_ScreenAd : public PopupFrame<Pop_ScreenAd> {
public:
    static constexpr const char* kSceneFile = "ui19tishiScene.csb";
    static constexpr int kPanelCnt = 4;

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    eng::Node* getPromo(int i) const { return (i >= 0 && i < kPanelCnt) ? m_promos[i] : nullptr; }

private:
    eng::Node* m_promos[kPanelCnt] = {};
};

}  // namespace Y_Arcade
