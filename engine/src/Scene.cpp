/*
 * A node that takes the window's size at init() and ignores its anchor for position.
 */
#include "eng/Scene.h"

#include "eng/Director.h"

namespace eng {

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance()->winSize());
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    return true;
}

}  // namespace eng
