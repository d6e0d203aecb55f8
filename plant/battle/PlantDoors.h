// The scenes the battle's overlays and the home lead to, filled by the plant game's pages: the home
// screen, a new battle and the upgrade screen. An empty door leaves the running scene as it is.
// antiNotice builds the app's anti-addiction notice for the home (empty or null: no notice).
#pragma once
#include <functional>

namespace eng {
class Node;
class Scene;
}  // namespace eng

struct PlantDoors {
    static std::function<eng::Scene*()> homeScene;
    static std::function<eng::Scene*()> battleScene;
    static std::function<eng::Scene*()> upgradeScene;
    static std::function<eng::Node*()> antiNotice;

    // Replaces the running scene with the door's scene under a 1 s fade; false when the door is
    // empty or builds nothing.
    static bool fadeTo(const std::function<eng::Scene*()>& door);
};
