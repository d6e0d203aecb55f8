/*
 * Makes text nodes that derive their content size from the text, using either a font file or an
 * image of equal-sized characters. The factories check the resource, fill in the fields of one
 * kind, measure, and return an autoreleased label or null. A bad resource is logged through
 * LogOnce, so asking for it again stays quiet.
 */
#include "eng/Label.h"

#include <cmath>

#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

// Skips UTF-8 continuation bytes, which have the form 10xxxxxx, so a two-byte letter counts once.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

Label::Label() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

Label::~Label() {
    // Balances the retain in createCharMap.
    if (m_texture) m_texture->release();
}

Label* Label::createTTF(const std::string& text, const std::string& fontFile, float size) {
    if (Files::shared()->fullPath(fontFile).empty()) {
        LogOnce::line("font", fontFile, "Label: font \"%s\" not found", fontFile.c_str());
        return nullptr;
    }
    Label* l = new (std::nothrow) Label();
    if (!l || !l->init()) {
        delete l;
        return nullptr;
    }
    l->m_kind = Kind::TTF;
    l->m_font = fontFile;
    l->m_fontSize = size;
    l->m_text = text;
    l->measure();
    l->autorelease();
    return l;
}

Label* Label::createCharMap(const std::string& image, int itemW, int itemH, int firstChar) {
    Texture* tex = TextureCache::shared()->add(image, false);
    if (!tex) {
        // The cache gives the same null for both failures; the path lookup tells a missing file
        // from an unusable one.
        if (Files::shared()->fullPath(image).empty())
            LogOnce::line("char map", image, "Label: char map \"%s\" not found", image.c_str());
        else
            LogOnce::damaged("Label: char map", image, "not a PNG or JPEG header");
        return nullptr;
    }
    Label* l = new (std::nothrow) Label();
    if (!l || !l->init()) {
        delete l;
        return nullptr;
    }
    l->m_kind = Kind::CharMap;
    l->m_font = image;
    l->m_itemW = itemW;
    l->m_itemH = itemH;
    l->m_firstChar = firstChar;
    l->m_texture = tex;
    // Keeps the texture alive for the label's lifetime, whatever the cache does with it.
    tex->retain();
    l->measure();
    l->autorelease();
    return l;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    measure();
}

void Label::setOutline(const Color4B& color, int width) {
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::measure() {
    if (m_kind == Kind::TTF) {
        // Estimates half the font size per character, rounded up: 5 characters at size 15 give
        // ceil(37.5) = 38.
        const float w = std::ceil(0.5f * m_fontSize * static_cast<float>(codePoints(m_text)));
        setContentSize(Size{w, m_fontSize});
    } else {
        // Takes one cell per byte of the text: 4 bytes with items 12 wide give 48.
        setContentSize(Size{static_cast<float>(m_itemW) * static_cast<float>(m_text.size()),
                            static_cast<float>(m_itemH)});
    }
}

}  // namespace eng
