// The shared look of the battle's overlays: a dark veil over the battle, the overlay's scene file
// over the whole layer, and its panel (root child 100) popping in at the centre.
#pragma once
#include <functional>
#include <string>

#include "plant/base/LayerBase.h"

class OverlayBase : public LayerBase {
public:
    eng::Node* getPanel() const { return m_panel; }

protected:
    OverlayBase() = default;
    ~OverlayBase() override;

    bool initOverlay();   // LayerBase::init, then initData and initView
    void buildCommonView(const std::string& sceneFile);
    // The end-of-battle panel ("GuoGuan.csb"): its title, level and money figures, and the
    // continue button calling `onContinue`.
    void buildResultView(bool won, int level, int money, std::function<void()> onContinue);

    eng::Node* m_panel = nullptr;
};
