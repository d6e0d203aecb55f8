// The scenes the battle's overlays lead to, filled by the plant game's pages: the home screen and
// a new battle. An empty door leaves the running scene as it is.
#pragma once
#include <functional>

namespace eng {
class Scene;
}

struct PlantDoors {
    static std::function<eng::Scene*()> homeScene;
    static std::function<eng::Scene*()> battleScene;

    // Replaces the running scene with the door's scene under a 1 s fade; false when the door is
    // empty or builds nothing.
    static bool fadeTo(const std::function<eng::Scene*()>& door);
};
