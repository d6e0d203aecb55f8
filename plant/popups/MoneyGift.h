// The coin gift: 200 money for a rewarded ad.
#pragma once
#include "plant/popups/GiftLayer.h"

namespace eng {
namespace ui {
class TextAtlas;
}
}  // namespace eng

class MoneyGift : public GiftLayer {
public:
    static constexpr int kAmount = 200;
    static MoneyGift* create();
    // The shops' opening: the gift added to `opener` (z 0) with the tap guard off; closing writes
    // the money into `moneyLabel` (the gift may have paid) and turns the guard on. Null when the
    // gift cannot be built (nothing changes then).
    static MoneyGift* openGuarded(eng::Node* opener, eng::ui::TextAtlas* moneyLabel);
    int getAmount() const override { return kAmount; }

protected:
    MoneyGift() = default;
    ~MoneyGift() override;
    std::string sceneFile() const override { return "jingbi_libao.csb"; }
    void grant() override;

private:
    friend class LayerBase;
};
