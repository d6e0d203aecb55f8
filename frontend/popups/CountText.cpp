/*
 * Puts a number into a text widget with two checks: refresh compares with the value the caller
 * remembers, and write compares the formatted string.
 */
#include "frontend/popups/CountText.h"

#include <cstdio>

#include "eng/ui/Text.h"

namespace Y_Arcade {

void CountText::write(eng::ui::Text* text, int value) {
    if (!text) return;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    if (text->getString() != buf) text->setString(buf);
}

void CountText::refresh(eng::ui::Text* text, int& shown, int value) {
    if (shown >= 0 && shown == value) return;
    shown = value;
    write(text, value);
}

}  // namespace Y_Arcade
