/*
 * A widget that remembers an image path and whether its texture loaded. A missing picture does not
 * make creation fail.
 */
#include "eng/ui/ImageView.h"

#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng::ui {

ImageView* ImageView::create(const std::string& file) {
    auto* v = new (std::nothrow) ImageView();
    if (!v || !v->init()) {
        delete v;
        return nullptr;
    }
    if (v->loadTexture(file)) {
        // Only create() takes the size from the picture; a later loadTexture() leaves the size as
        // it is.
        if (Texture* t = TextureCache::shared()->add(file)) v->setContentSize(t->size());
    }
    v->autorelease();
    return v;
}

bool ImageView::loadTexture(const std::string& file) {
    m_file = file;
    // An empty path clears the flag without asking the cache.
    m_hasTexture = !file.empty() && TextureCache::shared()->add(file) != nullptr;
    return m_hasTexture;
}

Widget* ImageView::createCloneInstance() { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* from) {
    Widget::copySpecialProperties(from);
    if (auto* v = dynamic_cast<const ImageView*>(from)) {
        m_file = v->m_file;
        m_hasTexture = v->m_hasTexture;
    }
}

}  // namespace eng::ui
