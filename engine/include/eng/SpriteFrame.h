// A rectangle of a texture (which it retains).
#pragma once
#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);   // null for a null texture
    Texture* texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }

private:
    SpriteFrame(Texture* t, const Rect& r);
    ~SpriteFrame() override;
    Texture* m_texture;
    Rect m_rect;
};

}  // namespace eng
