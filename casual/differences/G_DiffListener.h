// What a difference picture asks of the page that owns it. The pictures only take the taps and
// show the markers; the rules (clock, finds, penalty, tutorial gate) are the page's, reached
// through this door. A picture test uses a recording listener; a picture without one takes no
// taps.
#pragma once
#include "eng/Types.h"

namespace Y_Arcade {

class G_DiffListener {
public:
    virtual ~G_DiffListener() = default;

    // The page takes taps now (shown, no SDK request outstanding).
    virtual bool isTouchEnable() = 0;
    // A tap between the areas was released: true when it counts (the picture shows its error
    // mark), false when it is ignored (the early tutorial steps).
    virtual bool doError() = 0;
    // Area i was tapped and is not found yet; screenPos is its marker's position on screen.
    virtual void doFound(int i, eng::Vec2 screenPos) = 0;
};

}  // namespace Y_Arcade
