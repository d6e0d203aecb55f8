/*
 * Pairs a texture with a rectangle, holding one reference for life; create() turns null away
 * because the constructor retains unchecked.
 */
#include "eng/SpriteFrame.h"

#include "eng/Texture.h"

namespace eng {

SpriteFrame::SpriteFrame(Texture* t, const Rect& r) : m_texture(t), m_rect(r) { m_texture->retain(); }
SpriteFrame::~SpriteFrame() { m_texture->release(); }

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame(texture, rect);
    f->autorelease();
    return f;
}

}  // namespace eng
