/*
 * Sells three snake skins and a pack of gold and diamonds for the balance that useHongbao spends,
 * then opens Pop_GotShow on what was credited. Button state follows ownership: doEnterStart sets
 * the skin buttons either way, while the refresh in each frame can only disable them. A purchase
 * spends first and credits after, so a refused payment credits nothing.
 */
#include "frontend/popups/Pop_HongbaoBuy.h"

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/Pop_GotShow.h"

namespace Y_Arcade {

namespace {
constexpr int kBalanceTag = 200;
// Kind 1 with family 0, so adding a skin gives its display code: 0x1000000 + 18 = 0x1000012.
constexpr int kSkinCodeBase = 0x1000000;
constexpr int kPackCode = 0x6000003;   // the fixed red-envelope pack panel

void showReward(int code) {
    if (Pop_GotShow* pop = Pop_GotShow::getShared()) pop->setIn(code, true);
}
}  // namespace

// The -1 for other buttons is how doTouchAction_btn tells a skin purchase from the gold pack.
int Pop_HongbaoBuy::skinOf(int index) {
    switch (index) {
        case BTN_SKIN_18: return 18;
        case BTN_SKIN_20: return 20;
        case BTN_SKIN_19: return 19;
        default: return -1;
    }
}

bool Pop_HongbaoBuy::initShow() {
    bindButtons(m_panel, kFirstButtonTag, BTN_CNT, m_buttons, [this](int i) { doTouchAction_btn(i); });
    m_balanceText = findAs<eng::ui::Text>(m_panel, {kBalanceTag});
    return true;
}

void Pop_HongbaoBuy::doEnterStart() {
    PopupFrame::doEnterStart();
    const G_GDSnake* snake = G_GD::getShared()->getSnake();
    for (int i = BTN_SKIN_18; i <= BTN_SKIN_19; ++i)
        if (m_buttons[i]) m_buttons[i]->setEnabled(!snake->isOwned(skinOf(i)));
}

void Pop_HongbaoBuy::update(float) { updateShowButton(); }

void Pop_HongbaoBuy::updateShowButton() {
    G_GD* gd = G_GD::getShared();
    setTextf(m_balanceText, "%0.2f", static_cast<double>(gd->getBase()->m_hbBalance));
    for (int i = BTN_SKIN_18; i <= BTN_SKIN_19; ++i)
        if (m_buttons[i] && m_buttons[i]->isEnabled() && gd->getSnake()->isOwned(skinOf(i)))
            m_buttons[i]->setEnabled(false);
}

void Pop_HongbaoBuy::doTouchAction_btn(int index) {
    G_GD* gd = G_GD::getShared();
    G_GDBase* base = gd->getBase();
    const float cap = base->getHongbaoMax();
    if (index == BTN_CLOSE) {
        closeByButton();
    } else if (const int skin = skinOf(index); skin >= 0) {
        // Ownership is tested first, so a skin already owned returns before useHongbao can spend
        // on it.
        if (gd->getSnake()->isOwned(skin) || !base->useHongbao(cap, true)) return;
        gd->getSnake()->doSkinGot(skin);
        showReward(kSkinCodeBase + skin);
    } else if (index == BTN_GOLD) {
        if (!base->useHongbao(cap, false)) return;
        base->addMoney(G_GDBase::MONEY_GOLD, kPackGold, false);
        base->addMoney(G_GDBase::MONEY_DIAMOND, kPackDiamonds, true);
        showReward(kPackCode);
    }
}

}  // namespace Y_Arcade
