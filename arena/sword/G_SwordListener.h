// What the sword world asks of the page that shows it. The page implements it; a world without a
// listener (a headless test with none set) skips the call. Calls happen inside the world's strike
// resolution, which runs when a fighter's figure fires a frame event (after the frame's updates).
#pragma once

namespace Y_Arcade {

class G_PlayerSword;

class G_SwordListener {
public:
    virtual ~G_SwordListener() = default;

    // A kill the world decided, whoever made it (the killer's kill count already includes it): the
    // kill banner and the announcer sound are the page's.
    virtual void addKillEffect(G_PlayerSword* killer, G_PlayerSword* victim) = 0;
};

}  // namespace Y_Arcade
