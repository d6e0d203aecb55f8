// A number shown in a text widget ("%d"), rewritten only when it changed, so a screen can refresh
// its purse every frame without building strings it does not need.
#pragma once

namespace eng::ui {
class Text;
}

namespace Y_Arcade {

class CountText {
public:
    // Writes value into text when the text shows something else (null text: nothing).
    static void write(eng::ui::Text* text, int value);
    // The purse rule: when nothing is shown yet (shown < 0) or value differs from shown, shown :=
    // value and the text is written.
    static void refresh(eng::ui::Text* text, int& shown, int value);
};

}  // namespace Y_Arcade
