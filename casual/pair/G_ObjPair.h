// One tile of the pair board: a kind shown on an animated figure of the player's tile skin, an
// optional award mark, and the looks the board needs (idle, selected, hinted, vanishing after a
// match, the shrink and grow of a reshuffle). It answers the board's questions (ready, empty for a
// path, gone, touched) and decides nothing about the game. The board creates all tiles once, calls
// their update itself and re-dresses them for every stage.
//
// Figures: skin 0 "pair_fruit", 1 "pair_candy" (editor armatures; actions 0 idle, 1 selected,
// 2 vanish, 3 hint; bones "icon0" and "icon1" show kind k as display k); the award mark "pair_pro"
// (action = award kind). A missing figure leaves the tile's body empty or the mark absent: the
// tile's rules (kind, award, states) work the same, and a vanish without a figure is over at once.
//
// Decisions of this file:
// - The body is a member built in place. Its construction count is the tile's own reference, so
//   the parent's release never frees it; the destructor takes it off the tile before the members
//   are destroyed.
// - reset() stops the tile's running actions and restores scale 1, so a reshuffle cut short by a
//   screen exit cannot land on the next deal.
#pragma once

#include "eng/Node.h"
#include "framework/G_AniPlayer.h"

namespace Y_Arcade {

class G_ObjPair : public eng::Node {
public:
    static constexpr float kHalfSize = 36.0f;   // half of the 72 x 72 touch square

    ENG_CREATE(G_ObjPair)

    bool init() override;
    void setType(int type);
    void setIndex(int k);
    void reset(int type, int index);
    void setAward(int a);
    void setSelected(bool on);
    void setTipShow(bool on);
    void setChange(int k);
    void setPaired();
    void update(float dt) override;
    bool isTouched(const eng::Vec2& point) const;

    bool isReady() const { return isVisible() && !m_changing && !m_paired; }
    bool isEmpty() const { return !isVisible() || m_paired; }
    bool isOver() const { return !isVisible(); }

    int m_row = 0;
    int m_col = 0;
    G_AniPlayer m_tile;
    int m_type = -1;
    int m_index = -1;
    G_AniPlayer* m_awardMark = nullptr;
    int m_award = -1;
    bool m_changing = false;
    bool m_paired = false;

protected:
    G_ObjPair() = default;
    ~G_ObjPair() override;

private:
    void placeMark(bool raised);
    void updateZ(bool on);
};

}  // namespace Y_Arcade
