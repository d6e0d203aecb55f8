/*
 * Fills the chest's reward cell for one reward and credits it in the same call, switching between
 * two figures that share the cell.
 */
#include "frontend/popups/ChestNode.h"

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "frontend/popups/PopText.h"

namespace Y_Arcade {

namespace {
constexpr int kMoneyAniTag = 101;

void play(eng::arm::Armature* figure, int index) {
    if (figure && figure->animation()) figure->animation()->playByIndex(index, -1, -1);
}
}  // namespace

bool ChestNode::init() {
    if (!initFrom(kSceneFile)) return false;
    // Looked up after initFrom() has built the scene; a node of another type gives null, and money
    // rewards then show without a figure.
    m_moneyAni = dynamic_cast<eng::arm::Armature*>(find(getHolder(), {kMoneyAniTag}));
    return true;
}

void ChestNode::showRwd(const RwdInfo& rwd) {
    if (rwd.kind != RWD_MONEY && rwd.kind != RWD_ITEM) return;
    const bool money = rwd.kind == RWD_MONEY;
    eng::arm::Armature* item = getItemAni();
    if (item) item->setVisible(!money);
    if (m_moneyAni) m_moneyAni->setVisible(money);
    // Money ids index their figure's animations directly, while item ids are offset: item 3 plays
    // kItemAniBase + 3.
    play(money ? m_moneyAni : item, money ? rwd.id : kItemAniBase + rwd.id);
    if (eng::ui::Text* amount = getAmountText()) {
        amount->setVisible(true);
        setTextf(amount, "+%d", rwd.count);
    }
    G_GDBase* base = G_GD::getShared()->getBase();
    // Crediting does not depend on the figures or the text being present.
    if (!money)
        base->addItem(rwd.id, rwd.count, true);
    else if (rwd.id == G_GDBase::MONEY_GOLD || rwd.id == G_GDBase::MONEY_DIAMOND)
        base->addMoney(rwd.id, rwd.count, true);
}

}  // namespace Y_Arcade
