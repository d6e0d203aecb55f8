/*
 * Stages the explosion as a chain of states. setBomb moves the bomb into the ray layer, and
 * doStartBoom queues the ray fades and restarts the clock. From there update walks through the
 * rays and the three flash phases to BOOM_DONE, where m_over is set. Nothing here schedules
 * update, so the owner has to call it.
 */
#include "casual/fruit/G_BombBoom.h"

#include <utility>

#include "eng/Actions.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "framework/G_Tools.h"

namespace Y_Arcade {

namespace {
constexpr float kFlashIn = 0.2f;
constexpr float kFlashHeld = 1.0f;
constexpr float kFlashOut = 0.2f;
}  // namespace

G_BombBoom::~G_BombBoom() {
    if (m_bomb) m_bomb->release();
}

bool G_BombBoom::init() {
    if (!eng::Node::init()) return false;
    m_rayLayer = eng::Node::create();
    m_rayLayer->setPosition(0, 0);
    addChild(m_rayLayer, 0);
    m_flash = eng::DrawNode::create(2);
    // Half the size of the rectangle that drawFlash draws from the node's own origin, which puts
    // the flash's centre on this node.
    m_flash->setPosition(-1024, -576);
    addChild(m_flash, 20);

    // The rays are spread 72 degrees apart from a random base, each shifted by its own random
    // amount: with base 10, ray 2 starts from 154 degrees before its shift.
    int base = G_Tools::getRandom(90);
    for (int k = 0; k < kRayCnt; ++k) {
        eng::Node* ray = eng::Sprite::create("img/eff_boom_light.png");
        if (!ray) ray = eng::Node::create();
        ray->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
        ray->setPosition(0, 0);
        ray->setRotation(static_cast<float>(base + 72 * k + G_Tools::getRandom(72) - 36));
        m_rayLayer->addChild(ray, 0);
        m_rays[k] = ray;
    }
    // doStartBoom delays each ray by its array index, so shuffling the array makes the rays light
    // up in random order round the circle.
    for (int i = 0; i < kRayCnt; ++i) {
        int j = G_Tools::getRandom(kRayCnt);
        if (j != i) std::swap(m_rays[i], m_rays[j]);
    }
    return true;
}

void G_BombBoom::setBomb(eng::Node* bomb) {
    if (bomb && bomb == m_bomb) return;
    if (m_bomb) {
        m_bomb->removeFromParent();
        m_bomb->release();
        m_bomb = nullptr;
    }
    if (!bomb) return;
    // Taken before the bomb leaves its old parent, whose reference may be the last one.
    bomb->retain();
    if (bomb->getParent()) bomb->removeFromParent();
    bomb->setPosition(0, 0);
    m_rayLayer->addChild(bomb, 10);
    m_bomb = bomb;
}

void G_BombBoom::doStartBoom() {
    m_boomState = BOOM_RAYS;
    m_boomTime = 0;
    m_over = false;
    for (int k = 0; k < kRayCnt; ++k) {
        m_rays[k]->setOpacity(0);
        m_rays[k]->runAction(eng::Sequence::create({eng::Delay::create(0.1 + 0.2 * k), eng::FadeIn::create(0.2)}));
    }
}

void G_BombBoom::drawFlash(float alpha) {
    m_flash->clear();
    m_flash->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(2048, 1152), eng::Color4F{1, 1, 1, alpha});
}

void G_BombBoom::update(float dt) {
    m_boomTime += dt;
    switch (m_boomState) {
        case BOOM_RAYS: {
            for (eng::Node* ray : m_rays) {
                // The phase ends when the actions do, not by m_boomTime: the last ray needs 0.1 +
                // 0.2 * 4 + 0.2 = 1.1 s.
                if (ray->runningActionCount() > 0) return;
            }
            m_boomState = BOOM_FLASH_IN;
            m_boomTime = 0;
            break;
        }
        case BOOM_FLASH_IN: {
            float a = m_boomTime / kFlashIn;
            if (a >= 1) {
                m_boomState = BOOM_FLASH_HELD;
                m_boomTime = 0;
                // The bomb is a child of this layer too, so both vanish under full white and are
                // gone when the flash fades.
                m_rayLayer->setVisible(false);
                a = 1;
            }
            drawFlash(a);
            break;
        }
        case BOOM_FLASH_HELD:
            if (m_boomTime >= kFlashHeld) {
                m_boomState = BOOM_FLASH_OUT;
                m_boomTime = 0;
            }
            break;
        case BOOM_FLASH_OUT: {
            float a = m_boomTime / kFlashOut;
            if (a >= 1) {
                m_boomState = BOOM_DONE;
                m_over = true;
                a = 1;
            }
            drawFlash(1 - a);
            break;
        }
        default:
            break;
    }
}

}  // namespace Y_Arcade
