// Fills the battle's doors with the plant game's scenes (home screen, a new battle).
#pragma once

struct PlantPages {
    static void install();
};
