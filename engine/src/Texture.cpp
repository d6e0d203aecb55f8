/*
 * Hands out autoreleased textures; a caller that keeps one must retain it.
 */
#include "eng/Texture.h"

namespace eng {

Texture* Texture::create(const std::string& path, int pixelsWide, int pixelsHigh) {
    auto* t = new Texture(path, pixelsWide, pixelsHigh);
    t->autorelease();
    return t;
}

}  // namespace eng
