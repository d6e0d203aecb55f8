/*
 * Wires the pause panel's five buttons to clickEvent, which tells them apart by tag. Leaving for
 * home or a new battle goes through a fade, resume removes the overlay, and the sound switches
 * change the saved setting and the button's brightness while the overlay stays open.
 */
#include "plant/battle/PauseLayer.h"

#include <new>

#include "eng/ui/Button.h"
#include "framework/G_ScreenRoles.h"
#include "framework/SMS_Charge.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/data/ReadData.h"

PauseLayer* PauseLayer::create() { return LayerBase::make<PauseLayer>(); }

PauseLayer::~PauseLayer() = default;

void PauseLayer::initView() {
    buildCommonView("GameStop.csb");
    if (!m_panel) return;
    for (int tag = 83; tag <= 87; ++tag)
        if (auto* b = dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(tag)))
            b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
    // A bright button means the sound is on, so the saved settings are shown from the start.
    if (auto* b = dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(86))) b->setBright(m_fileData->getIsOpenMusic());
    if (auto* b = dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(87))) b->setBright(m_fileData->getIsOpenMusicEffect());
}

void PauseLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    // Taps are dropped while a charge or ad request is in progress.
    if (!w || Y_Arcade::SMS_Charge::sms_isDoing) return;
    switch (w->getTag()) {
    case 83:
        Y_Arcade::G_ScreenRoles::fadeTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_HOME);
        m_gameData->setIsCanClick(true);
        return;
    case 84:
        // The zombie data is emptied before the new battle's scene is asked for.
        ReadData::getInstance()->getZombiesDataMap().clear();
        Y_Arcade::G_ScreenRoles::fadeTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_BATTLE);
        m_gameData->setIsCanClick(true);
        return;
    case 85: {
        if (m_isBattleEnded && m_isBattleEnded()) return;   // an ended battle stays stopped
        m_gameData->setIsCanClick(true);
        m_gameData->setIsPause(false);
        // Comes last, because leaving the parent may destroy this overlay.
        removeFromParent();
        return;
    }
    case 86:
        if (m_fileData->getIsOpenMusic()) {
            m_fileData->setIsOpenMusic(false);
            m_gameMusic->stopBgMusic();
            w->setBright(false);
        } else {
            m_fileData->setIsOpenMusic(true);
            m_gameMusic->playBgMusic();
            w->setBright(true);
        }
        return;
    case 87:
        // Flips the saved value, then reads it back so that the button matches the save.
        m_fileData->setIsOpenMusicEffect(!m_fileData->getIsOpenMusicEffect());
        w->setBright(m_fileData->getIsOpenMusicEffect());
        return;
    default:
        return;
    }
}
