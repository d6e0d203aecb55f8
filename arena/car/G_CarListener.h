// What the car world asks of the page that shows it. The page implements it; a world without a
// listener (a headless test with none set) skips the call, as it would if its page could not be
// built. The call happens inside the world's update.
//
// The page reads the rest of the round from the world itself: its hero (after reset), the round
// timer and the cars of its car layer.
#pragma once
#include "eng/Types.h"

namespace Y_Arcade {

class G_CarListener {
public:
    virtual ~G_CarListener() = default;

    // The hero picked up a coin worth amount, now shown at screenPos (design points): the page pays
    // the gold into the save and flies a coin to its gold counter.
    virtual void addFlyGold(eng::Vec2 screenPos, int amount) = 0;
};

}  // namespace Y_Arcade
