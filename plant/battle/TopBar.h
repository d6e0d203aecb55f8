// The battle's top bar: the sun and money purses (each with its gift button) and the pause button,
// sliding in from above. It shows the purses and where flying sun lands; the battle layer handles
// its buttons' taps.
#pragma once
#include <functional>

#include "eng/Types.h"

namespace eng {
class Node;
class Ref;
namespace ui {
class TextAtlas;
enum class TouchPhase;
}  // namespace ui
}  // namespace eng
class FileData;

class TopBar {
public:
    using TouchHandler = std::function<void(eng::Ref*, eng::ui::TouchPhase)>;

    void attach(FileData* fileData) { m_fileData = fileData; }
    // The scene file's bar (tag 102 of the battle's root) on a layer of w x h.
    void build(eng::Node* bar, eng::Size layer, const TouchHandler& onTouch);

    void followSun();   // the sun counter, rewritten only when the purse has changed
    void showSun();     // the sun counter rewritten now
    void showMoney();

    eng::ui::TextAtlas* getSunLabel() const { return m_sunLabel; }
    eng::Vec2 getSunTargetPos() const { return m_sunTargetPos; }   // the sun icon, in layer points

private:
    FileData* m_fileData = nullptr;
    eng::ui::TextAtlas* m_sunLabel = nullptr;
    eng::ui::TextAtlas* m_moneyLabel = nullptr;
    eng::Vec2 m_sunTargetPos{0, 0};
    int m_lastSun = -1;   // the value the sun counter last showed
};
