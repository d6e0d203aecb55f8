// A check box: touch-enabled by default. A release that counts as Ended toggles the selection
// (after the touch and click listeners) and then calls the select listener with the new state.
// setSelected from code calls no listener.
#pragma once
#include <functional>

#include "eng/ui/Widget.h"

namespace eng::ui {

class CheckBox : public Widget {
public:
    ENG_CREATE(CheckBox)
    bool init() override;
    const char* drawKind() const override { return "checkbox"; }

    void setSelected(bool on) { m_selected = on; }
    bool isSelected() const { return m_selected; }
    void setSelectListener(std::function<void(Ref* sender, bool selected)> fn) { m_selectListener = std::move(fn); }

protected:
    CheckBox() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(const Widget* from) override;
    void onReleased(bool ended) override;

private:
    bool m_selected = false;
    std::function<void(Ref*, bool)> m_selectListener;
};

}  // namespace eng::ui
