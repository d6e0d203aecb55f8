/*
 * Defines the virtual destructor of the table records' common base.
 */
#include "framework/data/G_GameCfg.h"

namespace Y_Arcade {

G_GameCfg::~G_GameCfg() = default;

}  // namespace Y_Arcade
