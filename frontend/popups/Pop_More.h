// The more-games list ("ui01tuisongScene.csb"), shown by the mode list's more-games card and the
// pause popup with setIn(0, true): up to eight promoted games in the scroll view 200 (cells 100 to
// 107, each with its button 100), a particle effect (100) restarted at every entry, and close
// button 300 (reported). A cell's button opens the link of its cell's tag (100 + n) and the list
// stays open. Entering hides the banner.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng {
class Particles;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class Pop_More : public PopupFrame<Pop_More> {
public:
    static constexpr const char* kSceneFile = "ui01tuisongScene.csb";
    static constexpr int kCellCnt = 8;

    bool initShow();
    void doEnterStart() override;
    void doTouchAction_btn(int index);
    void doTouchAction_cell(int cellTag);

    eng::Particles* getParticle() const { return m_particle; }
    eng::ui::ScrollView* getList() const { return m_list; }
    eng::ui::Button* getCellButton(int n) const { return (n >= 0 && n < kCellCnt) ? m_cellButtons[n] : nullptr; }

private:
    eng::Particles* m_particle = nullptr;
    eng::ui::ScrollView* m_list = nullptr;
    eng::ui::Button* m_cellButtons[kCellCnt] = {};
};

}  // namespace Y_Arcade
