/*
 * Steps a chest through appearing, waiting and opening, with one reward for each setOpen. Clip
 * callbacks only raise m_clipOver; update reads it and makes the state change, so nothing moves on
 * unless update is called. m_openIdx counts the openings so far and decides in offerNext between
 * offering another and finishing. The owner must be set before the chest starts to wait, or that
 * offer is skipped.
 */
#include "frontend/popups/LvRwdBoxNode.h"

#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "frontend/popups/PopText.h"
#include "frontend/popups/ChestOwner.h"

namespace Y_Arcade {

namespace {
enum BOX_ANI { ANI_ARRIVE = 0, ANI_WAIT = 1, ANI_OPEN = 3, ANI_IDLE = 4 };
}  // namespace

bool LvRwdBoxNode::initFrom(const char* file) {
    if (!eng::Node::init() || !initWithFile(file)) return false;
    eng::Node* tree = getTree();
    m_boxAni = dynamic_cast<eng::arm::Armature*>(find(tree, {200, 100}));
    m_holder = find(tree, {300, 300});
    m_amount = dynamic_cast<eng::ui::Text*>(find(tree, {300, 200}));
    m_itemAni = dynamic_cast<eng::arm::Armature*>(find(m_holder, {100}));
    return true;
}

bool LvRwdBoxNode::init() {
    if (!initFrom(kSceneFile)) return false;
    for (int i = 0; i < kPictureCnt; ++i) m_pictures[i] = find(m_holder, {200 + i});
    return true;
}

void LvRwdBoxNode::runATL(const std::string& name, bool loop) {
    m_clipOver = loop;
    playClip(name, loop, [this] { m_clipOver = true; });
}

void LvRwdBoxNode::playBox(int index, int loop) {
    if (m_boxAni && m_boxAni->animation()) m_boxAni->animation()->playByIndex(index, -1, loop);
}

void LvRwdBoxNode::restart() {
    m_clipOver = false;
    m_openIdx = 0;
    setAppear();
}

void LvRwdBoxNode::setAppear() {
    runATL("box_up", false);
    playBox(ANI_ARRIVE, 1);
    G_Music::getShared()->play_EF(MUSIC_EF_UI_BOX_APPEAR, false);
    m_state = BOX_APPEAR;
}

void LvRwdBoxNode::setWait() {
    runATL("box_loop", true);
    playBox(ANI_WAIT, 1);
    // With an empty reward list this goes straight to the finishing step, without any opening.
    offerNext();
    m_state = BOX_WAIT;
}

// The open button grows in while rewards are left; after the last one the popup finishes.
void LvRwdBoxNode::offerNext() {
    if (!m_owner) return;
    if (m_openIdx < getRwdCnt())
        m_owner->growOpenButton();
    else
        m_owner->setOpenStep(ChestOwner::kFinishStep);
}

void LvRwdBoxNode::setOpen() {
    // An opening past the end of the list still plays but leaves the cell as it was. The index
    // grows only afterwards, so the first opening shows entry 0.
    if (m_openIdx < getRwdCnt()) showRwd(m_rwds[static_cast<size_t>(m_openIdx)]);
    runATL("box_open", false);
    playBox(ANI_OPEN, 0);
    ++m_openIdx;
    G_Music::getShared()->play_EF(MUSIC_EF_UI_BOX_OPEN, false);
    m_state = BOX_OPENING;
}

void LvRwdBoxNode::showRwd(const RwdInfo& rwd) {
    const bool item = rwd.kind == RWD_ITEM;
    if (m_itemAni) {
        m_itemAni->setVisible(item);
        // Item movements start at 18, so item 5 plays movement 23.
        if (item && m_itemAni->animation()) m_itemAni->animation()->playByIndex(kItemAniBase + rwd.id, -1, -1);
    }
    if (m_amount) {
        m_amount->setVisible(item);
        if (item) setTextf(m_amount, "+%d", rwd.count);
    }
    for (int i = 0; i < kPictureCnt; ++i)
        if (m_pictures[i]) m_pictures[i]->setVisible(!item && rwd.id == i);
}

void LvRwdBoxNode::update(float) {
    if (m_clipOver) {
        // m_clipOver stays true after a change, but BOX_WAIT and BOX_OPENED match neither branch,
        // so each clip end is handled once.
        if (m_state == BOX_APPEAR) {
            setWait();
        } else if (m_state == BOX_OPENING) {
            offerNext();
            m_state = BOX_OPENED;
        }
    }
    // After the last opening the index equals the count, so the chest is no longer sent back to
    // idle.
    if (m_openIdx < getRwdCnt() && m_boxAni && m_boxAni->animation() && m_boxAni->animation()->isComplete())
        playBox(ANI_IDLE, 1);
}

}  // namespace Y_Arcade
