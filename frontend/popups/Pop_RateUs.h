// The star rating ("ui22rateusScene.csb"), shown by getShared() and setIn(0, true): star buttons
// 300-304 set 1-5 stars (stars 200-204 shown up to the count), 305 slides out, 306 rates (disabled
// until a star is chosen): marks the rating done and saves, opens link 1 for 3 stars or more, and
// slides out. The display follows every frame until the exit has ended.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_RateUs : public PopupFrame<Pop_RateUs> {
public:
    static constexpr const char* kSceneFile = "ui22rateusScene.csb";
    static constexpr int kButtonCnt = 7;
    static constexpr int kStarCnt = 5;
    enum BUTTON { BTN_LEAVE = 5, BTN_RATE = 6 };

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doExitStart() override;
    void doExitEnd() override;
    void doTouchAction_btn(int index);

    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < kButtonCnt) ? m_buttons[i] : nullptr; }
    eng::Node* getStar(int i) const { return (i >= 0 && i < kStarCnt) ? m_starNodes[i] : nullptr; }
    int getStars() const { return m_stars; }

private:
    void refresh();

    eng::ui::Button* m_buttons[kButtonCnt] = {};
    eng::Node* m_starNodes[kStarCnt] = {};
    int m_stars = 0;
};

}  // namespace Y_Arcade
