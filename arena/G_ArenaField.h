// The pieces of field keeping that the snake and sword worlds share: the background picture tiled
// over the world, the red border around it, the camera position that shows a world point at the
// screen's centre, the pellets of the food layer (sized and respawned at a round start, stepped and
// cleared of eaten debris every update), the name pool of a round and the stable ranking sort.
//
// Decisions of this file:
// - An empty name pool is refilled with every row of the name table (a round may hold more players
//   than names); with no rows the name is empty.
// - Eaten death debris is gathered first and removed after the pass, into a buffer the world keeps,
//   so a steady update allocates nothing.
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"

namespace eng {
class DrawNode;
class Node;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_ObjFood;
class G_Player;
class G_Timer;

class G_ArenaField {
public:
    struct RankInfo {
        int id;
        int value;
    };

    // The background picture "img/bg_snake_<n>.png", filtered linearly and repeated both ways.
    static void setBgTexture(eng::Sprite* bg, int n);
    // Four red segments of radius 4 drawn 15 points outside a world of size w x h.
    static void drawBorder(eng::DrawNode* border, float w, float h);
    // The world node's position that shows world point (x, y) at the centre of the 1024 x 576 screen.
    static eng::Vec2 showPosition(const eng::Size& world, float x, float y);

    // The layer brought to exactly n pellets (new ones appended, the first children removed), then
    // every pellet given the area and respawned.
    static void initFoods(eng::Node* layer, int n, const eng::Rect& area);
    // Every pellet's update, then the death debris that is gone removed after the pass.
    static void updateFoods(eng::Node* layer, std::vector<G_ObjFood*>& gone, float dt);

    // One player's pass over the pellets from the point at, in child order: a pellet that can be eaten
    // within eatR is eaten (it hides and respawns later), one within attractR flies to the player;
    // eating or attracting death debris ends the lure hold (lureHold made over). For a rival whose
    // lure hold is over, the nearest pellet within 300 points worth 500 or more beyond both radii
    // is returned as its lure target (null otherwise); the caller turns the player toward it.
    static G_ObjFood* eatFoods(eng::Node* layer, G_Player* p, const eng::Vec2& at, float eatR, float attractR,
                               G_Timer* lureHold);

    // The pool holds the rows 0 .. rows - 1 of the name table.
    static void initNames(std::vector<int>& pool, int rows);
    // A random row taken out of the pool (the rest keep their order) and its text.
    static std::string takeName(std::vector<int>& pool);

    // Highest value first by neighbour swaps only when the later value is strictly higher: equal
    // values keep their order.
    static void sortRanking(std::vector<RankInfo>& rank);
};

}  // namespace Y_Arcade
