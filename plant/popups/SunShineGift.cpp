/*
 * Fixes the reward when the panel is filled: fillPanel() stores the amount in m_amount and shows
 * it, and grant() pays that stored amount without computing it again.
 */
#include "plant/popups/SunShineGift.h"

#include <algorithm>

#include "eng/ui/TextAtlas.h"
#include "framework/G_Tools.h"
#include "plant/data/FileData.h"

SunShineGift* SunShineGift::create() { return LayerBase::make<SunShineGift>(); }

SunShineGift::~SunShineGift() = default;

int SunShineGift::amountFor(int currLevel) {
    // Level 10 gives 950; from level 51 on it stays 3000.
    const long long a = static_cast<long long>(currLevel) * 50 + 450;   // 64 bits: a huge level never wraps
    return static_cast<int>(std::clamp<long long>(a, 500, 3000));
}

void SunShineGift::fillPanel() {
    m_amount = amountFor(m_fileData->getCurrLeve());
    if (auto* t = dynamic_cast<eng::ui::TextAtlas*>(m_panel->getChildByTag(204)))
        t->setString(Y_Arcade::G_Tools::makeStr("%d", m_amount));
}

void SunShineGift::grant() { m_fileData->addSunShine(m_amount); }
