// The world of the two pair-matching modes: mode 10 (one 6 x 11 board, no clock) and mode 11 (the
// boards of the pair stage table, each with a time limit, one stage after another). The player
// selects two tiles of one kind; they match when a path of at most three straight segments (two
// turns) joins them through empty cells, the ring of cells just outside the board counting as
// empty. Quick matches build a combo that scores more and may put award marks on tiles (gold, or
// time back in mode 11). With no match left the remaining kinds are reshuffled by themselves.
//
// The page owns the board, resets it for each round and calls update(dt) while no popup shows; it
// forwards touch-down points (doTouch) and uses the items (setChange, setTips, the clock reset by
// writing m_stageTimer). Outcomes go into the game-run state: 6 (mode 10 cleared), 14 (a mode-11
// stage passed, after the listener has shown the stage reward), 7 (time out). The page reads
// m_stage, m_score, m_pairs, m_comboPairs, m_awardGold, m_tilesLeft, m_changeMark, m_tipsShown and
// the stage clock, and writes m_goldTarget and m_timeTarget (screen points).
//
// Routes: for tiles in different columns a row route (down or up a column, along a row, up or down
// the other column) is tried first, then a column route; tiles in one column try only the column
// route, tiles in one row only the row route. The crossing line nearest to both tiles wins (a
// straight path first), ties to the lower index.
//
// Decisions of this file:
// - Stage rows: past the end of a table of more than 6 rows a random row from 6 on; past the end of
//   a shorter table its last row; with no table the mode-10 board (6 x 11, 20 kinds, no clock).
// - A stage's rows are clamped to 1-6 and its columns to 1-11; when rows x cols is odd the cell
//   dealt after the kinds have run out stays hidden.
// - A reshuffle first switches a shown hint off, so no stale highlight stays on a tile.
// - Missing figures, line particles or icons are skipped; scores, awards and the clock work the same.
#pragma once

#include "casual/pair/G_PosIdx.h"
#include "eng/Node.h"
#include "eng/Types.h"
#include "framework/G_Timer.h"

namespace eng {
class Particles;
}

namespace Y_Arcade {

class G_ObjPair;
class G_PairListener;

class G_PairGame : public eng::Node {
public:
    enum AWARD_KIND { AWARD_NONE = -1, AWARD_GOLD = 0, AWARD_TIME = 1 };

    static constexpr int kRowMax = 6;
    static constexpr int kColMax = 11;
    static constexpr int kLineCnt = 40;
    static constexpr float kCell = 72.0f;
    static constexpr int kNoRoute = -2;
    static constexpr int kAwardMax = 6;

    ENG_CREATE(G_PairGame)

    bool init() override;
    void reset();
    void doNextStage();
    void doRevive();
    void doTouch(const eng::Vec2& point);
    void setSelect(G_ObjPair* tile);
    bool setTips(bool on);
    bool setChange();
    void update(float dt) override;

    // Routes. checkPair and checkCanPair first take a picture of the empty cells; checkPair_R and
    // checkPair_C read the picture taken last.
    bool checkPair(int r1, int c1, int r2, int c2);
    bool checkPair(const G_ObjPair* a, const G_ObjPair* b);
    int checkPair_R(int r1, int c1, int r2, int c2) const;
    int checkPair_C(int r1, int c1, int r2, int c2) const;
    bool checkCanPair();
    eng::Vec2 getObjPos_show(int row, int col) const;

    void setListener(G_PairListener* l) { m_listener = l; }
    G_ObjPair* getTile(int row, int col) const { return m_tiles[row][col]; }

    eng::Node* m_tileLayer = nullptr;
    G_ObjPair* m_tiles[kRowMax][kColMax] = {};
    int m_rows = 0;
    int m_cols = 0;
    eng::Node* m_lineLayer = nullptr;
    eng::Node* m_effectLayer = nullptr;
    G_ObjPair* m_select[2] = {};
    int m_turnCount = 0;
    G_PosIdx m_turns[2];
    G_ObjPair* m_tips[2] = {};
    G_Timer m_stageTimer;
    int m_stage = 0;
    int m_score = 0;
    int m_pairs = 0;
    int m_combo = 0;
    float m_comboTime = 0;
    int m_comboPairs = 0;
    int m_awardGold = 0;
    int m_tilesLeft = -1;
    bool m_checkDue = false;
    bool m_changeMark = false;
    bool m_tipsShown = false;
    eng::Vec2 m_goldTarget;
    eng::Vec2 m_timeTarget;
    int m_awardCount = 0;

protected:
    G_PairGame() = default;
    ~G_PairGame() override;

private:
    void initStageInfo();
    void resetObjs(int rows, int cols, int kinds);
    void doPair();
    void showLines(const G_PosIdx& a, const G_PosIdx& b);
    void showLines_V(int col, int rowLo, int rowHi);
    void showLines_H(int row, int colLo, int colHi);
    void showLineSteps(int row, int col, int dRow, int dCol, int steps, float rotation);
    eng::Particles* getLine();
    void addEffect_combo(G_ObjPair* tile, int n);
    void addAward();
    void addEffect_award(G_ObjPair* tile);
    void takeEmptyCells();
    int findCrossing(bool byRow, int p1, int q1, int p2, int q2) const;
    bool checkPairOnCells(int r1, int c1, int r2, int c2);
    bool isCellEmpty(int row, int col) const { return m_emptyCells[row][col]; }   // active area only
    bool isMode(int mode) const;

    G_PairListener* m_listener = nullptr;
    bool m_emptyCells[kRowMax][kColMax] = {};
};

}  // namespace Y_Arcade
