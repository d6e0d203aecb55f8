/*
 * Builds a layer of one colour, sized to the director's window unless a size is given. The alpha
 * becomes the node's opacity, apart from its colour; a failed allocation or init() gives null.
 */
#include "eng/ColorLayer.h"

#include "eng/Director.h"

namespace eng {

ColorLayer* ColorLayer::create(const Color4B& color) {
    const Size s = Director::instance()->winSize();
    return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* l = new (std::nothrow) ColorLayer();
    if (!l || !l->init()) {
        delete l;
        return nullptr;
    }
    l->setContentSize(Size{width, height});
    l->setColor(Color3B{color.r, color.g, color.b});
    l->setOpacity(color.a);
    l->autorelease();
    return l;
}

}  // namespace eng
