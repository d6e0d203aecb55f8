// The new-plant popup: a plant grade reached for the first time. Two pages one after the other:
// the plant page (its button grants 500 sun) and a closing page (its button closes the popup and
// calls the close callback once). Each page's button works once and only after its pop-in; the
// app's native ad shows while the popup is open.
#pragma once
#include <functional>

#include "plant/base/LayerBase.h"

namespace eng {
class Ref;
namespace ui {
class Widget;
}
}  // namespace eng

class NewPlantLayer : public LayerBase {
public:
    static constexpr int kSunReward = 500;
    static NewPlantLayer* create();

    bool init() override;
    void initView() override;
    void setUnlockedPlant(int plant, int grade, std::function<void()> onClose);
    void showAction(int page);
    void clickEvent(eng::Ref* sender);

    eng::Node* getPlantPage() const { return m_plantPage; }
    eng::Node* getSecondPage() const { return m_secondPage; }
    eng::ui::Widget* getPlantButton() const { return m_plantBtn; }
    eng::ui::Widget* getSecondButton() const { return m_secondBtn; }

protected:
    friend class LayerBase;
    NewPlantLayer() = default;
    ~NewPlantLayer() override;

private:
    eng::Node* m_plantPage = nullptr;
    eng::Node* m_glowHolder = nullptr;
    eng::Node* m_plantHolder = nullptr;
    eng::ui::Widget* m_plantBtn = nullptr;
    eng::Node* m_secondPage = nullptr;
    eng::ui::Widget* m_secondBtn = nullptr;
    std::function<void()> m_onClose;
};
