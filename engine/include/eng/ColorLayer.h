// A layer filled with one colour; the colour's alpha becomes the layer's opacity. Takes no touches.
#pragma once
#include "eng/Layer.h"

namespace eng {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);   // design size
    static ColorLayer* create(const Color4B& color, float width, float height);
    const char* drawKind() const override { return "colorLayer"; }

protected:
    ColorLayer() = default;
};

}  // namespace eng
