/*
 * Plays the juice mark and the flash of one cut as two one-shot figures that end independently.
 * setLight and setShape start them but leave the node itself alone, so the caller must make it
 * visible; update then hides what has finished. A missing figure is skipped throughout and counts
 * as finished.
 */
#include "casual/fruit/G_Juice.h"

#include "eng/arm/Armature.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

bool G_Juice::init() {
    if (!eng::Node::init()) return false;
    m_juice = G_AniPlayer::create("fruit_juice", G_AniPlayer::ANI_ARMATURE);
    if (m_juice) {
        m_juice->setVisible(false);
        addChild(m_juice);
    }
    m_flash = G_AniPlayer::create("fruit_light", G_AniPlayer::ANI_ARMATURE);
    if (m_flash) {
        m_flash->setVisible(false);
        addChild(m_flash);
    }
    return true;
}

void G_Juice::setLight(int colour, float angle) {
    if (!m_flash) return;
    if (colour < 0 || colour >= kColorCnt) {
        m_flash->setVisible(false);
        return;
    }
    m_flash->setAction(colour, false);
    m_flash->setRotation(-angle);
    m_flash->setVisible(true);
}

void G_Juice::setShape(int colour, float angle, int shape) {
    if (!m_juice) return;
    if (colour < 0 || colour >= kColorCnt) {
        m_juice->setVisible(false);
        return;
    }
    if (shape >= kShapeCnt) shape = G_Tools::getRandom(kShapeCnt);
    // Each colour owns three actions in a row: colour 4 with shape 2 plays action 14, the last
    // one.
    m_juice->setAction(colour * kShapeCnt + shape, false);
    // Shape 2, drawn or asked for, is the one that follows the cut angle, through its bone.
    if (shape == 2 && m_juice->getAniType() == G_AniPlayer::ANI_ARMATURE) {
        auto* armature = dynamic_cast<eng::arm::Armature*>(m_juice->getDisplay());
        eng::arm::Bone* bone = armature ? armature->bone("rotation") : nullptr;
        if (bone) bone->setRotation(270 - angle);
    }
    m_juice->setVisible(true);
}

void G_Juice::update(float dt) {
    if (m_juice && m_juice->isVisible() && m_juice->isActionOver()) m_juice->setVisible(false);
    if (m_flash && m_flash->isVisible() && m_flash->isActionOver()) m_flash->setVisible(false);
    bool juiceOn = m_juice && m_juice->isVisible();
    bool flashOn = m_flash && m_flash->isVisible();
    if (!juiceOn && !flashOn) setVisible(false);
}

}  // namespace Y_Arcade
