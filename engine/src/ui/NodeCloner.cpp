/*
 * Picks the way to copy a node by its exact type and leaves the other kinds to SceneMedia.
 */
#include "ui/NodeCloner.h"

#include <typeinfo>

#include "eng/Node.h"
#include "eng/Sprite.h"
#include "ui/SceneMedia.h"

namespace eng::ui {

Node* NodeCloner::copyOf(Node* source) {
    if (typeid(*source) == typeid(Node)) return Node::create();
    // typeid does not match subclasses, so a class derived from Sprite is not reduced to a plain
    // sprite.
    if (typeid(*source) == typeid(Sprite)) {
        auto* s = static_cast<Sprite*>(source);
        Sprite* copy = s->getTexture() ? Sprite::createWithTexture(s->getTexture(), &s->getTextureRect()) : Sprite::create();
        if (!copy) return nullptr;
        copy->setBlendFunc(s->getBlendFunc());
        copy->setFlippedX(s->isFlippedX());
        return copy;
    }
    return SceneMedia::copyOf(source);
}

}  // namespace eng::ui
