// Writes a formatted text into a label found at build time; a missing label (logged when the
// popup was built) is skipped.
#pragma once
#include <utility>

#include "eng/ui/Text.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

template <class... A>
inline void setTextf(eng::ui::Text* text, const char* format, A... args) {
    if (text) text->setString(G_Tools::makeStr(format, args...));
}

}  // namespace Y_Arcade
