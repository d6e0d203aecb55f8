/*
 * Builds one spot-the-differences picture from a level row and turns taps on it into calls to the
 * page. setLv fills per-area arrays sharing one index, and the other methods work through those
 * arrays. A tap changes no found state here: it goes through takeTap to the page, and markFound
 * has to be called back to record the find. From there update, which needs calling repeatedly,
 * moves the marker on to its resting clip.
 */
#include "casual/differences/DifferencesNode.h"

#include <cstdio>

#include "casual/differences/G_DiffListener.h"
#include "eng/SceneFile.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Widget.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/G_GC.h"

namespace Y_Arcade {

namespace {
// The picture, the first area and the object share tag 100 without clashing, since each is looked
// up under a different parent: scene, picture, area.
constexpr int kPictureTag = 100;
constexpr int kObjectTag = 100;
constexpr int kButtonTag = 200;
constexpr int kMarkTag = 300;
constexpr const char* kErrorFigure = "dif_error";
}  // namespace

DifferencesNode::~DifferencesNode() = default;

bool DifferencesNode::init() { return eng::Node::init(); }

void DifferencesNode::setLv(int lv, bool first) {
    m_lv = lv;
    m_isFirst = first;
    if (m_scene) {
        m_scene->removeFromParent();
        m_scene = nullptr;
    }
    // These pointers lead into the scene just removed, so they are cleared before any early return
    // below can leave them stale.
    m_picture = nullptr;
    for (int i = 0; i < kAreaCnt; ++i) {
        m_areas[i] = nullptr;
        m_objects[i] = nullptr;
        m_marks[i] = nullptr;
        m_found[i] = FOUND_NONE;
    }

    const auto* row = static_cast<const DifferencesLvData*>(
        G_GC::getShared()->get(G_GC::CFG_DIFFERENCES_LV, lv));
    if (!row) return;
    char file[48];
    std::snprintf(file, sizeof file, "ui28dif_level%d.csb", row->picture);
    m_scene = eng::SceneFile::loadNode(file);
    if (!m_scene) return;   // an empty picture: nothing can be found on it
    addChild(m_scene);

    m_picture = dynamic_cast<eng::ui::Widget*>(m_scene->getChildByTag(kPictureTag));
    if (!m_picture) return;
    m_picture->setTouchListener(
        [this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent_error(sender, type); });

    // The range is half open: firstSpot 3 with diffCount 4 shows areas 3 to 6.
    const int from = row->firstSpot;
    const int to = row->firstSpot + row->diffCount;
    for (int i = 0; i < kAreaCnt; ++i) {
        auto* area = dynamic_cast<eng::ui::Widget*>(m_picture->getChildByTag(kFirstAreaTag + i));
        if (!area) continue;   // a missing area counts as a hidden one
        const bool shown = i >= from && i < to;
        area->setVisible(shown);
        // A hidden area keeps its null entry, which is what makes isAreaShown and getArea treat it
        // as absent.
        if (!shown) continue;
        m_areas[i] = area;
        if (eng::Node* object = area->getChildByTag(kObjectTag)) {
            object->setVisible(first);
            m_objects[i] = object;
        }
        if (auto* button = dynamic_cast<eng::ui::Button*>(area->getChildByTag(kButtonTag))) {
            button->setZoomScale(-0.1f);
            button->setTouchListener(
                [this](eng::Ref* sender, eng::ui::TouchPhase type) { touchEvent(sender, type); });
        }
        if (auto* mark = dynamic_cast<eng::arm::Armature*>(area->getChildByTag(kMarkTag))) {
            mark->setVisible(false);
            m_marks[i] = mark;
        }
    }
}

bool DifferencesNode::isAreaShown(int i) const {
    return i >= 0 && i < kAreaCnt && m_areas[i] && m_areas[i]->isVisible();
}

void DifferencesNode::playMark(int i, const char* clip, int loop) {
    eng::arm::Armature* mark = m_marks[i];
    if (mark && mark->animation()) mark->animation()->play(clip, -1, loop);
}

void DifferencesNode::setShowTip(int i, bool on) {
    // Once an area is found its marker belongs to the find, so a late call to hide the hint cannot
    // hide it.
    if (!isAreaShown(i) || m_found[i] != FOUND_NONE || !m_marks[i]) return;
    m_marks[i]->setVisible(on);
    if (on) playMark(i, "tip1", 1);
}

void DifferencesNode::markFound(int i) {
    if (i < 0 || i >= kAreaCnt) return;
    m_found[i] = FOUND_NEW;
    if (m_marks[i]) {
        m_marks[i]->setVisible(true);
        playMark(i, "true1", 0);
    }
}

void DifferencesNode::update(float) {
    for (int i = 0; i < kAreaCnt; ++i) {
        if (m_found[i] != FOUND_NEW || !isAreaShown(i)) continue;
        eng::arm::Armature* mark = m_marks[i];
        // An area without a playable marker stays FOUND_NEW.
        if (!mark || !mark->animation() || !mark->animation()->isComplete()) continue;
        // Leaving FOUND_NEW makes this a one-time step; otherwise "true2" could be started again
        // on a later update.
        m_found[i] = FOUND_SETTLED;
        playMark(i, "true2", 1);
    }
}

eng::ui::Widget* DifferencesNode::takeTap(eng::Ref* sender, eng::ui::TouchPhase type) {
    // A non-null result implies m_page is set, so both touch handlers use it unchecked.
    if (!m_page || !m_page->isTouchEnable()) return nullptr;
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    if (!widget) return nullptr;
    if (type == eng::ui::TouchPhase::Began) G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
    return type == eng::ui::TouchPhase::Ended ? widget : nullptr;
}

void DifferencesNode::touchEvent_error(eng::Ref* sender, eng::ui::TouchPhase type) {
    eng::ui::Widget* widget = takeTap(sender, type);
    if (!widget || !m_page->doError()) return;   // the early tutorial steps show nothing
    G_AniPlayer* mark = G_AniPlayer::create(kErrorFigure, G_AniPlayer::ANI_ARMATURE);
    if (!mark) return;
    // Converts the screen point to the widget's own coordinates, measured from its corner: touch
    // (500,300), widget at (400,250) and anchor offset (200,150) give (300,200).
    mark->setPosition(widget->touchEndPos() - widget->getWorldPosition() + widget->getAnchorPointInPoints());
    mark->setAction(0, false);
    mark->setAutoRemoveOnOver(true);
    widget->addChild(mark);
}

void DifferencesNode::touchEvent(eng::Ref* sender, eng::ui::TouchPhase type) {
    eng::ui::Widget* button = takeTap(sender, type);
    eng::Node* area = button ? button->getParent() : nullptr;
    if (!area) return;
    // The area's tag gives the index, so tag 107 means area 7; the button must be a direct child
    // of its area.
    const int i = area->getTag() - kFirstAreaTag;
    if (i < 0 || i >= kAreaCnt || m_found[i] != FOUND_NONE) return;
    // World minus local position leaves the area's origin on screen, to which the marker's local
    // position is added: (640,360) - (30,20) + (35,25) = (645,365). Without a marker the page gets
    // the origin itself.
    eng::Vec2 p = button->getWorldPosition() - button->getPosition();
    if (m_marks[i]) p += m_marks[i]->getPosition();
    m_page->doFound(i, p);
}

}  // namespace Y_Arcade
