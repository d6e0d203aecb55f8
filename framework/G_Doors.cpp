#include "framework/G_Doors.h"

namespace Y_Arcade {

G_Doors& G_Doors::get() {
    static G_Doors s_doors;
    return s_doors;
}

void G_Doors::clear() { get() = G_Doors{}; }

}  // namespace Y_Arcade
