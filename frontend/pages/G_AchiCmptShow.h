// A ready-made completion banner: a particle burst ("ui/lizi/ach_finish.plist", z 0, tag 100) and a
// compact achievement row (z 10, tag 200) that slides in from above, stays 3 s and slides out, then
// the banner hides. With H the row widget's height, the row starts at (0, H), moves in 0.4 s to
// (0, -H/2 - 40) and in 0.2 s to (0, -H/2 - 20), waits 3 s, stops the particles, moves in 0.2 s to
// (0, -H/2 - 40) and in 0.4 s back to (0, H). Showing it again while it runs restarts it from the
// top. No page of this system creates it.
#pragma once
#include "eng/Node.h"

namespace eng {
class Particles;
}

namespace Y_Arcade {

class AchiPanel2;

class G_AchiCmptShow : public eng::Node {
public:
    ENG_CREATE(G_AchiCmptShow)
    ~G_AchiCmptShow() override;
    bool init() override;

    void showAchi(bool show, int id);

    eng::Particles* getParticles() const { return m_particles; }
    AchiPanel2* getRow() const { return m_row; }

protected:
    G_AchiCmptShow() = default;

private:
    void stopParticles();

    eng::Particles* m_particles = nullptr;
    AchiPanel2* m_row = nullptr;
};

}  // namespace Y_Arcade
