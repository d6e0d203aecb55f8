/*
 * A text widget drawn from a picture of equally sized character cells. Its size follows from the
 * cell size and the length of the string. Changing the string recomputes the size and keeps the
 * cells as they are.
 */
#include "eng/ui/TextAtlas.h"

#include "eng/TextureCache.h"

namespace eng::ui {

TextAtlas* TextAtlas::create(const std::string& s, const std::string& charMap, int itemW, int itemH,
                             const std::string& startChar) {
    auto* t = new (std::nothrow) TextAtlas();
    if (!t || !t->init()) {
        delete t;
        return nullptr;
    }
    t->setProperty(s, charMap, itemW, itemH, startChar);
    t->autorelease();
    return t;
}

void TextAtlas::setProperty(const std::string& s, const std::string& charMap, int itemW, int itemH,
                            const std::string& startChar) {
    m_string = s;
    m_charMap = charMap;
    // A map that is missing or cannot be loaded does not stop creation; it only leaves this flag
    // false. The size does not depend on it.
    m_hasCharMap = !charMap.empty() && TextureCache::shared()->add(charMap) != nullptr;
    m_itemW = itemW;
    m_itemH = itemH;
    m_startChar = startChar;
    updateSize();
}

void TextAtlas::setString(const std::string& s) {
    m_string = s;
    updateSize();
}

void TextAtlas::updateSize() {
    // Counts one cell per byte of the string: "1234" with cells of 16 by 24 gives 64 by 24. An
    // empty string has no width but keeps the cell height.
    setContentSize(Size{static_cast<float>(m_itemW) * static_cast<float>(m_string.size()), static_cast<float>(m_itemH)});
}

Widget* TextAtlas::createCloneInstance() { return TextAtlas::create(); }

void TextAtlas::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* t = dynamic_cast<const TextAtlas*>(from)) {
        m_string = t->m_string;
        m_charMap = t->m_charMap;
        // Copied along with the path, so a clone does not ask the texture cache again.
        m_hasCharMap = t->m_hasCharMap;
        m_itemW = t->m_itemW;
        m_itemH = t->m_itemH;
        m_startChar = t->m_startChar;
    }
}

}  // namespace eng::ui
