// What a fruit world tells its page. The worlds are stepped without a page in tests and by the
// fruit page in play; they never reach the page any other way. Every hook has an empty default,
// so a page (or a test's recorder) overrides only what it shows.
#pragma once

namespace Y_Arcade {

class G_FruitListener {
public:
    virtual ~G_FruitListener();

    // The world has just written its outcome into the game-run state: 3 (lost: a grid stage left
    // unfinished or a grid bomb), 6 (won: the thrown game's time is up) or 7 (a bomb's explosion
    // has finished in the level mode: offer a revive).
    virtual void onFruitRunState(int state) {}

    // The thrown world's miss count, shown by the page's life marks, has changed (reset, a fruit
    // missed, a revive). The count starts at 2.
    virtual void onFruitMisses(int misses) {}
};

}  // namespace Y_Arcade
