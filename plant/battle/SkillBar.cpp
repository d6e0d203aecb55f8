/*
 * Links the skill buttons to the saved charges; build stores the labels and icons that show later
 * updates, so attach and then build must come before spend or grantOne.
 */
#include "plant/battle/SkillBar.h"

#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"

void SkillBar::build(eng::Node* bar, float layerWidth, const TouchHandler& onTouch) {
    PlantNodes::slideIn(bar, {layerWidth - 230, -50}, {layerWidth - 230, 50});
    auto listen = [&onTouch](eng::ui::Widget* w) {
        if (w) w->setTouchListener(onTouch);
    };
    for (int k = 0; k < kSkillCnt; ++k) {
        // Skill k has tag 223 + k, so skills 0 and 1 take 223 and 224, and the extra button below
        // takes 225.
        auto* btn = PlantNodes::child<eng::ui::Widget>(bar, 223 + k);
        listen(btn);
        m_label[k] = PlantNodes::child<eng::ui::TextAtlas>(btn, 509);
        PlantNodes::setNumber(m_label[k], m_fileData->getSkillCount(k));
        m_adIcon[k] = PlantNodes::child<eng::ui::Widget>(btn, 510);
        if (m_adIcon[k]) m_adIcon[k]->setVisible(m_fileData->getSkillCount(k) < 1);
    }
    listen(PlantNodes::child<eng::ui::Widget>(bar, 225));
}

// With 2 charges, 1 is saved and shown; taking the last one also brings up the ad icon. k must be
// 0 or 1, as show indexes its arrays unchecked.
bool SkillBar::spend(int k) {
    const int c = m_fileData->getSkillCount(k);
    if (c < 1) return false;
    m_fileData->setSkillCount(k, c - 1);
    show(k, c - 1);
    return true;
}

void SkillBar::grantOne(int k) {
    // Sets the count to one rather than adding to it.
    m_fileData->setSkillCount(k, 1);
    show(k, 1);
}

void SkillBar::show(int k, int count) {
    PlantNodes::setNumber(m_label[k], count);
    if (m_adIcon[k]) m_adIcon[k]->setVisible(count < 1);
}
