// One box of the fruit grid: the figure "fruit_box" (0 closed loop, 1 opening, 2 opened loop,
// 3 closing) and, above it, a holder with the box's motionless fruit (scale 0.85, never updated).
// The holder's visibility says whether the fruit can still be cut in this stage.
//
// Decisions of this file: without its figure the box's opening and closing take no time (a
// missing animation has length 0); the holder's fades still run.
#pragma once
#include "eng/Node.h"

namespace Y_Arcade {

class G_AniPlayer;
class G_Fruit;

class G_GridUnit : public eng::Node {
public:
    ENG_CREATE(G_GridUnit)
    bool init() override;
    void update(float dt) override;

    void setState(int s);
    int getState() const { return m_state; }
    bool canBeCut() const;
    void setCut();
    G_Fruit* getFruit() const { return m_fruit; }
    eng::Node* getHolder() const { return m_holder; }
    G_AniPlayer* getBox() const { return m_box; }

protected:
    G_GridUnit() = default;

private:
    bool isBoxActionOver() const;

    G_AniPlayer* m_box = nullptr;
    eng::Node* m_holder = nullptr;
    G_Fruit* m_fruit = nullptr;
    int m_state = 0;
};

}  // namespace Y_Arcade
