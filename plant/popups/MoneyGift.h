// The coin gift: 200 money for a rewarded ad.
#pragma once
#include "plant/popups/GiftLayer.h"

class MoneyGift : public GiftLayer {
public:
    static constexpr int kAmount = 200;
    static MoneyGift* create();
    int getAmount() const override { return kAmount; }

protected:
    MoneyGift() = default;
    ~MoneyGift() override;
    std::string sceneFile() const override { return "jingbi_libao.csb"; }
    void grant() override;

private:
    friend class LayerBase;
};
