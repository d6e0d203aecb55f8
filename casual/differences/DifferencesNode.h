// One of the two pictures of spot-the-differences: the level's picture scene
// ("ui28dif_level%d.csb", the row's picture number), its 13 area widgets (tags 100-112 under the
// picture widget 100) of which the row's firstSpot .. firstSpot + diffCount - 1 are shown, the
// differing object of each area (child 100, shown only on the first picture), its button (200)
// and its marker armature (300: "tip1" hint, "true1" just found, "true2" settled).
//
// The node is stepped by its page (update is not scheduled) and reaches the page only through
// its listener: a tap between the areas asks doError(), a tap on an unfound area's button gives
// doFound(i, marker position on screen). A find counts on both pictures: the page marks it on
// each with markFound(i).
//
// Decisions of this file:
// - A missing scene file or picture widget leaves the picture empty; a missing area tag counts as
//   a hidden area, a missing object, button or marker skips what uses it.
// - Every marker's clip change goes through its armature's animation; markers without an
//   animation are left as they are.
#pragma once
#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {
namespace arm {
class Armature;
}
namespace ui {
class Widget;
}
}  // namespace eng

namespace Y_Arcade {

class G_DiffListener;

class DifferencesNode : public eng::Node {
public:
    enum FOUND_STATE { FOUND_NONE = 0, FOUND_NEW = 1, FOUND_SETTLED = 2 };
    static constexpr int kAreaCnt = 13;
    static constexpr int kFirstAreaTag = 100;

    ENG_CREATE(DifferencesNode)
    ~DifferencesNode() override;
    bool init() override;

    void setListener(G_DiffListener* page) { m_page = page; }

    // Loads level lv (configuration table 13) with every area unfound; first: the picture that
    // shows the differing objects.
    void setLv(int lv, bool first);
    // The hint marker of area i, shown (looping "tip1") or hidden, when the area is shown and
    // unfound.
    void setShowTip(int i, bool on);
    // A find registered by the page: area i found, its marker shown playing "true1" once.
    void markFound(int i);
    // Areas whose "true1" has played out settle into looping "true2".
    void update(float dt) override;

    // Touch handlers of the picture widget (a wrong tap) and of the areas' buttons (a find).
    void touchEvent_error(eng::Ref* sender, eng::ui::TouchPhase type);
    void touchEvent(eng::Ref* sender, eng::ui::TouchPhase type);

    // Read by the page and tests.
    bool isAreaShown(int i) const;
    int getFound(int i) const { return (i >= 0 && i < kAreaCnt) ? m_found[i] : FOUND_NONE; }
    eng::ui::Widget* getArea(int i) const { return (i >= 0 && i < kAreaCnt) ? m_areas[i] : nullptr; }
    eng::Node* getObject(int i) const { return (i >= 0 && i < kAreaCnt) ? m_objects[i] : nullptr; }
    eng::arm::Armature* getMark(int i) const { return (i >= 0 && i < kAreaCnt) ? m_marks[i] : nullptr; }
    eng::ui::Widget* getPicture() const { return m_picture; }
    eng::Node* getScene() const { return m_scene; }
    int getLv() const { return m_lv; }
    bool isFirst() const { return m_isFirst; }

protected:
    DifferencesNode() = default;

private:
    void playMark(int i, const char* clip, int loop);
    // The press sound and the release of a tap while the page takes taps: the released widget,
    // else null.
    eng::ui::Widget* takeTap(eng::Ref* sender, eng::ui::TouchPhase type);

    G_DiffListener* m_page = nullptr;
    eng::Node* m_scene = nullptr;
    int m_lv = 0;
    bool m_isFirst = false;
    eng::ui::Widget* m_areas[kAreaCnt] = {};
    eng::Node* m_objects[kAreaCnt] = {};
    eng::arm::Armature* m_marks[kAreaCnt] = {};
    int m_found[kAreaCnt] = {};
    eng::ui::Widget* m_picture = nullptr;
};

}  // namespace Y_Arcade
