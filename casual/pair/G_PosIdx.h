// A cell of the pair board: row (0 at the bottom) and column (0 at the left). The ring just outside
// the board uses row or column -1 and the board's row or column count; (-1, -1) marks "none".
#pragma once

namespace Y_Arcade {

struct G_PosIdx {
    int row = -1;
    int col = -1;

    bool operator==(const G_PosIdx& o) const { return row == o.row && col == o.col; }
    bool operator!=(const G_PosIdx& o) const { return !(*this == o); }
};

}  // namespace Y_Arcade
