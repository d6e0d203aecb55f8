/*
 * Books the win while its view is being built, then shows the result and waits for continue; each
 * build advances the level and pays again, so a win must create only one.
 */
#include "plant/battle/WinLayer.h"

#include <new>

#include "framework/G_ScreenRoles.h"
#include "framework/SMS_Charge.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"

using Y_Arcade::SMS_Charge;

WinLayer* WinLayer::create() { return LayerBase::make<WinLayer>(); }

WinLayer::~WinLayer() = default;

bool WinLayer::init() {
    if (!initOverlay()) return false;
    SMS_Charge::sms_playAds_reward(1, 1);
    return true;
}

void WinLayer::initView() {
    m_fileData->setCurrLevel(m_fileData->getCurrLeve() + 1);
    // The reward is that of the level just passed: from 4 passed levels, 5 is saved and the money
    // for 5 is paid.
    const int p = m_fileData->getPassLevel() + 1;
    m_fileData->setPassLevel(p);
    const int m = m_gameData->getPassMoney(p);
    m_fileData->addMoney(m);
    buildResultView(true, p, m, [this]() { clickEvent(this); });
}

void WinLayer::clickEvent(eng::Ref*) {
    if (SMS_Charge::sms_isDoing) return;
    m_gameData->m_isShowMiniGame = true;
    Y_Arcade::G_ScreenRoles::fadeTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_HOME);
}
