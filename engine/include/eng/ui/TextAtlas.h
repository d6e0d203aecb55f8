// A text drawn from a character map image: cells of itemW x itemH, the first cell being startChar.
// Any string is accepted; the content size is (itemW x bytes, itemH). The character map file is
// recorded as given (hasCharMap() tells whether it was found).
#pragma once
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create(const std::string& s = "", const std::string& charMap = "", int itemW = 0, int itemH = 0,
                             const std::string& startChar = "0");
    const char* drawKind() const override { return "textAtlas"; }

    void setProperty(const std::string& s, const std::string& charMap, int itemW, int itemH, const std::string& startChar);
    void setString(const std::string& s);
    const std::string& getString() const { return m_string; }
    const std::string& charMapFile() const { return m_charMap; }
    bool hasCharMap() const { return m_hasCharMap; }
    int itemWidth() const { return m_itemW; }
    int itemHeight() const { return m_itemH; }
    const std::string& startChar() const { return m_startChar; }

protected:
    TextAtlas() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    void updateSize();
    std::string m_string, m_charMap, m_startChar = "0";
    bool m_hasCharMap = false;
    int m_itemW = 0, m_itemH = 0;
};

}  // namespace eng::ui
