// What the knife world asks of the page that drives it. The world is a callee: it writes its
// outcomes into the game-run state and reaches the page only through this door, which the knife
// page fills; a world test uses a recording listener, and a world without one skips the calls.
#pragma once

namespace Y_Arcade {

class G_KnifeListener {
public:
    virtual ~G_KnifeListener() = default;

    // A stage was cleared and every fragment has fallen: show the stage reward for the 0-based
    // index of that stage. Called just before the world writes the next-stage run state.
    virtual void showStageReward(int stage) = 0;
};

}  // namespace Y_Arcade
