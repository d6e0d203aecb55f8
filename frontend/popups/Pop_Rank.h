// The rank banner ("ui09packScene02.csb"): the player's final place at the end of a snake or sword
// arena round, shown by the page with setIn(place, true), place 0-based. It restarts its particle
// system (100), plays the armature's "Animation1" once (200), shows "%d" of place + 1 (300) and the
// list effect, stays 3 s after its enter clip has ended and then leaves by itself. No buttons.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace eng {
class Particles;
namespace arm {
class Armature;
}
namespace ui {
class Text;
}
}  // namespace eng

namespace Y_Arcade {

class Pop_Rank : public PopupFrame<Pop_Rank> {
public:
    static constexpr const char* kSceneFile = "ui09packScene02.csb";
    static constexpr float kShowTime = 3.0f;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doEnterEnd() override;

    float getTimer() const { return m_timer; }
    eng::ui::Text* getPlaceText() const { return m_placeText; }
    eng::Particles* getParticles() const { return m_particles; }
    eng::arm::Armature* getArmature() const { return m_armature; }

private:
    void resetShowInfo();

    float m_timer = 0.0f;   // -1 while no count runs
    eng::Particles* m_particles = nullptr;
    eng::arm::Armature* m_armature = nullptr;
    eng::ui::Text* m_placeText = nullptr;
};

}  // namespace Y_Arcade
