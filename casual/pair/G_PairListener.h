// What the pair board asks of the page that drives it. The board writes its outcomes into the
// game-run state and reaches the page only through this door, which the pair page fills; a board
// test uses a recording listener, and a board without one skips the calls.
#pragma once

namespace Y_Arcade {

class G_PairListener {
public:
    virtual ~G_PairListener() = default;

    // A stage of the level mode was passed: show the stage reward for the 0-based index of that
    // stage. Called just before the board writes the next-stage run state.
    virtual void showStageReward(int stage) = 0;
};

}  // namespace Y_Arcade
