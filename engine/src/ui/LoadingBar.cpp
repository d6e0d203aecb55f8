/*
 * A bar widget that holds a picture and a fill percentage kept between 0 and 100. Creation
 * succeeds without the picture, which then only leaves the size unset and m_hasTexture false.
 */
#include "eng/ui/LoadingBar.h"

#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng::ui {

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    auto* b = new (std::nothrow) LoadingBar();
    if (!b || !b->init()) {
        delete b;
        return nullptr;
    }
    if (b->loadTexture(file)) {
        if (Texture* t = TextureCache::shared()->add(file)) b->setContentSize(t->size());
    }
    // Goes through the setter so that the starting value is limited as well: 130 becomes 100 and
    // -5 becomes 0.
    b->setPercent(percent);
    b->autorelease();
    return b;
}

void LoadingBar::setPercent(float percent) {
    // NaN is kept out as well: it compares false with both bounds.
    if (!(percent >= 0)) percent = 0;
    if (percent > 100) percent = 100;
    m_percent = percent;
}

bool LoadingBar::loadTexture(const std::string& file) {
    m_file = file;
    // The path is stored even when loading fails, so m_hasTexture is what tells whether there is a
    // picture.
    m_hasTexture = !file.empty() && TextureCache::shared()->add(file) != nullptr;
    return m_hasTexture;
}

Widget* LoadingBar::createCloneInstance() { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* b = dynamic_cast<const LoadingBar*>(from)) {
        m_file = b->m_file;
        m_hasTexture = b->m_hasTexture;
        m_percent = b->m_percent;
    }
}

}  // namespace eng::ui
