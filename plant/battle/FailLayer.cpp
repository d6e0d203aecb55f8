/*
 * Shows the result view of a lost battle and requests an ad as it opens. The continue button fades
 * to the plant home scene, but does nothing while an ad request is still out.
 */
#include "plant/battle/FailLayer.h"

#include <new>

#include "framework/G_ScreenRoles.h"
#include "framework/SMS_Charge.h"
#include "plant/data/FileData.h"

using Y_Arcade::SMS_Charge;

FailLayer* FailLayer::create() { return LayerBase::make<FailLayer>(); }

FailLayer::~FailLayer() = default;

bool FailLayer::init() {
    if (!initOverlay()) return false;
    SMS_Charge::sms_playAds_reward(1, 1);
    return true;
}

void FailLayer::initView() {
    buildResultView(false, m_fileData->getPassLevel(), 0, [this]() { clickEvent(this); });
}

void FailLayer::clickEvent(eng::Ref*) {
    if (!SMS_Charge::sms_isDoing) Y_Arcade::G_ScreenRoles::fadeTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_HOME);
}
