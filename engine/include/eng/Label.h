// A text label, either with a TTF font or with a character map image. There are no font
// metrics: a TTF label measures (ceil(0.5 x size x code points), size), a char-map label
// (item width x bytes, item height). Any characters are accepted. Anchor (0.5, 0.5).
// A font file or char-map image that does not resolve through the search paths gives null.
#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {

class Texture;

class Label : public Node {
public:
    enum class Kind { TTF, CharMap };

    static Label* createTTF(const std::string& text, const std::string& fontFile, float size);
    static Label* createCharMap(const std::string& image, int itemW, int itemH, int firstChar);

    Kind kind() const { return m_kind; }
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setTextColor(const Color4B& c) { m_textColor = c; }
    const Color4B& getTextColor() const { return m_textColor; }
    void setOutline(const Color4B& color, int width);
    const Color4B& outlineColor() const { return m_outlineColor; }
    int outlineWidth() const { return m_outlineWidth; }

    const std::string& fontFile() const { return m_font; }   // as given (TTF) or the image (char map)
    float fontSize() const { return m_fontSize; }
    int itemWidth() const { return m_itemW; }
    int itemHeight() const { return m_itemH; }
    int firstChar() const { return m_firstChar; }
    Texture* charMapTexture() const { return m_texture; }

    const char* drawKind() const override { return "label"; }

protected:
    Label();
    ~Label() override;

private:
    void measure();

    Kind m_kind = Kind::TTF;
    std::string m_text;
    std::string m_font;
    float m_fontSize = 0;
    int m_itemW = 0, m_itemH = 0, m_firstChar = 0;
    Texture* m_texture = nullptr;
    Color4B m_textColor;
    Color4B m_outlineColor{0, 0, 0, 0};
    int m_outlineWidth = 0;
};

}  // namespace eng
