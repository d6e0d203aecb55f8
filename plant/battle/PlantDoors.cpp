/*
 * Turns a door function into a scene change, building the next scene before the running one is
 * replaced, so a failed door changes nothing.
 */
#include "plant/battle/PlantDoors.h"

#include "eng/Director.h"
#include "eng/FadeTransition.h"
#include "eng/Scene.h"

std::function<eng::Scene*()> PlantDoors::homeScene;
std::function<eng::Scene*()> PlantDoors::battleScene;

bool PlantDoors::fadeTo(const std::function<eng::Scene*()>& door) {
    if (!door) return false;
    eng::Scene* next = door();
    if (!next) return false;
    eng::Director::instance()->replaceScene(eng::FadeTransition::create(1, next));
    return true;
}
