// The snake skins' carousel of the pre-game page ("ui07startNode_Snake.csb"): the rows of the snake
// skin table except its last (the virus mode's enemy, never owned), in ascending SkinData::order
// (equal orders keep table order), each shown by its picture "img/snake/skin_show_<row + 1>.png".
// Slots are 200 points apart; a preview scales from 0.7 at the centre to 0.4 one slot away. The
// selected skin is kept in G_GDSnake.
//
// Decisions of this file: getSkinIdx gives -1 when the selected slot lies outside the list.
#pragma once
#include <vector>

#include "frontend/pages/PreparePage_Base.h"

namespace Y_Arcade {

class PreparePage_Snake : public PreparePage_Base {
public:
    static constexpr const char* kSceneFile = "ui07startNode_Snake.csb";

    ENG_CREATE(PreparePage_Snake)

    int getSkinIdx() override;
    int getIndex_skinIdx(int skin) override;

    const std::vector<int>& getSkinList() const { return m_skinList; }

protected:
    PreparePage_Snake();
    int buildRows() override;
    eng::Node* makePreview(int slot) override;
    int savedSlot() override;

private:
    std::vector<int> m_skinList;   // skin rows in display order
};

}  // namespace Y_Arcade
