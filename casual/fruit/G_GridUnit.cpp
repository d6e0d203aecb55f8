/*
 * Runs a box through closed, opening, opened and closing while its fruit fades in and out above
 * it. setState starts a phase, and update moves opening on to opened and closing on to closed once
 * the box action ends. Opacity follows the box while visibility records the cut, so the two must
 * stay separate.
 */
#include "casual/fruit/G_GridUnit.h"

#include "casual/fruit/G_Fruit.h"
#include "eng/Actions.h"
#include "framework/G_AniPlayer.h"

namespace Y_Arcade {

namespace {
enum BOX_ACTION { BOX_CLOSED = 0, BOX_OPENING = 1, BOX_OPENED = 2, BOX_CLOSING = 3 };
}

bool G_GridUnit::init() {
    if (!eng::Node::init()) return false;
    m_box = G_AniPlayer::create("fruit_box", G_AniPlayer::ANI_ARMATURE);
    if (m_box) addChild(m_box, 0);
    m_holder = eng::Node::create();
    // Lets the holder's opacity reach the fruit; without it the fades below would not show.
    m_holder->setCascadeOpacityEnabled(true);
    addChild(m_holder, 1);
    m_fruit = G_Fruit::create();
    m_fruit->setScale(0.85f);
    m_fruit->setPosition(0, 0);
    m_holder->addChild(m_fruit);
    return true;
}

bool G_GridUnit::isBoxActionOver() const { return !m_box || m_box->isActionOver(); }

void G_GridUnit::setState(int s) {
    m_state = s;
    switch (s) {
        case 0:
            if (m_box) m_box->setAction(BOX_CLOSED, true);
            m_holder->stopAllActions();
            m_holder->setOpacity(0);
            break;
        case 1:
            if (m_box) m_box->setAction(BOX_OPENING, false);
            m_holder->stopAllActions();
            m_holder->setOpacity(0);
            // Opening is the one step that makes a cut fruit visible again.
            m_holder->setVisible(true);
            m_holder->runAction(eng::Sequence::create({eng::Delay::create(0.2), eng::FadeIn::create(0.2)}));
            break;
        case 2:
            if (m_box) m_box->setAction(BOX_OPENED, true);
            break;
        case 3:
            if (m_box) m_box->setAction(BOX_CLOSING, false);
            m_holder->stopAllActions();
            // A cut fruit stays hidden here, since full opacity does not undo setVisible(false).
            m_holder->setOpacity(255);
            m_holder->runAction(eng::FadeOut::create(0.3));
            break;
        default:
            break;
    }
}

void G_GridUnit::update(float dt) {
    if (m_state == 1 && isBoxActionOver()) {
        m_state = 2;
        if (m_box) m_box->setAction(BOX_OPENED, true);
    } else if (m_state == 3 && isBoxActionOver()) {
        m_state = 0;
        if (m_box) m_box->setAction(BOX_CLOSED, true);
        m_holder->setOpacity(0);
    }
}

bool G_GridUnit::canBeCut() const { return m_holder->isVisible(); }

void G_GridUnit::setCut() { m_holder->setVisible(false); }

}  // namespace Y_Arcade
