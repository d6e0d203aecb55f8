/*
 * Runs the shared course of the gift popups and leaves the scene file, the amount and the payment
 * to subclasses. The ad button leads through askAd() to grantAndClose(), which pays before closing
 * so that the close listener sees the new totals. The close button goes straight to close().
 */
#include "plant/popups/GiftLayer.h"

#include "eng/ColorLayer.h"
#include "eng/EaseBackOut.h"
#include "eng/SceneFile.h"
#include "eng/ScaleTo.h"
#include "eng/ui/Widget.h"
#include "framework/SMS_Charge.h"

using Y_Arcade::SMS_Charge;

GiftLayer::~GiftLayer() = default;

bool GiftLayer::init() { return initSteps(); }

void GiftLayer::initView() {
    if (!addVeiledScene(sceneFile())) return;
    m_panel = m_rootNode->getChildByTag(100);
    if (!m_panel) return;
    m_panel->setPosition(eng::Vec2{640, 360});
    for (int tag : {205, 206})
        if (auto* b = dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(tag)))
            b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
    fillPanel();
    m_panel->stopAllActions();
    m_panel->setScale(0);
    m_panel->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.2, 1)));
}

void GiftLayer::close() {
    if (m_closeListener) {
        // Moved out and cleared before the call, so a listener that leads back into close() cannot
        // run twice.
        std::function<void()> listener = std::move(m_closeListener);
        m_closeListener = nullptr;
        listener();
    }
    removeFromParent();
}

void GiftLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    if (!w || SMS_Charge::sms_isDoing) return;
    if (w->getTag() == 206) return close();
    if (w->getTag() == 205) askAd([this]() { grantAndClose(); });
}

void GiftLayer::grantAndClose() {
    grant();
    close();
}

void GiftLayer::onAdAnswer(int result) {
    LayerBase::onAdAnswer(result, [this]() { grantAndClose(); });
}
