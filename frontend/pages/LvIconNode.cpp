/*
 * Shows one level's icon and reports taps on it to the level selection page. setType loads the
 * widgets for a level type, setLv writes the number, and refreshShow derives the open or locked
 * state and the reward panel from the level table and the mode record. The widget pointers are
 * plain references into the loaded tree, so they are cleared whenever that tree is replaced.
 * Touches reach the page through the owning LvIconPage.
 */
#include "frontend/pages/LvIconNode.h"

#include <cstdio>

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "frontend/pages/LvIconPage.h"
#include "frontend/pages/UI_SelectLv.h"

namespace Y_Arcade {

namespace {
constexpr int kRootTag = 100;
constexpr int kButtonTag = 100;
constexpr int kStateTag = 101;
constexpr int kNumberTag = 102;
constexpr int kMoneyTag = 103;
constexpr int kUnlockTag = 104;
constexpr int kChestTag = 105;

// Passes null through, so a lookup below a missing panel gives null instead of failing.
eng::Node* child(eng::Node* from, int tag) { return from ? from->getChildByTag(tag) : nullptr; }

template <class W>
W* childAs(eng::Node* from, int tag) {
    return dynamic_cast<W*>(child(from, tag));
}

void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void playAni(eng::arm::Armature* ani, int index, int loop) {
    if (ani && ani->animation()) ani->animation()->playByIndex(index, -1, loop);
}

void setNumber(eng::ui::Text* text, int v) {
    if (!text) return;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    text->setString(buf);
}
}  // namespace

// Must run before the children are removed, or these pointers would refer to freed widgets.
void LvIconNode::forgetWidgets() {
    m_root = nullptr;
    m_button = nullptr;
    m_stateAni = nullptr;
    m_numberText = nullptr;
    m_moneyPanel = m_moneyPaid = m_unlockPanel = m_unlockUnpaid = m_chestPanel = nullptr;
    m_chestUnpaid = m_chestPaid = nullptr;
    m_moneyAni = nullptr;
    m_moneyTextA = m_moneyTextB = nullptr;
    for (eng::Node*& mark : m_unlockMarks) mark = nullptr;
}

// Only swaps the widgets; the new ones show no level until setLv follows, as refreshShow does not
// write the number.
void LvIconNode::setType(int type) {
    if (type == m_type) return;
    // Stored before loading, so a scene file that fails is not tried again until another type is
    // set.
    m_type = type;
    // Types count from 0 and files from 1: type 1 loads ui24levelNode2.csb.
    const std::string file = G_Tools::makeStr("ui24levelNode%d.csb", type + 1);
    eng::Node* tree = eng::SceneFile::loadNode(file);
    eng::Node* root = child(tree, kRootTag);
    forgetWidgets();
    removeAllChildren();
    if (!root) {
        eng::log("LvIconNode: %s has no icon root", file.c_str());
        return;
    }
    // This extra reference keeps the root alive between leaving the loaded tree and joining this
    // node; it is released once addChild holds its own.
    root->retain();
    root->removeFromParent();
    addChild(root);
    root->release();
    m_root = root;

    m_button = childAs<eng::ui::Button>(root, kButtonTag);
    if (m_button) {
        m_button->setZoomScale(-0.1f);
        m_button->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase phase) { touchEvent(sender, phase); });
    }
    m_stateAni = childAs<eng::arm::Armature>(root, kStateTag);
    m_numberText = childAs<eng::ui::Text>(root, kNumberTag);
    if ((m_moneyPanel = child(root, kMoneyTag))) {
        m_moneyAni = childAs<eng::arm::Armature>(m_moneyPanel, 101);
        m_moneyTextA = childAs<eng::ui::Text>(m_moneyPanel, 200);
        m_moneyTextB = childAs<eng::ui::Text>(m_moneyPanel, 201);
        m_moneyPaid = child(m_moneyPanel, 300);
    }
    if ((m_unlockPanel = child(root, kUnlockTag))) {
        for (int i = 0; i < kUnlockMarkCnt; ++i) m_unlockMarks[i] = child(m_unlockPanel, 200 + i);
        m_unlockUnpaid = child(m_unlockPanel, 300);
    }
    if ((m_chestPanel = child(root, kChestTag))) {
        m_chestUnpaid = child(m_chestPanel, 100);
        m_chestPaid = child(m_chestPanel, 101);
    }
}

void LvIconNode::setLv(int lv) {
    m_lv = lv;
    setNumber(m_numberText, lv + 1);
    refreshShow();
}

void LvIconNode::refreshShow() {
    int k = 0, r = 0;
    const bool hasRow = UI_SelectLv::levelReward(m_type, m_lv, k, r);
    // A negative mode means the type has no mode record; best and claimed then count as 0, leaving
    // level 0 next and later levels locked.
    const int mode = UI_SelectLv::modeOf(m_type);
    // A type with a table whose level has no row: nothing to show.
    if (!hasRow && mode >= 0) {
        setVisible(false);
        return;
    }
    // Needed because a recycled icon may have been hidden for an earlier level without a row.
    setVisible(true);
    G_GDMode* record = G_GD::getShared()->getMode();
    const int best = mode >= 0 ? record->getValue(mode, G_GDMode::VALUE_STAGE_BEST) : 0;
    const int claimed = mode >= 0 ? record->getValue(mode, G_GDMode::VALUE_LVRWD_GOT) : 0;

    // With a best stage of 7, levels 0 to 6 are passed, 7 is next and 8 onwards are locked.
    if (m_lv < best) {
        playAni(m_stateAni, ANI_PASSED, 0);
        if (m_button) m_button->setEnabled(true);
    } else if (m_lv > best) {
        playAni(m_stateAni, ANI_LOCKED, 0);
        // Disabling the button is what closes a locked level here, as touchEvent does not check
        // the state itself.
        if (m_button) m_button->setEnabled(false);
    } else {
        playAni(m_stateAni, ANI_NEXT, -1);
        if (m_button) m_button->setEnabled(true);
    }

    // Relies on the money kinds being consecutive, from LV_RWD_GOLD to LV_RWD_DIAMOND_B.
    const bool money = k >= UI_SelectLv::LV_RWD_GOLD && k <= UI_SelectLv::LV_RWD_DIAMOND_B;
    show(m_moneyPanel, money);
    show(m_unlockPanel, k == UI_SelectLv::LV_RWD_MODE);
    show(m_chestPanel, k == UI_SelectLv::LV_RWD_CHEST);

    // The claimed value is a count from the first level: at 5, levels 0 to 4 are paid and level 5
    // is not.
    const bool paid = m_lv < claimed;
    if (m_moneyPanel && money) {
        // The reward kind doubles as the animation index, so the enum and the animation order must
        // stay in step.
        playAni(m_moneyAni, k, -1);
        // At most one of the two texts is visible: A for the plain kinds, B for the _B kinds, and
        // neither once paid.
        show(m_moneyTextA, (k == UI_SelectLv::LV_RWD_GOLD || k == UI_SelectLv::LV_RWD_DIAMOND) && !paid);
        show(m_moneyTextB, (k == UI_SelectLv::LV_RWD_GOLD_B || k == UI_SelectLv::LV_RWD_DIAMOND_B) && !paid);
        show(m_moneyPaid, paid);
        if (!paid) {
            setNumber(m_moneyTextA, r);
            setNumber(m_moneyTextB, r);
        }
    } else if (m_unlockPanel && k == UI_SelectLv::LV_RWD_MODE) {
        // For this kind r selects a mark rather than an amount: 1 shows child 201, and a value
        // outside 0 to 2 shows none.
        for (int i = 0; i < kUnlockMarkCnt; ++i) show(m_unlockMarks[i], r == i);
        show(m_unlockUnpaid, !paid);
    } else if (m_chestPanel) {
        show(m_chestUnpaid, !paid);
        show(m_chestPaid, paid);
    }
}

void LvIconNode::touchEvent(eng::Ref*, eng::ui::TouchPhase phase) {
    UI_SelectLv* page = m_owner ? m_owner->getOwner() : nullptr;
    // An icon without an owning page, or on a page that is not accepting touches, ignores the tap.
    if (!page || !page->isTouchEnable()) return;
    if (phase == eng::ui::TouchPhase::Began) {
        page->setTouchedIcon(this);
        G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
    } else if (phase == eng::ui::TouchPhase::Ended) {
        page->doSelect(m_lv);
    }
}

}  // namespace Y_Arcade
