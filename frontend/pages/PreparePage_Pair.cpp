/*
 * Gives the armature carousel one shared figure for all rows and the pair game's record, with
 * actions computed from the row.
 */
#include "frontend/pages/PreparePage_Pair.h"

#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDPair.h"

namespace Y_Arcade {

PreparePage_Pair::PreparePage_Pair()
    : PreparePage_Armature(Look{kSceneFile, 350.0f, 0.0f, 0.9f, 0.4f, 0.5f, 0.5f}, G_GC::CFG_SKIN_PAIR) {}

std::string PreparePage_Pair::figureName(int) { return "pair_skin"; }

// Actions lie in pairs: row 3 plays 6, or 7 when selected.
int PreparePage_Pair::actionOf(G_AniPlayer*, int row, bool selected) { return 2 * row + (selected ? 1 : 0); }

G_GDSkin* PreparePage_Pair::record() { return G_GD::getShared()->getPair(); }

}  // namespace Y_Arcade
