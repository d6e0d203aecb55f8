// A text widget. Any string is accepted. There are no font metrics: the content size is
// (ceil(0.5 x font size x code points), font size), recomputed when the string or size changes.
// The font file is recorded as given.
#pragma once
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

class Text : public Widget {
public:
    static Text* create(const std::string& s = "", const std::string& font = "", float size = 20);
    const char* drawKind() const override { return "text"; }

    void setString(const std::string& s);
    const std::string& getString() const { return m_string; }
    void setTextColor(const Color4B& c) { m_textColor = c; }
    const Color4B& getTextColor() const { return m_textColor; }
    void setFontName(const std::string& font) { m_font = font; }
    const std::string& getFontName() const { return m_font; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }

    // Code points of a UTF-8 string (stray continuation bytes are not counted).
    static size_t codePoints(const std::string& s);

protected:
    Text() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    void updateSize();
    std::string m_string, m_font;
    float m_fontSize = 20;
    Color4B m_textColor;
};

}  // namespace eng::ui
