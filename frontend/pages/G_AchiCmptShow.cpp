/*
 * Plays a completion banner made of a particle burst and a sliding achievement row. init builds
 * both and leaves the banner hidden and still; showAchi then fills the row, starts its slide and
 * shows the banner. The slide's own callbacks stop the particles and hide the banner at the end,
 * and showAchi with show false does the same at once.
 */
#include "frontend/pages/G_AchiCmptShow.h"

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/MoveTo.h"
#include "eng/Particles.h"
#include "eng/Sequence.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "frontend/pages/AchiPanel2.h"

namespace Y_Arcade {

namespace {
constexpr int kParticlesTag = 100;
constexpr int kRowTag = 200;
constexpr int kRowZ = 10;
}  // namespace

G_AchiCmptShow::~G_AchiCmptShow() = default;

bool G_AchiCmptShow::init() {
    if (!eng::Node::init()) return false;
    m_particles = eng::Particles::create("ui/lizi/ach_finish.plist");
    if (m_particles) addChild(m_particles, 0, kParticlesTag);
    m_row = AchiPanel2::create();
    if (m_row) addChild(m_row, kRowZ, kRowTag);
    // Keeps the burst from emitting until showAchi restarts it.
    stopParticles();
    if (m_row) m_row->stopAllActions();
    setVisible(false);
    return true;
}

void G_AchiCmptShow::stopParticles() {
    if (m_particles) m_particles->stopEmitting();
}

// The id is used only when show is true.
void G_AchiCmptShow::showAchi(bool show, int id) {
    if (!show) {
        stopParticles();
        if (m_row) m_row->stopAllActions();
        setVisible(false);
        return;
    }
    if (m_particles) {
        m_particles->setPosition(0, 0);
        m_particles->restart();
    }
    if (m_row) {
        const float h = m_row->getRow() ? m_row->getRow()->getContentSize().height : 0.0f;
        m_row->setIndex(id);
        // Clears a slide still in progress; otherwise its last callback would hide the banner in
        // the middle of the new showing.
        m_row->stopAllActions();
        m_row->setPosition(0, h);
        // With a row 100 high, y goes from 100 to -90, settles at -70, returns to -90 and ends at
        // 100. Each callback runs only after the step before it has finished.
        m_row->runAction(eng::Sequence::create({
            eng::MoveTo::create(0.4, eng::Vec2{0, -h / 2 - 40}),
            eng::MoveTo::create(0.2, eng::Vec2{0, -h / 2 - 20}),
            eng::Delay::create(3.0),
            eng::CallFunc::create([this] { stopParticles(); }),
            eng::MoveTo::create(0.2, eng::Vec2{0, -h / 2 - 40}),
            eng::MoveTo::create(0.4, eng::Vec2{0, h}),
            eng::CallFunc::create([this] { setVisible(false); }),
        }));
    }
    setVisible(true);
    G_Music::getShared()->play_EF(MUSIC_EF_UI_COMPLETE, false);
}

}  // namespace Y_Arcade
