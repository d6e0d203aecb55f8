// The popups built around a chest figure (the level reward chest, the reward-list chest): buttons
// 300 close (reported), 301 next level, 302 open; the figure (an LvRwdBoxNode kind) sits at (0, 0)
// in the panel's child 100 and is stepped by the popup's update.
//
// - resetShowButton (at each showing): the next level is the current mode's best stage while it is
//   below the row count of the fruit (mode 5) or virus (mode 1) level table, else none (-1; mode
//   13 never has one); close and next hidden, open shown at scale 0.
// - Open: only while the figure waits or has opened and rewards are left; it reveals the next one
//   and the open button shrinks to 0 in 0.2 s. The figure grows it back after the clip, or calls
//   the finishing step after the last reward: close (and next level, when there is one) grow in
//   from 0 in 0.2 s and open hides.
// - Next level: the popup slides out and, once the exit has ended, starts that level.
//
// A popup P derives from ChestPopup<P> and calls initChest(node) from its initShow(); a figure that
// could not be built is left out (the popup's showing then finishes at once).
#pragma once
#include "eng/ScaleTo.h"
#include "eng/ui/Button.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/ChestOwner.h"
#include "frontend/popups/LvRwdBoxNode.h"
#include "frontend/popups/PopupFrame.h"
#include "frontend/popups/Pop_LvNext.h"

namespace Y_Arcade {

template <class T>
class ChestPopup : public PopupFrame<T>, public ChestOwner {
public:
    enum BUTTON { BTN_CLOSE = 0, BTN_NEXT = 1, BTN_OPEN = 2, BTN_CNT = 3 };
    static constexpr float kScaleTime = 0.2f;

    void update(float dt) override {
        if (m_node) m_node->update(dt);
    }

    void growOpenButton() override { growIn(m_buttons[BTN_OPEN]); }

    void setOpenStep(int step) override {
        if (step != kFinishStep) return;
        for (int i : {BTN_CLOSE, BTN_NEXT}) {
            eng::ui::Button* b = m_buttons[i];
            if (!b || (i == BTN_NEXT && m_nextLv < 0)) continue;
            b->setVisible(true);
            b->setScale(0);
            growIn(b);
        }
        if (m_buttons[BTN_OPEN]) m_buttons[BTN_OPEN]->setVisible(false);
    }

    void doTouchAction_btn(int index) {
        switch (index) {
            case BTN_OPEN: {
                if (!m_node) break;
                const int state = m_node->getState();
                if ((state != LvRwdBoxNode::BOX_WAIT && state != LvRwdBoxNode::BOX_OPENED) ||
                    m_node->getOpenIdx() >= m_node->getRwdCnt())
                    break;
                m_node->setOpen();
                if (eng::ui::Button* open = m_buttons[BTN_OPEN]) open->runAction(eng::ScaleTo::create(kScaleTime, 0.0f));
                break;
            }
            case BTN_CLOSE:
                this->closeByButton();
                break;
            case BTN_NEXT: {
                const int lv = m_nextLv;
                this->setOut([lv] { Pop_LvNext::startLevel(lv); }, true);
                break;
            }
            default:
                break;
        }
    }

    int getNextLv() const { return m_nextLv; }
    eng::ui::Button* getButton(int i) const { return (i >= 0 && i < BTN_CNT) ? m_buttons[i] : nullptr; }

protected:
    ChestPopup() = default;

    // Binds the three buttons and puts the figure (null: none) into the panel's holder 100.
    void initChest(LvRwdBoxNode* node) {
        this->bindButtons(this->m_panel, PopupFrame<T>::kFirstButtonTag, BTN_CNT, m_buttons,
                          [this](int i) { static_cast<T*>(this)->doTouchAction_btn(i); });
        m_node = node;
        if (!m_node) return;
        m_node->m_owner = this;
        m_node->setPosition(0, 0);
        if (eng::Node* holder = this->findWidget(this->m_panel, {kHolderTag}))
            holder->addChild(m_node);
        else
            m_node = nullptr;
    }

    void resetShowButton() {
        const int mode = G_GameRun::getShared()->m_modeIdx;
        const int best = G_GD::getShared()->getMode()->getValue(mode, G_GDMode::VALUE_STAGE_BEST);
        const int count = mode == ModeData::MODE_DIFFERENCES ? 0 : Pop_LvNext::levelCountOf(mode, 0);
        m_nextLv = (best >= 0 && best < count) ? best : -1;
        for (int i : {BTN_CLOSE, BTN_NEXT})
            if (m_buttons[i]) m_buttons[i]->setVisible(false);
        if (eng::ui::Button* open = m_buttons[BTN_OPEN]) {
            open->stopAllActions();
            open->setVisible(true);
            open->setScale(0);
        }
    }

    // The figure's fresh start, or the finishing step at once without a figure.
    void restartNode() {
        if (m_node)
            m_node->restart();
        else
            setOpenStep(kFinishStep);
    }

    LvRwdBoxNode* m_node = nullptr;

private:
    static constexpr int kHolderTag = 100;
    static void growIn(eng::ui::Button* button) {
        if (button) button->runAction(eng::ScaleTo::create(kScaleTime, 1.0f));
    }

    int m_nextLv = -1;
    eng::ui::Button* m_buttons[BTN_CNT] = {};
};

}  // namespace Y_Arcade
