// A loading bar. setPercent clamps to [0, 100] and getPercent returns the stored float.
// create(file, percent) takes the image's size as content size (0 x 0 when missing); loadTexture
// records the file, returns false when it is missing, and never changes the content size.
#pragma once
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

class LoadingBar : public Widget {
public:
    static LoadingBar* create(const std::string& file = "", float percent = 0);
    const char* drawKind() const override { return "loadingBar"; }

    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    bool loadTexture(const std::string& file);
    const std::string& textureFile() const { return m_file; }
    bool hasTexture() const { return m_hasTexture; }

protected:
    LoadingBar() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string m_file;
    bool m_hasTexture = false;
    float m_percent = 0;
};

}  // namespace eng::ui
