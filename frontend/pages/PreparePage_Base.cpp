/*
 * Moves a row of previews under a finger or a glide and derives the selection from the offset.
 * Drags, jumps and glide steps all go through setMoveOx, which clamps the offset, then has
 * updateSkins place and scale the previews and pass the nearest slot to setSelect. A drag sets
 * offset and target together; the release moves only the target, and update closes the gap frame
 * by frame. Pages with slot width 0 leave init early and skip all of this.
 */
#include "frontend/pages/PreparePage_Base.h"

#include <algorithm>
#include <cmath>

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/ui/Widget.h"

namespace Y_Arcade {

namespace {
constexpr float kGlideFar = 100.0f;   // beyond it a glide step covers 1/20 of the way
constexpr float kGlideStep = 5.0f;    // within it, 5 points a step (landing within 5 points)
constexpr float kGlideShare = 20.0f;
constexpr float kGlideRest = 1.0f;    // closer than this the carousel stands
}  // namespace

PreparePage_Base::PreparePage_Base(const Look& look) : m_look(look) {}

PreparePage_Base::~PreparePage_Base() = default;

bool PreparePage_Base::init() {
    if (!eng::Node::init()) return false;
    eng::Node* root = eng::SceneFile::loadNode(m_look.sceneFile);
    if (!root) return false;
    addChild(root);
    m_panel = root->getChildByTag(kPanelTag);
    if (!m_panel) eng::log("%s: widget /%d missing", m_look.sceneFile, kPanelTag);
    if (!isCarousel()) return true;

    m_touchPanel = m_panel ? dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(kTouchPanelTag)) : nullptr;
    if (m_touchPanel) {
        m_touchPanel->setTouchListener(
            [this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_move(sender, type); });
    } else {
        eng::log("%s: widget /%d/%d missing", m_look.sceneFile, kPanelTag, kTouchPanelTag);
    }
    // Rows come before previews because makePreview may read the list that buildRows fills, and
    // the count sizes the loop.
    m_slotCnt = buildRows();
    buildPreviews();
    // Five slots of 200 points give 800, the offset that centres the last slot.
    m_maxOx = static_cast<float>(m_slotCnt - 1) * m_look.slotWidth;
    // A move to the current offset gives the previews their first scale and sets the first
    // selection, slot 0.
    setMoveOx(m_curOx, false);
    return true;
}

void PreparePage_Base::buildPreviews() {
    if (!m_touchPanel) return;
    const eng::Size size = m_touchPanel->getContentSize();
    m_previews.reserve(static_cast<size_t>(m_slotCnt));
    for (int k = 0; k < m_slotCnt; ++k) {
        eng::Node* preview = makePreview(k);
        if (!preview) preview = eng::Node::create();   // keeps the later slots on their skins
        preview->setPosition(size.width * 0.5f + static_cast<float>(k) * m_look.slotWidth,
                             size.height * 0.5f + m_look.lift);
        if (m_look.startScale > 0) preview->setScale(m_look.startScale);
        m_touchPanel->addChild(preview);
        m_previews.push_back(preview);
    }
}

eng::Node* PreparePage_Base::getPreview(int k) const {
    return (k >= 0 && k < static_cast<int>(m_previews.size())) ? m_previews[static_cast<size_t>(k)] : nullptr;
}

void PreparePage_Base::setSelect(int k) { m_select = k; }

int PreparePage_Base::getSelect() { return m_select; }

int PreparePage_Base::getSkinIdx() { return -1; }

int PreparePage_Base::getIndex_skinIdx(int skin) { return skin; }

// The cast cuts towards zero, so this rounds properly only for offsets that are not negative,
// which the clamp in setMoveOx ensures. With width 200, 290 gives 1.95 and slot 1, while 300 gives
// 2.0 and slot 2.
int PreparePage_Base::nearestSlot(float ox) const { return static_cast<int>(ox / m_look.slotWidth + 0.5f); }

void PreparePage_Base::updateSkins() {
    if (!isCarousel()) return;
    const float w = m_touchPanel ? m_touchPanel->getContentSize().width : 0.0f;
    for (size_t k = 0; k < m_previews.size(); ++k) {
        eng::Node* preview = m_previews[k];
        const float p = static_cast<float>(k) * m_look.slotWidth;
        preview->setPositionX(w * 0.5f + p - m_curOx);
        const float d = std::fabs(p - m_curOx);
        // With near 0.7, drop 0.3 and width 200, a preview 100 points off centre gets 0.7 - 0.3 x
        // 0.5 = 0.55.
        preview->setScale(d < m_look.slotWidth ? m_look.nearScale - m_look.dropScale * d / m_look.slotWidth
                                               : m_look.farScale);
    }
    setSelect(nearestSlot(m_curOx));
}

void PreparePage_Base::setMoveIdx(int slot, bool) { setMoveOx(static_cast<float>(slot) * m_look.slotWidth, false); }

void PreparePage_Base::setMoveOx(float x, bool glide) {
    x = std::max(0.0f, std::min(x, m_maxOx));   // an empty row (negative maximum) gives 0
    m_dstOx = x;
    if (glide) {
        const float d = x - m_curOx;
        if (std::fabs(d) > kGlideStep) {
            // From 0 towards 400 the first step is 20 and the next 19, shrinking until 100 points
            // remain; from there steps are a constant 5, signed by direction. A gap of 5 or less
            // skips this, so x stays the target itself.
            const float step = std::fabs(d) > kGlideFar ? d / kGlideShare : (d > 0 ? kGlideStep : -kGlideStep);
            x = m_curOx + step;
        }
    }
    m_curOx = x;
    updateSkins();
}

float PreparePage_Base::adjustMoveDst(float) {
    if (!isCarousel()) return 0;
    return static_cast<float>(nearestSlot(m_dstOx)) * m_look.slotWidth;
}

void PreparePage_Base::touchEvent_move(eng::Ref* sender, eng::ui::TouchPhase type) {
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    if (!widget) return;
    switch (type) {
        case eng::ui::TouchPhase::Began:
            m_isTouching = true;
            m_beganOx = m_curOx;
            break;
        case eng::ui::TouchPhase::Moved: {
            // Subtracted because dragging left brings later slots to the centre: from 200, a
            // finger 50 points to the left gives 250.
            const float x = m_beganOx - (widget->touchMovePos().x - widget->touchBeganPos().x);
            // Must be taken before setMoveOx overwrites m_curOx, or the step would be lost.
            m_speed = x - m_curOx;
            m_idleTime = 0;
            setMoveOx(x, false);
            break;
        }
        case eng::ui::TouchPhase::Ended: {
            m_isTouching = false;
            // At offset 300 with a last step of 12 the aim is 420, which 200-point slots snap to
            // 400.
            const float t = std::max(0.0f, std::min(m_curOx + m_speed * kFlickFactor, m_maxOx));
            // adjustMoveDst ignores its argument and reads m_dstOx, so the aim has to be stored
            // first.
            m_dstOx = t;
            m_dstOx = adjustMoveDst(t);
            m_speed = 0;
            break;
        }
        case eng::ui::TouchPhase::Cancelled:
            break;
    }
}

void PreparePage_Base::update(float dt) {
    if (!isCarousel()) return;
    m_idleTime += dt;
    if (m_idleTime > kRestTime) {
        m_speed = 0;
        m_idleTime = 0;
    }
    // While a finger drags, setMoveOx keeps both offsets equal, so no glide pulls against it.
    if (std::fabs(m_dstOx - m_curOx) > kGlideRest) setMoveOx(m_dstOx, true);
}

void PreparePage_Base::onEnter() {
    eng::Node::onEnter();
    centreOnSaved();
}

void PreparePage_Base::centreOnSaved() {
    const int slot = savedSlot();
    if (slot >= 0) setMoveIdx(slot, false);
}

}  // namespace Y_Arcade
