/*
 * Runs a banner that closes itself: entering fills it and parks the timer, the end of the enter
 * clip starts the count, and update slides it out.
 */
#include "frontend/popups/Pop_Rank.h"

#include "eng/Particles.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "framework/G_Music.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kParticlesTag = 100;
constexpr int kArmatureTag = 200;
constexpr int kPlaceTag = 300;
}  // namespace

bool Pop_Rank::initShow() {
    m_particles = findAs<eng::Particles>(m_panel, {kParticlesTag});
    m_armature = findAs<eng::arm::Armature>(m_panel, {kArmatureTag});
    m_placeText = findAs<eng::ui::Text>(m_panel, {kPlaceTag});
    return true;
}

void Pop_Rank::doEnterStart() {
    PopupFrame::doEnterStart();
    resetShowInfo();
}

void Pop_Rank::resetShowInfo() {
    // Negative means parked: update returns at once, so the enter clip takes nothing from the
    // showing time.
    m_timer = -1.0f;
    if (m_particles) m_particles->restart();
    if (m_armature) m_armature->animation()->play("Animation1", -1, 0);
    setTextf(m_placeText, "%d", m_showIndex + 1);
    G_Music::getShared()->play_EF(MUSIC_EF_SNAKE_LIST, false);
}

void Pop_Rank::doEnterEnd() {
    PopupFrame::doEnterEnd();
    m_timer = 0.0f;
}

void Pop_Rank::update(float dt) {
    if (m_timer < 0.0f) return;
    m_timer += dt;
    // The small tolerance absorbs rounding in the summed frame times: 2.99995 already counts as 3.
    if (m_timer >= kShowTime - 1e-4f) {
        // Parked again so that setOut is called once.
        m_timer = -1.0f;
        setOut(true);
    }
}

}  // namespace Y_Arcade
