// The VIP popup ("ui15vipScene.csb"), opened with setIn(0, true): the five VIP levels as five
// pages in the panel's scroll view 200 (containers 100-104), each drawn by a VipPageNode at every
// entry and after its claim; close button 300 (not reported). Entering hides the banner.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class ScrollView;
}  // namespace eng::ui

namespace Y_Arcade {

class VipPageNode;

class Pop_Vip : public PopupFrame<Pop_Vip> {
public:
    static constexpr const char* kSceneFile = "ui15vipScene.csb";
    static constexpr int kPageCnt = 5;

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);

    VipPageNode* getPage(int i) const { return (i >= 0 && i < kPageCnt) ? m_pages[i] : nullptr; }
    eng::ui::Button* getCloseButton() const { return m_closeButton; }
    eng::ui::ScrollView* getList() const { return m_list; }

private:
    eng::ui::Button* m_closeButton = nullptr;
    eng::ui::ScrollView* m_list = nullptr;
    VipPageNode* m_pages[kPageCnt] = {};   // children of the scroll view
};

}  // namespace Y_Arcade
