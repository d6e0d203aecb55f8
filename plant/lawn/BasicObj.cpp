/*
 * Sets up what lawn objects share: the per-frame update and the building of skeleton figures that
 * start playing at once.
 */
#include "plant/lawn/BasicObj.h"

#include "eng/db/Factory.h"
#include "eng/db/Display.h"

BasicObj::~BasicObj() = default;

bool BasicObj::init() {
    if (!eng::Sprite::init()) return false;
    // Reached only when the sprite's own set-up succeeded; otherwise make() deletes the object.
    scheduleUpdate();
    return true;
}

eng::db::Display* BasicObj::buildFigure(const std::string& name, const std::string& animation, int times) {
    eng::db::Display* d = eng::db::Factory::shared()->buildDisplay(name);
    if (d) d->animation()->play(animation, times);
    return d;
}
