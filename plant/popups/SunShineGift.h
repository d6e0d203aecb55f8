// The sun gift: sun for a rewarded ad, growing with the current level (50 per level over 450,
// from 500 up to 3000).
#pragma once
#include "plant/popups/GiftLayer.h"

class SunShineGift : public GiftLayer {
public:
    static SunShineGift* create();
    static int amountFor(int currLevel);
    int getAmount() const override { return m_amount; }

protected:
    SunShineGift() = default;
    ~SunShineGift() override;
    std::string sceneFile() const override { return "sun_libao.csb"; }
    void grant() override;
    void fillPanel() override;

private:
    friend class LayerBase;
    int m_amount = 500;
};
