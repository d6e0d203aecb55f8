// The explosion of a cut bomb: five rays fade in one after another (delays 0.1-0.9 s, 0.2 s each),
// then a white flash of 2048 x 1152 centred on the bomb fades in over 0.2 s, holds 1.0 s and fades
// out over 0.2 s. The owning game steps it each frame and removes it once isOver() is true, about
// 2.5 s after the cut.
//
// Decisions of this file:
// - A ray whose image is missing is held by a plain node that draws nothing, so the rays' timing
//   does not depend on the image.
// - setBomb takes the bomb from its old parent itself and holds a reference while it keeps it.
#pragma once
#include "eng/Node.h"

namespace eng {
class DrawNode;
}

namespace Y_Arcade {

class G_BombBoom : public eng::Node {
public:
    enum BOOM_STATE { BOOM_IDLE = 0, BOOM_RAYS, BOOM_FLASH_IN, BOOM_FLASH_HELD, BOOM_FLASH_OUT, BOOM_DONE };
    static constexpr int kRayCnt = 5;

    ENG_CREATE(G_BombBoom)
    bool init() override;
    ~G_BombBoom() override;

    void setBomb(eng::Node* bomb);
    void doStartBoom();
    void update(float dt) override;

    bool isOver() const { return m_over; }
    int getBoomState() const { return m_boomState; }
    eng::Node* getBomb() const { return m_bomb; }
    eng::Node* getRayLayer() const { return m_rayLayer; }
    eng::DrawNode* getFlash() const { return m_flash; }
    eng::Node* getRay(int k) const { return k >= 0 && k < kRayCnt ? m_rays[k] : nullptr; }

protected:
    G_BombBoom() = default;

private:
    void drawFlash(float alpha);

    eng::Node* m_rayLayer = nullptr;
    eng::DrawNode* m_flash = nullptr;
    eng::Node* m_rays[kRayCnt] = {};
    eng::Node* m_bomb = nullptr;
    int m_boomState = BOOM_IDLE;
    float m_boomTime = 0;
    bool m_over = false;
};

}  // namespace Y_Arcade
