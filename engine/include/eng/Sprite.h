// A textured node. Anchor (0.5, 0.5); the content size is the texture rectangle's size.
// - create(): no texture, size 0. create(file): null without a texture; the rect is the whole
//   texture. initWithFile on a live sprite swaps texture and rect and keeps position, scale, z,
//   tag and visibility; a missing file gives false, no texture and size 0.
// - setTexture: a zero rect becomes the full texture, another rect stays; a missing file leaves
//   no texture. setTextureRect keeps the rect as given (beyond the texture, zero or negative).
#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {

class Texture;
class SpriteFrame;

class Sprite : public Node {
public:
    ENG_CREATE(Sprite)
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture, const Rect* rect = nullptr);
    static Sprite* createWithFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture, const Rect* rect = nullptr);

    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    void setSpriteFrame(SpriteFrame* frame);

    void setBlendFunc(const BlendFunc& b) { m_blend = b; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    void setFlippedX(bool f) { m_flippedX = f; }
    bool isFlippedX() const { return m_flippedX; }

    const char* drawKind() const override { return "sprite"; }

protected:
    Sprite() = default;
    ~Sprite() override;

private:
    void assignTexture(Texture* texture);
    Texture* m_texture = nullptr;
    Rect m_rect;
    BlendFunc m_blend;
    bool m_flippedX = false;
};

}  // namespace eng
