// What the snake world and its snakes ask of the page that shows them. The page implements it; a
// world without a listener (a headless test with none set) skips these calls, as the world would
// skip them if its page could not be built. Every call happens inside the world's update.
#pragma once

namespace Y_Arcade {

class G_PlayerSnake;
class G_SnakeGame;

class G_SnakeListener {
public:
    virtual ~G_SnakeListener() = default;

    // A kill the world decided, whoever made it: the banner, the kill-streak sound and the boss-kill
    // achievements are the page's.
    virtual void addKillEffect(G_PlayerSnake* killer, G_PlayerSnake* victim) = 0;
    // The hero opened the wandering chest: the page opens the chest popup.
    virtual void openChestPop() = 0;
    // The world of the page's round, where a snake's area blast strikes; null skips the strike.
    virtual G_SnakeGame* getSnakeWorld() = 0;
    // The hero of the page's round, whose score a reborn boss follows; null leaves that share out.
    virtual G_PlayerSnake* getSnakeHero() = 0;
};

}  // namespace Y_Arcade
