// An image widget. create(file) takes the image's size as content size (0 x 0 when missing);
// loadTexture records the file, returns false and shows nothing when the image is missing, and
// never changes the content size.
#pragma once
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    static ImageView* create(const std::string& file = "");
    const char* drawKind() const override { return "imageView"; }

    bool loadTexture(const std::string& file);
    const std::string& textureFile() const { return m_file; }
    bool hasTexture() const { return m_hasTexture; }

protected:
    ImageView() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string m_file;
    bool m_hasTexture = false;
};

}  // namespace eng::ui
