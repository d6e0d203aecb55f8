// Fills the battle's doors with the plant game's scenes (home screen, a new battle, the upgrade screen).
#pragma once

struct PlantPages {
    static void install();
};
