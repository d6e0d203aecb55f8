/*
 * Gives the armature carousel a separate figure for each hero row, while the two action numbers
 * are the same for all heroes.
 */
#include "frontend/pages/PreparePage_Sword.h"

#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDSword.h"

namespace Y_Arcade {

PreparePage_Sword::PreparePage_Sword()
    : PreparePage_Armature(Look{kSceneFile, 200.0f, 30.0f, 0.7f, 0.3f, 0.4f, 0.4f}, G_GC::CFG_SKIN_SWORD) {}

// Names count from 1: row 0 is "fight_hero01", row 11 "fight_hero12".
std::string PreparePage_Sword::figureName(int row) { return G_Tools::makeStr("%s%02d", "fight_hero", row + 1); }

int PreparePage_Sword::actionOf(G_AniPlayer*, int, bool selected) { return selected ? 2 : 0; }

G_GDSkin* PreparePage_Sword::record() { return G_GD::getShared()->getSword(); }

}  // namespace Y_Arcade
