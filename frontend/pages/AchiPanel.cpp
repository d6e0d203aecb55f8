/*
 * Drives one achievement row whose widget is not a child of this node, so moves and visibility
 * changes are passed on to it by hand. init takes the widget out of its scene file and keeps
 * pointers to its bar and buttons. The base class's setIndex then ends in refreshShow, which picks
 * the bar picture and the buttons to show from the row's state. A button release travels through
 * touchEvent_btn to the function given to setOwner.
 */
#include "frontend/pages/AchiPanel.h"

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Widget.h"
#include "framework/G_Music.h"
#include "framework/G_UINode.h"

namespace Y_Arcade {

namespace {
constexpr int kRowTag = 100;
constexpr int kBarTag = 104;
constexpr int kFirstButtonTag = 300;
// Each value is both an index into m_buttons and an offset from kFirstButtonTag: BTN_GOTO is 3, so
// its tag is 303.
enum BUTTON { BTN_DOUBLE = 0, BTN_CLAIM = 1, BTN_CLAIM_HIDDEN = 2, BTN_GOTO = 3, BTN_CLAIMED = 4 };
}  // namespace

AchiPanel::~AchiPanel() {
    // Balances the retain in init; the pointer is null when init failed before it found the row.
    if (m_row) m_row->release();
}

bool AchiPanel::init() {
    if (!eng::Node::init()) return false;
    eng::Node* root = eng::SceneFile::loadNode(kSceneFile);
    m_row = root ? dynamic_cast<eng::ui::Widget*>(root->getChildByTag(kRowTag)) : nullptr;
    if (!m_row) {
        eng::log("%s: widget /%d missing", kSceneFile, kRowTag);
        return false;
    }
    // The retain must come first, because removeFromParent drops the parent's reference and could
    // otherwise free the row.
    m_row->retain();
    m_row->removeFromParent();
    findTexts(m_row, kSceneFile);
    m_bar = dynamic_cast<eng::ui::LoadingBar*>(m_row->getChildByTag(kBarTag));
    // A missing bar or button is only logged; init still succeeds, and later code checks each
    // pointer before use.
    if (!m_bar) eng::log("%s: widget /100/%d missing", kSceneFile, kBarTag);
    for (int i = 0; i < kButtonCnt; ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(m_row->getChildByTag(kFirstButtonTag + i));
        m_buttons[i] = button;
        if (!button) {
            eng::log("%s: widget /100/%d missing", kSceneFile, kFirstButtonTag + i);
            continue;
        }
        button->setZoomScale(-0.1f);
        button->setTouchListener([this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_btn(sender, type); });
    }
    if (m_buttons[BTN_CLAIMED]) m_buttons[BTN_CLAIMED]->setEnabled(false);
    return true;
}

void AchiPanel::setPosition(const eng::Vec2& pos) {
    eng::Node::setPosition(pos);
    if (m_row) m_row->setPosition(pos);
}

void AchiPanel::setVisible(bool visible) {
    eng::Node::setVisible(visible);
    if (m_row) m_row->setVisible(visible);
}

void AchiPanel::setOwner(G_UINode* owner, TouchFn onTouch) {
    m_owner = owner;
    m_onTouch = std::move(onTouch);
}

void AchiPanel::refreshShow() {
    const int state = rowState();
    if (m_bar) {
        m_bar->loadTexture(barImage(state));
        m_bar->setPercent(state == ROW_RUNNING ? rowProgress() * 100.0f : 100.0f);
    }
    const bool shown[kButtonCnt] = {state == ROW_CLAIMABLE, state == ROW_CLAIMABLE, false, state == ROW_RUNNING,
                                    state == ROW_CLAIMED};
    for (int i = 0; i < kButtonCnt; ++i)
        if (m_buttons[i]) m_buttons[i]->setVisible(shown[i]);
}

void AchiPanel::touchEvent_btn(eng::Ref* sender, eng::ui::TouchPhase type) {
    // Nothing happens before setOwner has been called.
    if (!m_owner || !m_owner->isTouchEnable()) return;
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (!button) return;
    if (type == eng::ui::TouchPhase::Began) {
        G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
    } else if (type == eng::ui::TouchPhase::Ended) {
        if (m_onTouch) m_onTouch(m_index, button->getTag() - kFirstButtonTag);
    }
}

}  // namespace Y_Arcade
