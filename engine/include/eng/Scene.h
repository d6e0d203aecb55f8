// A scene: the root of a tree the director runs. Size = the design size, anchor (0.5, 0.5),
// ignoreAnchorForPosition on (the position is the lower-left corner).
#pragma once
#include "eng/Node.h"

namespace eng {

class Scene : public Node {
public:
    ENG_CREATE(Scene)
    bool init() override;
    const char* drawKind() const override { return "scene"; }

protected:
    Scene() = default;
};

}  // namespace eng
