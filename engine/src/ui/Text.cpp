/*
 * A text widget whose size is estimated from its character count and font size, without measuring
 * the font. Changing the string or the font size recomputes it.
 */
#include "eng/ui/Text.h"

#include <cmath>

namespace eng::ui {

Text* Text::create(const std::string& s, const std::string& font, float size) {
    auto* t = new (std::nothrow) Text();
    if (!t || !t->init()) {
        delete t;
        return nullptr;
    }
    t->m_string = s;
    t->m_font = font;
    t->m_fontSize = size;
    t->updateSize();
    t->autorelease();
    return t;
}

size_t Text::codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void Text::setString(const std::string& s) {
    m_string = s;
    updateSize();
}

void Text::setFontSize(float size) {
    m_fontSize = size;
    updateSize();
}

void Text::updateSize() {
    // Allows half the font size per character, rounded up: 5 characters at size 15 give 37.5, so
    // 38.
    const float w = std::ceil(0.5f * m_fontSize * static_cast<float>(codePoints(m_string)));
    setContentSize(Size{w, m_fontSize});
}

Widget* Text::createCloneInstance() { return Text::create(); }

void Text::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* t = dynamic_cast<const Text*>(from)) {
        // The fields are set directly, so the size is not recomputed here.
        m_string = t->m_string;
        m_font = t->m_font;
        m_fontSize = t->m_fontSize;
        m_textColor = t->m_textColor;
    }
}

}  // namespace eng::ui
