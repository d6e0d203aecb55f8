// The level reward chest ("ui26level_boxScene.csb"), shown by the level selection with a chest
// code when a cleared level's reward is a chest: code 0 items 0, 1 and 2 (one each), code 1 every
// mode whose mode row has unlock kind 2 unlocked (four pictures shown), any other code one random
// item. The contents are credited (and saved) when the entry starts, before any reveal; the chest
// figure (LvRwdBoxNode) then reveals them one per tap on the open button (302). After the last
// reveal the close button (300) and, with a next level, the next-level button (301) grow in.
//
// Next level: the current mode's best stage while it is below the row count of the fruit (mode 5)
// or virus (mode 1) level table; never for another mode (mode 13 included). Button 301 closes and,
// once the exit has ended, starts it through the round door. The native ad shows from the end of
// the entry to the start of the exit.
//
// Decisions of this file:
// - A chest figure whose scene file does not load is left out: the contents are still credited and
//   the finishing step comes at once, so the popup can be closed.
#pragma once
#include "frontend/popups/ChestPopup.h"

namespace Y_Arcade {

class Pop_LvRwd_Box : public ChestPopup<Pop_LvRwd_Box> {
public:
    static constexpr const char* kSceneFile = "ui26level_boxScene.csb";
    enum BOX_CODE { BOX_ITEMS = 0, BOX_MODES = 1 };

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void doExitStart() override;

    LvRwdBoxNode* getBoxNode() const { return m_node; }

private:
    void creditContents(int code);
};

}  // namespace Y_Arcade
