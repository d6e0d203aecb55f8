/*
 * Makes a touch-enabled button that takes its size from its normal picture. The pressed and
 * disabled pictures are only stored as paths here. A clone starts as an empty button and then
 * receives the paths and the zoom scale.
 */
#include "eng/ui/Button.h"

#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* b = new (std::nothrow) Button();
    if (!b || !b->init() || !b->loadTextures(normal, pressed, disabled)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
    // No normal picture is a valid state: the button is still created and its size is left alone.
    if (normal.empty()) return true;
    Texture* t = TextureCache::shared()->add(normal);
    // A picture that is named but cannot be loaded makes create() delete the button and return
    // null.
    if (!t) return false;
    setContentSize(t->size());
    return true;
}

Widget* Button::createCloneInstance() { return Button::create(); }

void Button::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* b = dynamic_cast<const Button*>(from)) {
        m_normal = b->m_normal;
        m_pressed = b->m_pressed;
        m_disabled = b->m_disabled;
        m_zoomScale = b->m_zoomScale;
    }
}

}  // namespace eng::ui
