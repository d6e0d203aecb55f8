/*
 * Shows a rectangle of a texture, keeping one reference to that texture and a content size equal
 * to the rectangle's. The factories return autoreleased sprites, or null when setup fails. Texture
 * changes pass through assignTexture, and rectangle changes through setTextureRect, which keeps
 * the size in step.
 */
#include "eng/Sprite.h"

#include "eng/SpriteFrame.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng {

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2{0.5f, 0.5f});
    return true;
}

Sprite* Sprite::create(const std::string& file) {
    auto* s = new (std::nothrow) Sprite();
    if (s && s->init() && s->initWithFile(file)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* s = create(file);
    // Setup has already chosen the whole texture; this narrows it.
    if (s) s->setTextureRect(rect);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect* rect) {
    if (!texture) return nullptr;
    auto* s = new (std::nothrow) Sprite();
    if (s && s->init() && s->initWithTexture(texture, rect)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWithTexture(frame->texture(), &frame->rect());
}

void Sprite::assignTexture(Texture* texture) {
    // Retain comes before release, so assigning the texture already held cannot destroy it in
    // between.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

bool Sprite::initWithTexture(Texture* texture, const Rect* rect) {
    assignTexture(texture);
    if (!texture) {
        // A null texture also empties the rectangle and reports failure, which makes the factories
        // delete the sprite.
        setTextureRect(Rect{});
        return false;
    }
    setTextureRect(rect ? *rect : Rect{Vec2{0, 0}, texture->size()});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(file.empty() ? nullptr : TextureCache::shared()->add(file), nullptr);
}

void Sprite::setTexture(const std::string& file) {
    setTexture(file.empty() ? nullptr : TextureCache::shared()->add(file));
}

void Sprite::setTexture(Texture* texture) {
    assignTexture(texture);
    // The full texture is taken only if the rectangle is empty in both directions. A 32 by 32
    // rectangle stays as it is when a 64 by 64 texture is set.
    if (texture && m_rect.size.width == 0 && m_rect.size.height == 0)
        setTextureRect(Rect{Vec2{0, 0}, texture->size()});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignTexture(frame->texture());
    setTextureRect(frame->rect());
}

}  // namespace eng
