// A push button: touch-enabled by default. isPressed() is the highlight while a touch holds it.
// The images (normal, pressed, disabled), the zoom scale and the bright state are cosmetic: they
// change neither the scale nor the hit area. create(normal, ...) is null when a normal image is
// named but missing; the content size is the normal image's size (0 x 0 without one).
#pragma once
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    const char* drawKind() const override { return "button"; }

    bool isPressed() const { return isHighlighted(); }
    void setZoomScale(float s) { m_zoomScale = s; }
    float getZoomScale() const { return m_zoomScale; }

    // Records the three files; false when the normal image is named but missing (then the button
    // shows no normal image). The content size follows a found normal image.
    bool loadTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    const std::string& normalFile() const { return m_normal; }
    const std::string& pressedFile() const { return m_pressed; }
    const std::string& disabledFile() const { return m_disabled; }

protected:
    Button() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string m_normal, m_pressed, m_disabled;
    float m_zoomScale = 0;
};

}  // namespace eng::ui
