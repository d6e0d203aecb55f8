// A compact achievement row without buttons ("ui03chengjiuNode2.csb", whose root is added to this
// node): icon, title, description, reward and a bar cut to the progress. The pre-game page shows
// one for its mode; the completion banner slides one in.
//
// refreshShow by state: claimed and claimable give the bar holder (child 104 of the row widget)
// its full size and the picture "ach_bar2" or "ach_bar1"; running cuts the holder to the full
// width x progress (full height) with "ach_bar0". The picture is the holder's child 100.
#pragma once
#include "eng/Types.h"
#include "frontend/pages/AchiRowNode.h"

namespace eng::ui {
class Widget;
}

namespace Y_Arcade {

class AchiPanel2 : public AchiRowNode {
public:
    static constexpr const char* kSceneFile = "ui03chengjiuNode2.csb";

    ENG_CREATE(AchiPanel2)
    ~AchiPanel2() override;
    bool init() override;
    void refreshShow() override;

    eng::ui::Widget* getRow() const { return m_row; }
    eng::Node* getBarHolder() const { return m_barHolder; }
    eng::ui::ImageView* getBarImage() const { return m_barImage; }
    const eng::Size& getFullBarSize() const { return m_fullBar; }

protected:
    AchiPanel2() = default;

private:
    eng::ui::Widget* m_row = nullptr;
    eng::Node* m_barHolder = nullptr;
    eng::ui::ImageView* m_barImage = nullptr;
    eng::Size m_fullBar;
};

}  // namespace Y_Arcade
