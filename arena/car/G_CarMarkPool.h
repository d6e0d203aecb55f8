// The wheel marks of one car world, kept for reuse. A mark is a sprite laid in the world's under
// layer that stands for 0.5 s, fades out in 0.2 s and then leaves the layer; its sprite and its fade
// (one action sequence) are made once and run again for the next mark, so laying a mark allocates
// nothing once the pool has grown to the marks alive at a time. Marks outlive the car that laid
// them.
//
// A mark is free again once its sprite has left its parent, whether its fade ended or the layer
// was emptied (a new round), so nothing is ever lost to the pool. Marks are handed out round the
// ring, oldest first, which is the order they fade in.
//
// Not a node: the world owns it; cars reach it through the pointer the world gives them.
#pragma once
#include <vector>

#include "eng/Types.h"

namespace eng {
class Node;
class Sequence;
class Sprite;
class Texture;
}  // namespace eng

namespace Y_Arcade {

class G_CarMarkPool {
public:
    G_CarMarkPool() = default;
    G_CarMarkPool(const G_CarMarkPool&) = delete;
    G_CarMarkPool& operator=(const G_CarMarkPool&) = delete;
    ~G_CarMarkPool();

    // Lays a mark of the texture at pos in layer (default z), scaled to a quarter and turned by
    // rotation degrees, and starts its fade. Null (nothing laid) without a layer or texture.
    eng::Sprite* lay(eng::Node* layer, eng::Texture* texture, const eng::Vec2& pos, float rotation);

    size_t size() const { return m_marks.size(); }

private:
    struct Mark {
        eng::Sprite* sprite;
        eng::Sequence* fade;
    };
    bool makeMark();

    std::vector<Mark> m_marks;
    size_t m_next = 0;
};

}  // namespace Y_Arcade
