// The carousels whose previews are animated figures (sword heroes, pair-game skins, cars): one
// figure per row of the game's skin table, slot = row. The figure of the selected slot plays its
// selected action, every other figure its unselected action, both looping; the selection changes
// (and the actions with it) at every moment of a drag or a glide. The selected skin is kept in the
// game's skin record.
//
// Decisions of this file: getSkinIdx gives -1 when the selected slot lies outside the rows; a slot
// whose figure cannot be made holds an empty node and plays nothing.
#pragma once
#include <string>

#include "frontend/pages/PreparePage_Base.h"

namespace Y_Arcade {

class G_AniPlayer;
class G_GDSkin;

class PreparePage_Armature : public PreparePage_Base {
public:
    void setSelect(int k) override;
    int getSkinIdx() override;

    G_AniPlayer* getFigure(int slot) const;

protected:
    PreparePage_Armature(const Look& look, int table);

    virtual std::string figureName(int row) = 0;
    virtual int actionOf(G_AniPlayer* figure, int row, bool selected) = 0;
    virtual G_GDSkin* record() = 0;

    int buildRows() override;
    eng::Node* makePreview(int slot) override;
    int savedSlot() override;

private:
    void playAction(int slot, bool selected);

    int m_table;
};

}  // namespace Y_Arcade
