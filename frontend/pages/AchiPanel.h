// One full row of the achievements page: icon, title, description, reward, progress bar and the
// buttons of the row. The row widget is child 100 of "ui03chengjiuNode.csb", taken out of that
// file's root and retained; the page adds it to its list, and this node's position and visibility
// move the widget with it.
//
// Buttons (children 300-304 of the row widget, zoom -0.1): 300 doubled claim by rewarded ad, 301
// claim, 302 claims like 301 but no state shows it, 303 go-to, 304 the claimed mark (disabled, it
// never acts). A release calls the owner's touch function with the row's id and tag - 300, only
// while the owner (the achievements page) is touchable; touch-down plays the click effect.
//
// refreshShow by state:
//   claimed    bar "ach_bar2", 100 %;            only 304 shown
//   claimable  bar "ach_bar1", 100 %;            300 and 301 shown (whatever the ad-offer switch)
//   running    bar "ach_bar0", progress x 100 %; only 303 shown
#pragma once
#include <functional>

#include "eng/Touch.h"
#include "frontend/pages/AchiRowNode.h"

namespace eng {
class Ref;
namespace ui {
class Button;
class LoadingBar;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class G_UINode;

class AchiPanel : public AchiRowNode {
public:
    static constexpr const char* kSceneFile = "ui03chengjiuNode.csb";
    static constexpr int kButtonCnt = 5;
    using TouchFn = std::function<void(int id, int button)>;

    ENG_CREATE(AchiPanel)
    ~AchiPanel() override;
    using eng::Node::setPosition;
    void setPosition(const eng::Vec2& pos) override;
    void setVisible(bool visible) override;
    bool init() override;

    void refreshShow() override;
    // The page the row belongs to and what a button release does there.
    void setOwner(G_UINode* owner, TouchFn onTouch);
    void touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type);

    eng::ui::Widget* getRow() const { return m_row; }
    eng::ui::LoadingBar* getBar() const { return m_bar; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < kButtonCnt) ? m_buttons[i] : nullptr; }

protected:
    AchiPanel() = default;

private:
    G_UINode* m_owner = nullptr;
    TouchFn m_onTouch;
    eng::ui::Widget* m_row = nullptr;
    eng::ui::LoadingBar* m_bar = nullptr;
    eng::ui::Button* m_buttons[kButtonCnt] = {};
};

}  // namespace Y_Arcade
