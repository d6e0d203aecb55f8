#include "framework/G_Doors.h"

namespace Y_Arcade {

// Every door is a std::function and forEach() names each one: a door added without its name
// there fails here.
static_assert(sizeof(G_Doors) == 14 * sizeof(std::function<void()>), "G_Doors::forEach names every door");

G_Doors& G_Doors::get() {
    static G_Doors s_doors;
    return s_doors;
}

void G_Doors::clear() { get() = G_Doors{}; }

}  // namespace Y_Arcade
