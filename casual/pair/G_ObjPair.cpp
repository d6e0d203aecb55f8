/*
 * Keeps the look of one tile in step with its state flags. The board calls reset() for each deal
 * and then switches the looks; two of them, the reshuffle and the vanish, take time and make
 * isReady() false until they end. The reshuffle ends through its own action sequence, the vanish
 * only through update(), which the board has to call.
 */
#include "casual/pair/G_ObjPair.h"

#include <new>

#include "eng/CallFunc.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"

namespace Y_Arcade {

namespace {

const char* skinFigure(int type) {
    switch (type) {
        case 0:
            return "pair_fruit";
        case 1:
            return "pair_candy";
        default:
            return "";
    }
}

enum { ACT_IDLE = 0, ACT_SELECTED = 1, ACT_VANISH = 2, ACT_HINT = 3 };
const eng::Vec2 kMarkPos(20, -16);
const eng::Vec2 kMarkRaised(20, -10);

}  // namespace

G_ObjPair::~G_ObjPair() {
    // The body lives inside this object: take it off before the members go.
    if (m_tile.getParent()) m_tile.removeFromParentAndCleanup(true);
}

bool G_ObjPair::init() {
    if (!eng::Node::init()) return false;
    m_tile.init();
    m_tile.setPosition(0, 0);
    addChild(&m_tile, 20);
    m_awardMark = G_AniPlayer::create("pair_pro", G_AniPlayer::ANI_ARMATURE);
    if (m_awardMark) {
        m_awardMark->setPosition(kMarkPos);
        addChild(m_awardMark, 30);
    }
    setCascadeOpacityEnabled(true);
    return true;
}

void G_ObjPair::setType(int type) {
    if (type == m_type) return;
    m_type = type;
    m_tile.init(skinFigure(type), G_AniPlayer::ANI_ARMATURE);
    // A new figure has not been given a kind yet. Keeping the old index would let setIndex()
    // return early for the same kind and leave the figure undressed.
    m_index = 0;
}

void G_ObjPair::setIndex(int k) {
    if (k == m_index) return;
    m_index = k;
    if (auto* arm = dynamic_cast<eng::arm::Armature*>(m_tile.getDisplay())) {
        for (const char* name : {"icon0", "icon1"}) {
            if (eng::arm::Bone* b = arm->bone(name)) b->changeDisplay(k, true);
        }
    }
    int action = m_tile.getCurActionIndex();
    // Starts the current action again with its loop flag, so changing the kind does not change the
    // tile's state.
    m_tile.setAction(action, m_tile.isActionLoop());
    placeMark(action == ACT_SELECTED);
}

void G_ObjPair::placeMark(bool raised) {
    if (m_awardMark) m_awardMark->setPosition(raised ? kMarkRaised : kMarkPos);
}

// Higher rows draw over lower ones, and within a row higher columns over lower ones; a raised tile
// lies above them all. Row 3, column 5 gives 305, raised 10305.
void G_ObjPair::updateZ(bool on) { setLocalZOrder(m_col + m_row * 100 + (on ? 10000 : 0)); }

void G_ObjPair::reset(int type, int index) {
    stopAllActions();
    setScale(1.0f);
    setVisible(true);
    // The type goes before the index because setType() sets the index back to 0.
    setType(type);
    setIndex(index);
    setAward(-1);
    m_changing = false;
    m_paired = false;
    // Needed even after setIndex(), which may return early or restart the action of the last deal,
    // such as the vanish.
    m_tile.setAction(ACT_IDLE, true);
    placeMark(false);
    updateZ(false);
}

void G_ObjPair::setAward(int a) {
    // Any negative value is stored as -1, "no award". The value is kept even when the mark's
    // figure is missing.
    m_award = a < 0 ? -1 : a;
    if (!m_awardMark) return;
    m_awardMark->setAction(a < 0 ? 0 : a, false);
    m_awardMark->setVisible(a >= 0);
}

void G_ObjPair::setSelected(bool on) {
    m_tile.setAction(on ? ACT_SELECTED : ACT_IDLE, true);
    placeMark(on);
    updateZ(on);
}

void G_ObjPair::setTipShow(bool on) {
    m_tile.setAction(on ? ACT_HINT : ACT_IDLE, true);
    placeMark(false);
    updateZ(on);
}

void G_ObjPair::setChange(int k) {
    // The tile is out of play for the 0.4 s of the sequence. It keeps its old kind until it has
    // shrunk to nothing, so the swap is not seen.
    m_changing = true;
    float s = getScale();
    stopAllActions();
    runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.2, 0.0f),
        eng::CallFunc::create([this, k] { setIndex(k); }),
        eng::ScaleTo::create(0.2, s),
        eng::CallFunc::create([this] { m_changing = false; }),
    }));
}

void G_ObjPair::setPaired() {
    // From here on the tile counts as empty for routes though it is still visible, so other pairs
    // can connect through it during the vanish. m_award stays, because the board still pays it
    // out.
    m_paired = true;
    if (m_awardMark) m_awardMark->setVisible(false);
    placeMark(false);
    m_tile.setAction(ACT_VANISH, false);
}

void G_ObjPair::update(float) {
    // Hiding the tile is what makes isOver() true and lets the board count it as gone.
    if (isVisible() && m_paired && m_tile.isActionOver()) {
        m_paired = false;
        setVisible(false);
    }
}

bool G_ObjPair::isTouched(const eng::Vec2& point) const {
    // The point must be in the coordinates of the tile's parent. The edges do not count: a tile at
    // x = 100 takes 64 < x < 136.
    const eng::Vec2& p = getPosition();
    return point.x > p.x - kHalfSize && point.x < p.x + kHalfSize && point.y > p.y - kHalfSize &&
           point.y < p.y + kHalfSize;
}

}  // namespace Y_Arcade
