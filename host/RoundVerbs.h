// The input-script verb that starts a round, through the library's exported round start:
//     200 start 6               mode 6 at the stage its record last played
//     200 start 1 4             a level mode (1, 5, 13) with a stage: that level, as the level
//                               selection starts it; any other mode with a stage: that stage
// MODE is 0-17; 14 (the plant game) is refused: it starts from the mode list. The start runs in the
// frame the command is applied in; a mode whose in-game page is not in the build logs an error and
// the run goes on.
#pragma once

namespace tazzle {

// Adds the verb to the input script's registry (idempotent); HostApp::registerVerbs calls it.
void registerRoundVerbs();

}  // namespace tazzle
