#include "plant/popups/GiftLayer.h"

#include "eng/ColorLayer.h"
#include "eng/EaseBackOut.h"
#include "eng/SceneFile.h"
#include "eng/ScaleTo.h"
#include "eng/ui/Widget.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"

using Y_Arcade::SMS_Charge;
using Y_Arcade::G_GameRun;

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
    if (w->getTag() != 205) return;
    retain();   // held until the answer has been handled
    SMS_Charge::sms_playAds_reward(2, 15, [this](int result) {
        scheduleOnce([this, result](float) {
            onAdAnswer(result);
            release();
        }, 0, "ad");
    });
    if (!SMS_Charge::sms_isDoing && !isScheduled("ad")) release();
}

void GiftLayer::onAdAnswer(int result) {
    if (result == 0) {
        G_GameRun::showTip_adFailed(this, eng::Vec2{640, 360});
    } else if (result == 1) {
        grant();
        close();
    }
}
