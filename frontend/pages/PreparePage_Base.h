// The middle of the pre-game page: one of six pages, chosen by the mode's game. Four are horizontal
// carousels of a game's skins (snake skins, sword heroes, pair-game skins, cars): the player drags
// the row of previews, it glides on with inertia and snaps to the nearest slot, and the preview
// nearest the centre is the selected skin, drawn largest. The fruit and knife pages are static
// scene files without skins. This class holds what all six share and the whole carousel motion;
// the subclasses give the scene file, the list of rows, the previews and the selection look.
//
// Offsets: slot k sits at the centre when m_curOx is k x slot width. Per frame (update, called by
// the pre-game page for the shown page only) a rest of more than 0.2 s since the last drag move
// drops the drag's speed, and the offset glides towards m_dstOx: 5 % of a long way per frame,
// 5 points per frame over the last 100 points, landing exactly within 5 points.
// Drag (touchEvent_move, bound to the touch panel, child 100 of the panel): began keeps the
// offset; each move follows the finger exactly and keeps the move's step as the speed; the release
// aims at the offset plus ten times the last step (clamped to the row), snapped to the nearest
// slot (exactly halfway goes to the later slot); a cancelled drag does nothing.
// Drawing (updateSkins, after every move): preview k moves with the row and scales with its
// distance d from the centre (the subclass's curve: near - drop x d / slot width within one slot,
// far beyond), then the slot nearest the centre becomes the selection.
//
// Building: the scene file's root is added; its child 100 is the panel; on the carousels the
// panel's child 100 is the touch panel, whose children are the previews, one per slot, placed at
// (w / 2 + k x slot width, h / 2 + the page's lift) of the touch panel's size (w, h).
//
// Decisions of this file:
// - A preview that cannot be made (a missing picture or figure) is replaced by an empty node, so
//   slots, previews and skins stay aligned; a carousel without a touch panel (logged) keeps its
//   slots without previews.
// - The re-centring on the saved skin is one step (centreOnSaved) that onEnter and the pre-game
//   page's entry both run, so the page never runs an engine entry twice.
#pragma once
#include <string>
#include <vector>

#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {
class Ref;
namespace ui {
class Widget;
}
}  // namespace eng

namespace Y_Arcade {

class PreparePage_Base : public eng::Node {
public:
    static constexpr int kPanelTag = 100;
    static constexpr int kTouchPanelTag = 100;
    static constexpr float kRestTime = 0.2f;    // a drag resting longer has no inertia
    static constexpr float kFlickFactor = 10.0f;

    ~PreparePage_Base() override;

    // The virtual operations of every page, in this order.
    virtual void setSelect(int k);           // the base stores k
    virtual int getSelect();
    virtual int getSkinIdx();                // skin row under the centre; -1: none
    virtual int getIndex_skinIdx(int skin);  // carousel slot of a skin row
    virtual void updateSkins();
    virtual void setMoveIdx(int slot, bool ignored);
    virtual void setMoveOx(float x, bool glide);
    virtual float adjustMoveDst(float dst);  // the nearest slot to m_dstOx; 0 without skins
    virtual void touchEvent_move(eng::Ref* sender, eng::ui::TouchPhase type);

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // Jumps to the slot of the skin kept in the save data (pages without skins: nothing).
    void centreOnSaved();

    eng::Node* getPanel() const { return m_panel; }
    eng::ui::Widget* getTouchPanel() const { return m_touchPanel; }
    int getSlotCnt() const { return m_slotCnt; }
    float getSlotWidth() const { return m_look.slotWidth; }
    eng::Node* getPreview(int k) const;
    const char* getSceneFile() const { return m_look.sceneFile; }

    // The carousel state (all offsets in points).
    int m_select = -1;
    float m_curOx = 0;
    float m_dstOx = 0;
    float m_maxOx = 0;
    bool m_isTouching = false;
    float m_beganOx = 0;
    float m_speed = 0;
    float m_idleTime = 0;

protected:
    // How a page looks: its scene file and, for a carousel, the slot width, the previews' lift
    // above the touch panel's middle and the scale curve (near at the centre, minus drop over one
    // slot, far beyond one slot; start: the scale a preview is made with, 0 for none).
    struct Look {
        const char* sceneFile;
        float slotWidth = 0;   // 0: a page without skins
        float lift = 0;
        float nearScale = 1, dropScale = 0, farScale = 1, startScale = 0;
    };
    explicit PreparePage_Base(const Look& look);

    bool isCarousel() const { return m_look.slotWidth > 0; }
    int nearestSlot(float ox) const;   // int(ox / slot width + 0.5)

    // The carousels' parts.
    virtual int buildRows() { return 0; }                // the rows shown; returns their count
    virtual eng::Node* makePreview(int slot) { return nullptr; }   // null: cannot be made
    virtual int savedSlot() { return -1; }               // slot of the saved skin; -1: none

    std::vector<eng::Node*> m_previews;   // children of the touch panel, by slot

private:
    void buildPreviews();

    Look m_look;
    eng::Node* m_panel = nullptr;
    eng::ui::Widget* m_touchPanel = nullptr;
    int m_slotCnt = 0;
};

}  // namespace Y_Arcade
