// The blitz banner of the thrown-fruit game: the figure "fruit_blitz" shows a bonus on its bones
// "score1"-"score3" (left-aligned, as on the combo banner), plays its clip once and hides itself
// when the clip has ended.
#pragma once
#include "casual/fruit/G_ComboShow.h"

namespace Y_Arcade {

class G_BlitzShow : public G_ComboShow {
public:
    ENG_CREATE(G_BlitzShow)
    bool init() override;

    void setShow(int score);

protected:
    G_BlitzShow() = default;
};

}  // namespace Y_Arcade
