/*
 * Runs the pair board: deals kinds two by two, takes picks, finds routes with at most two turns
 * and pays for matches. Input only marks tiles in m_select; update() judges them, so a touch shows
 * its result on a later step. A successful route check leaves its corners in m_turns and
 * m_turnCount, and doPair() draws from these, so no other check may run between the two. The same
 * search also looks for a possible match once the board has settled, which supplies the hint or
 * starts a reshuffle. The end of a stage is reported through the shared run state and the
 * listener.
 */
#include "casual/pair/G_PairGame.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "casual/pair/G_ObjPair.h"
#include "casual/pair/G_PairListener.h"
#include "eng/MoveTo.h"
#include "eng/Particles.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/DiffData.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"

namespace Y_Arcade {

namespace {

const char* const kLineFile = "img/pair/pair_line.plist";
const char* const kGoldIcon = "img/pair/award_gold.png";
const char* const kTimeIcon = "img/pair/award_time.png";
// Size of the local lists below; the largest board fits, and resetObjs() clamps every deal to it.
constexpr int kCellCnt = G_PairGame::kRowMax * G_PairGame::kColMax;
constexpr int kFirstRandomRow = 6;   // stages past the table's end draw a row from here on
constexpr float kTimeAward = 5.0f;
constexpr int kGoldAward = 5;

void playEffect(int index) { G_Music::getShared()->play_EF(index, false); }
int rnd(int n) { return G_Tools::getRandom(static_cast<unsigned int>(n)); }

// Takes entry i out of list[0..n), keeping the order of the rest.
int takeAt(int* list, int& n, int i) {
    // Needs 0 <= i < n. Drawing random entries this way deals each one exactly once.
    int v = list[i];
    for (int k = i; k + 1 < n; ++k) list[k] = list[k + 1];
    --n;
    return v;
}

}  // namespace

G_PairGame::~G_PairGame() = default;

bool G_PairGame::init() {
    if (!eng::Node::init()) return false;
    m_tileLayer = eng::Node::create();
    addChild(m_tileLayer, 0);
    for (int i = 0; i < kRowMax; ++i) {
        for (int j = 0; j < kColMax; ++j) {
            G_ObjPair* t = G_ObjPair::create();
            // Other methods use every entry of m_tiles without a null check, so one missing tile
            // fails the whole board.
            if (!t) return false;
            t->m_row = i;
            t->m_col = j;
            // Hidden tiles count as gone, so nothing is in play before the first deal.
            t->setVisible(false);
            m_tileLayer->addChild(t);
            m_tiles[i][j] = t;
        }
    }
    m_lineLayer = eng::Node::create();
    addChild(m_lineLayer, 1);
    for (int k = 0; k < kLineCnt; ++k) {
        eng::Particles* p = eng::Particles::create(kLineFile);
        if (!p) break;   // no line picture: matches draw no lines
        // An emitter that is not active is what getLine() looks for, so these pieces form the
        // stock it draws from.
        p->stopEmitting();
        m_lineLayer->addChild(p);
    }
    m_effectLayer = eng::Node::create();
    addChild(m_effectLayer, 2);
    return true;
}

bool G_PairGame::isMode(int mode) const { return G_GameRun::getShared()->m_modeIdx == mode; }

eng::Vec2 G_PairGame::getObjPos_show(int row, int col) const {
    // Centres the active area on the board's origin: with 4 columns, column 0 lies 1.5 cells to
    // the left and column 3 1.5 cells to the right. Depends on m_rows and m_cols, so these must be
    // set first. Row -1 or m_rows is valid too and gives the ring around the board, where routes
    // may run.
    return eng::Vec2(static_cast<float>(col) * kCell - static_cast<float>(m_cols - 1) * (kCell / 2),
                     static_cast<float>(row) * kCell - static_cast<float>(m_rows - 1) * (kCell / 2));
}

// ---- round and stages -------------------------------------------------------------------------

void G_PairGame::reset() {
    // Play resumes at the stage stored for the current mode, not at stage 0.
    m_stage = G_GD::getShared()->getMode()->getValue(G_GameRun::getShared()->m_modeIdx, G_GDMode::VALUE_STAGE_LAST);
    initStageInfo();
}

void G_PairGame::doNextStage() {
    m_stage += 1;
    initStageInfo();
}

// The board, the score and the picks stay as they are; only the clock starts over.
void G_PairGame::doRevive() { m_stageTimer.m_elapsed = 0; }

void G_PairGame::initStageInfo() {
    // 1. The stage's board.
    int rows = kRowMax;
    int cols = kColMax;
    int kinds = 20;
    float time = -1;
    if (isMode(ModeData::MODE_PAIR_LEVEL)) {
        G_GC* gc = G_GC::getShared();
        int n = gc->getCnt(G_GC::CFG_DIFF_PAIR);
        int row = -1;
        // Chooses the table row. With 10 rows, stage 4 takes row 4 and stage 12 a random row from
        // 6 on. With 4 rows, stage 12 takes row 3, the last one. An empty table leaves row at -1
        // and the defaults in force.
        if (m_stage >= 0 && m_stage < n) {
            row = m_stage;
        } else if (n > kFirstRandomRow) {
            row = G_Tools::getRandom(kFirstRandomRow, n);
        } else if (n >= 1) {
            row = n - 1;
        }
        if (row >= 0) {
            const auto* d = static_cast<const DiffData*>(gc->get(G_GC::CFG_DIFF_PAIR, row));
            rows = d->rows;
            cols = d->cols;
            kinds = d->kinds;
            time = d->time;
        }
    }
    // 2. Deal.
    resetObjs(rows, cols, kinds);
    // 3. Lines and effects off.
    for (eng::Node* n : m_lineLayer->getChildren()) {
        if (auto* p = dynamic_cast<eng::Particles*>(n)) {
            p->restart();
            p->stopEmitting();
        }
    }
    // Removes award icons and combo figures still running from the stage before.
    m_effectLayer->removeAllChildren();
    // 4. Counters.
    m_select[0] = m_select[1] = nullptr;
    // The old hint belongs to the last deal. Until checkCanPair() finds a new pair, setTips()
    // refuses.
    m_tips[0] = m_tips[1] = nullptr;
    m_stageTimer.m_elapsed = 0;
    m_stageTimer.m_duration = time;
    m_score = m_pairs = m_combo = m_comboPairs = m_awardGold = 0;
    m_comboTime = 0;
    // Means "not counted yet"; 0 would read as a cleared board to the page's item buttons.
    m_tilesLeft = -1;
    // The first settled update checks the new deal, which fills the hint or reshuffles a deal
    // without a match.
    m_checkDue = true;
    m_changeMark = false;
    m_tipsShown = false;
    m_awardCount = 0;
}

void G_PairGame::resetObjs(int rows, int cols, int kinds) {
    rows = std::clamp(rows, 1, kRowMax);
    cols = std::clamp(cols, 1, kColMax);
    int list[kCellCnt];
    int n = 0;
    // Kinds enter the list two at a time, so each one can be cleared completely. An odd area
    // leaves one cell over: 3 x 3 gives 4 pairs, 8 tiles and one hidden cell.
    for (int i = 0; i < rows * cols / 2; ++i) {
        // With kinds 0 every pair has a kind of its own, with -1 all tiles are kind 0, and
        // otherwise the kinds repeat in turn: with 20 kinds, pair 20 is kind 0 again.
        int kind = kinds == 0 ? i : (kinds == -1 ? 0 : i % kinds);
        list[n++] = kind;
        list[n++] = kind;
    }
    // Set before the loop, because getObjPos_show() centres the tiles with them.
    m_rows = rows;
    m_cols = cols;
    int skin = G_GD::getShared()->getPair()->m_skin;
    // Goes over the full grid, not just the active area, so tiles of a larger stage before this
    // one are hidden.
    for (int i = 0; i < kRowMax; ++i) {
        for (int j = 0; j < kColMax; ++j) {
            G_ObjPair* t = m_tiles[i][j];
            t->setPosition(getObjPos_show(i, j));
            if (i < rows && j < cols && n > 0) {
                t->reset(skin, takeAt(list, n, rnd(n)));
            } else {
                t->setVisible(false);
            }
        }
    }
}

// ---- input and items --------------------------------------------------------------------------

void G_PairGame::doTouch(const eng::Vec2& point) {
    float scale = getScale();
    // The point is in the coordinates of the board's parent. Taking off the board's position and
    // scale brings it to those of the tiles, which isTouched() compares with.
    eng::Vec2 local((point.x - getPositionX()) / scale, (point.y - getPositionY()) / scale);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            G_ObjPair* t = m_tiles[i][j];
            // Vanishing and changing tiles let the touch fall through, so they can never be
            // picked.
            if (!t->isReady() || !t->isTouched(local)) continue;
            // The hint goes off before the pick. Done afterwards it would set a touched hint tile
            // back to its idle look although it is selected.
            if (m_tipsShown && m_tips[0] && m_tips[1] && m_tips[0]->isReady() && m_tips[1]->isReady()) {
                m_tipsShown = false;
                m_tips[0]->setTipShow(false);
                m_tips[1]->setTipShow(false);
            }
            setSelect(t);
            return;
        }
    }
}

void G_PairGame::setSelect(G_ObjPair* tile) {
    if (!tile) return;
    // The first pick is held, the same tile again lets go of it, and another tile fills the second
    // place. The sound plays for every touch that reaches this point.
    if (!m_select[0]) {
        m_select[0] = tile;
        tile->setSelected(true);
    } else if (m_select[0] == tile) {
        tile->setSelected(false);
        m_select[0] = nullptr;
    } else if (!m_select[1]) {
        m_select[1] = tile;
        tile->setSelected(true);
    }
    playEffect(MUSIC_EF_PAIR_SELECT);
}

bool G_PairGame::setTips(bool on) {
    // Refuses when no pair is known, when one of its tiles is vanishing or changing, or when the
    // hint is already in the wanted state. The pair itself comes from the last successful
    // checkCanPair().
    if (!m_tips[0] || !m_tips[1] || !m_tips[0]->isReady() || !m_tips[1]->isReady() || m_tipsShown == on) return false;
    m_tipsShown = on;
    m_tips[0]->setTipShow(on);
    m_tips[1]->setTipShow(on);
    return true;
}

bool G_PairGame::setChange() {
    // Has to come first: once the tiles are changing they are no longer ready, and setTips() would
    // refuse to end the hint.
    setTips(false);
    int list[kCellCnt];
    int n = 0;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            // Only the kinds on ready tiles are collected and dealt again, so the number of tiles
            // of each kind stays the same.
            if (m_tiles[i][j]->isReady()) list[n++] = m_tiles[i][j]->m_index;
        }
    }
    // Happens when the last pair finishes vanishing in the same update that asks for a reshuffle:
    // tiles were counted, but none is ready any more. No marks are set, and the next update sees
    // the board as cleared.
    if (n == 0) return false;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            G_ObjPair* t = m_tiles[i][j];
            // The tile stops being ready here, but each cell is visited once, so this pass takes
            // exactly the n kinds collected above.
            if (t->isReady()) t->setChange(takeAt(list, n, rnd(n)));
        }
    }
    // The new order is checked once all tiles have settled; if it has no match either, another
    // reshuffle follows.
    m_checkDue = true;
    m_changeMark = true;
    return true;
}

// ---- per update -------------------------------------------------------------------------------

void G_PairGame::update(float dt) {
    G_GameRun* run = G_GameRun::getShared();
    // 1. Stage clock.
    m_stageTimer.update(dt);
    // Nothing below runs while the time is up, so picks and tiles stand still until doRevive()
    // sets the clock back.
    if (m_stageTimer.isOver()) {
        run->m_runState = G_GameRun::RUN_REVIVE_OFFER;
        return;
    }
    // 2. Combo window.
    if (m_comboTime > 0) {
        // The window runs on during a reshuffle, because it is counted before that early return.
        m_comboTime -= dt;
        if (m_comboTime <= 0) {
            m_combo = 0;
            m_comboTime = 0;
        }
    }
    // 3. A reshuffle has just started.
    if (m_changeMark) {
        // Cleared after one update; from then on the tiles' own changing flag keeps them out of
        // play.
        m_changeMark = false;
        return;
    }
    // 4. Judge a selected pair; the latest pick stays selected when they do not match.
    if (m_select[0] && m_select[1]) {
        // A success also stores the route that doPair() draws, which is why the two calls follow
        // each other directly.
        if (checkPair(m_select[0], m_select[1])) {
            doPair();
        } else {
            // For example picks A, B, C with no match between A and B: A is released, B becomes
            // the first pick, and C is then judged against B.
            m_select[0]->setSelected(false);
            m_select[0] = m_select[1];
            m_select[1] = nullptr;
        }
    }
    // 5. Count what is left and let the tiles play.
    m_tilesLeft = 0;
    m_awardCount = 0;
    bool allReady = true;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            G_ObjPair* t = m_tiles[i][j];
            if (t->isOver()) continue;
            // Counted before the tile's own update, so a tile that finishes vanishing now still
            // counts. The last pair gives 2 in this update, and only the next one sees 0 and ends
            // the stage.
            m_tilesLeft += 1;
            if (t->m_award >= 0) m_awardCount += 1;
            t->update(dt);
            // A tile that has just gone does not hold the board up; one still vanishing or
            // changing does.
            if (!t->isOver() && !t->isReady()) allReady = false;
        }
    }
    // 6. Tiles left: reshuffle once settled when no match is possible.
    if (m_tilesLeft > 0) {
        // m_checkDue limits the full search to once after each deal, match or reshuffle. Waiting
        // for allReady keeps tiles in motion from being left out of it.
        if (allReady && m_checkDue) {
            m_checkDue = false;
            if (!checkCanPair()) setChange();
        }
        return;
    }
    // 7. Cleared.
    if (isMode(ModeData::MODE_PAIR_LEVEL)) {
        if (m_listener) m_listener->showStageReward(m_stage);
        // Stores the next stage as the one to resume at, while m_stage itself moves on only in
        // doNextStage().
        G_GD::getShared()->getMode()->setStage(ModeData::MODE_PAIR_LEVEL, m_stage + 1);
        run->m_runState = G_GameRun::RUN_NEXT_STAGE;
    } else {
        run->m_runState = G_GameRun::RUN_OVER_WIN;
    }
}

// ---- routes -----------------------------------------------------------------------------------

void G_PairGame::takeEmptyCells() {
    for (int i = 0; i < m_rows; ++i) {
        // A snapshot for the route search. checkCanPair() takes it once and then tests many pairs
        // on it, so tiles must not change in between.
        for (int j = 0; j < m_cols; ++j) m_emptyCells[i][j] = m_tiles[i][j]->isEmpty();
    }
}

bool G_PairGame::checkPair(const G_ObjPair* a, const G_ObjPair* b) {
    return checkPair(a->m_row, a->m_col, b->m_row, b->m_col);
}

bool G_PairGame::checkPair(int r1, int c1, int r2, int c2) {
    takeEmptyCells();
    return checkPairOnCells(r1, c1, r2, c2);
}

// Expects m_emptyCells to be current. Writes m_turns and m_turnCount only on success, so a failed
// check leaves the last route in place.
bool G_PairGame::checkPairOnCells(int r1, int c1, int r2, int c2) {
    if (r1 == r2 && c1 == c2) return false;
    if (r1 < 0 || c1 < 0 || r2 < 0 || c2 < 0) return false;
    if (r1 >= m_rows || r2 >= m_rows || c1 >= m_cols || c2 >= m_cols) return false;
    const G_ObjPair* a = m_tiles[r1][c1];
    const G_ObjPair* b = m_tiles[r2][c2];
    if (a->m_index != b->m_index || !a->isReady() || !b->isReady()) return false;

    G_PosIdx t1;
    G_PosIdx t2;
    int turns;
    // In one column the tiles can only meet through a column: their own is the straight line, any
    // other makes a detour with a corner in each tile's row.
    if (c1 == c2) {
        int k = checkPair_C(r1, c1, r2, c1);
        if (k == kNoRoute) return false;
        if (k == c1) {
            turns = 0;
        } else {
            turns = 2;
            t1 = {r1, k};
            t2 = {r2, k};
        }
    } else {
        int k = checkPair_R(r1, c1, r2, c2);
        if (k != kNoRoute) {
            // Both tiles stand in row k, so the route is one straight line.
            if (k == r1 && k == r2) {
                turns = 0;
            } else if (k == r1) {
                turns = 1;
                t1 = {r1, c2};
            } else if (k == r2) {
                turns = 1;
                t1 = {r2, c1};
            } else {
                turns = 2;
                // The first corner belongs to the first tile and the second to the second;
                // doPair() joins them in this order.
                t1 = {k, c1};
                t2 = {k, c2};
            }
        } else {
            // Tiles in one row have no other way left: a crossing column would need the same
            // straight line that the row search has already refused.
            if (r1 == r2) return false;
            k = checkPair_C(r1, c1, r2, c2);
            if (k == kNoRoute) return false;
            if (k == c1) {
                turns = 1;
                t1 = {r2, c1};
            } else if (k == c2) {
                turns = 1;
                t1 = {r1, c2};
            } else {
                turns = 2;
                t1 = {r1, k};
                t2 = {r2, k};
            }
        }
    }
    m_turnCount = turns;
    m_turns[0] = t1;
    m_turns[1] = t2;
    return true;
}

// Here the lines are rows, so row and column go in as they are; the column search below swaps
// them.
int G_PairGame::checkPair_R(int r1, int c1, int r2, int c2) const { return findCrossing(true, r1, c1, r2, c2); }

int G_PairGame::checkPair_C(int r1, int c1, int r2, int c2) const { return findCrossing(false, c1, r1, c2, r2); }

// One search for both directions. Lines are rows (byRow) or columns; a tile stands at line p and
// at q across them. Each tile reaches the lines straight along its column (or row) from its own
// cell outwards to the first tile that is not empty, or to the ring; of the lines both reach, a
// line inside the board must be empty between the two tiles. The nearest to both wins, ties to
// the lowest line.
int G_PairGame::findCrossing(bool byRow, int p1, int q1, int p2, int q2) const {
    const int lines = byRow ? m_rows : m_cols;
    auto empty = [&](int line, int across) { return byRow ? isCellEmpty(line, across) : isCellEmpty(across, line); };
    // The ring counts as lines -1 and lines, so both are valid results and kNoRoute has to lie
    // outside that range.
    int lo = -1;
    int hi = lines;
    auto reach = [&](int p, int q) {
        // Both calls narrow the same lo and hi, so what remains is the range both tiles reach.
        // With 6 rows, a first tile in row 2 blocked at row 0 leaves 1 to 6; a second in row 4
        // blocked at row 3 leaves 4 to 6.
        for (int i = p - 1; i >= 0 && i >= lo; --i) {
            if (!empty(i, q)) {
                lo = i + 1;
                break;
            }
        }
        for (int i = p + 1; i < lines && i <= hi; ++i) {
            if (!empty(i, q)) {
                hi = i - 1;
                break;
            }
        }
    };
    reach(p1, q1);
    reach(p2, q2);
    // The two ranges do not overlap: some tile stands between them on every line.
    if (lo > hi) return kNoRoute;
    const int qLo = std::min(q1, q2);
    const int qHi = std::max(q1, q2);
    int best = kNoRoute;
    int bestDist = 0;
    for (int k = lo; k <= hi; ++k) {
        // The ring holds no tiles, so only lines inside the board are tested. The end cells are
        // left out, because each is either the tile itself or was found empty by reach().
        if (k >= 0 && k < lines) {
            bool clear = true;
            for (int q = qLo + 1; q < qHi && clear; ++q) clear = empty(k, q);
            if (!clear) continue;
        }
        int dist = std::abs(k - p1) + std::abs(k - p2);
        // The strict comparison keeps the lowest line on a tie. For tiles in rows 2 and 4, row 4
        // has distance 2 and row 5 has 4, so row 4 wins if it is clear.
        if (best == kNoRoute || dist < bestDist) {
            best = k;
            bestDist = dist;
        }
    }
    return best;
}

bool G_PairGame::checkCanPair() {
    takeEmptyCells();
    // Kind and readiness of every tile of the active area, in row-major order.
    int kind[kCellCnt];
    bool ready[kCellCnt];
    int n = m_rows * m_cols;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            const G_ObjPair* t = m_tiles[i][j];
            kind[i * m_cols + j] = t->m_index;
            ready[i * m_cols + j] = t->isReady();
        }
    }
    for (int a = 0; a < n; ++a) {
        if (!ready[a]) continue;
        // Starting after a tests each pair once. Indexes turn back into cells by division: with 10
        // columns, 23 is row 2, column 3.
        for (int b = a + 1; b < n; ++b) {
            if (!ready[b] || kind[b] != kind[a]) continue;
            if (checkPairOnCells(a / m_cols, a % m_cols, b / m_cols, b % m_cols)) {
                // The first pair found becomes the hint. When none is found, m_tips keeps its old
                // value.
                m_tips[0] = m_tiles[a / m_cols][a % m_cols];
                m_tips[1] = m_tiles[b / m_cols][b % m_cols];
                return true;
            }
        }
    }
    return false;
}

// ---- a match ----------------------------------------------------------------------------------

void G_PairGame::doPair() {
    G_ObjPair* a = m_select[0];
    G_ObjPair* b = m_select[1];
    G_PosIdx pa{a->m_row, a->m_col};
    G_PosIdx pb{b->m_row, b->m_col};

    // 1. Lines along the path.
    if (m_turnCount == 0) {
        showLines(pa, pb);
    } else if (m_turnCount == 1) {
        showLines(pa, m_turns[0]);
        showLines(pb, m_turns[0]);
    } else {
        showLines(pa, m_turns[0]);
        showLines(pb, m_turns[1]);
        showLines(m_turns[0], m_turns[1]);
    }
    // 2. Both vanish.
    a->setPaired();
    b->setPaired();
    // 3. Combo window: shorter from the fourth pair of a combo on.
    int n = m_combo;
    double window = n <= 2 ? 3.0 : 3.0 - 0.5 * (n - 2);
    m_comboTime = static_cast<float>(std::max(window, 1.5));
    m_combo = n + 1;
    // 4.-5. Worth.
    int worth = 10;
    // From the third pair of a combo on, a match is worth 30 instead of 10, so four quick pairs
    // bring 10 + 10 + 30 + 30 = 80.
    if (n >= 2) {
        addEffect_combo(b, n + 1);
        // m_awardCount is from the last count and still includes these two tiles. At the limit a
        // new award appears only if both carry one, since two then leave the board.
        if (m_awardCount < kAwardMax || (a->m_award >= 0 && b->m_award >= 0)) addAward();
        m_comboPairs += 1;
        int place = n + 1;   // 3rd to 6th pair: combo sounds 1-4; later pairs keep the 4th
        playEffect(place <= 6 ? MUSIC_EF_PAIR_COMBO1 + (place - 3) : MUSIC_EF_PAIR_COMBO4);
        worth = 30;
    }
    m_score += worth;
    m_pairs += 1;
    playEffect(MUSIC_EF_PAIR_PAIRING);
    // 6. Achievements of the level mode.
    if (isMode(ModeData::MODE_PAIR_LEVEL)) {
        G_GDAchi* achi = G_GD::getShared()->getAchi();
        achi->addValue(ACHI_MATCH_0, 1, false);
        achi->addValue(ACHI_MATCH_1, 1, false);
        achi->addValue(ACHI_MATCH_2, 1, true);
    }
    // 7. Awards carried by the matched tiles.
    if (a->m_award >= 0) addEffect_award(a);
    if (b->m_award >= 0) addEffect_award(b);
    // 8. Done.
    m_select[0] = m_select[1] = nullptr;
    m_checkDue = true;
}

void G_PairGame::showLines(const G_PosIdx& a, const G_PosIdx& b) {
    // Route parts are straight, so points without a common column share a row. Sorting the ends
    // lets callers pass them in either order.
    if (a.col == b.col) {
        showLines_V(a.col, std::min(a.row, b.row), std::max(a.row, b.row));
    } else {
        showLines_H(a.row, std::min(a.col, b.col), std::max(a.col, b.col));
    }
}

void G_PairGame::showLines_V(int col, int rowLo, int rowHi) { showLineSteps(rowLo, col, 1, 0, rowHi - rowLo, 0); }

void G_PairGame::showLines_H(int row, int colLo, int colHi) { showLineSteps(row, colLo, 0, 1, colHi - colLo, 90); }

// One line piece at the midpoint of each step between neighbouring cells.
void G_PairGame::showLineSteps(int row, int col, int dRow, int dCol, int steps, float rotation) {
    for (int k = 0; k < steps; ++k, row += dRow, col += dCol) {
        eng::Particles* p = getLine();
        // Without a line piece the drawing stops here; the match itself goes on.
        if (!p) return;
        // From row 1 to row 4 there are 3 steps, with pieces at rows 1.5, 2.5 and 3.5. Ring cells
        // work as well, since the position is computed and not read from a tile.
        p->setPosition((getObjPos_show(row, col) + getObjPos_show(row + dRow, col + dCol)) * 0.5f);
        p->setRotation(rotation);
    }
}

eng::Particles* G_PairGame::getLine() {
    eng::Particles* line = nullptr;
    for (eng::Node* n : m_lineLayer->getChildren()) {
        auto* p = dynamic_cast<eng::Particles*>(n);
        // Pieces that have finished are used again; a new one is made only when all are busy, and
        // it then stays in the layer for later matches.
        if (p && !p->isActive()) {
            line = p;
            break;
        }
    }
    if (!line) {
        line = eng::Particles::create(kLineFile);
        if (!line) return nullptr;
        line->stopEmitting();
        m_lineLayer->addChild(line);
    }
    line->restart();
    return line;
}

void G_PairGame::addEffect_combo(G_ObjPair* tile, int n) {
    G_AniPlayer* fig = G_AniPlayer::create("pair_combo", G_AniPlayer::ANI_ARMATURE);
    if (!fig) return;
    fig->setPosition(tile->getPosition());
    // Called from the third pair on, so n is at least 3: 3 to 6 give actions 0 to 3, and longer
    // combos stay at 3.
    fig->setAction(n < 7 ? n - 3 : 3, false);
    fig->setAutoRemoveOnOver(true);
    m_effectLayer->addChild(fig);
}

void G_PairGame::addAward() {
    G_ObjPair* free[kCellCnt];
    int n = 0;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            G_ObjPair* t = m_tiles[i][j];
            // One award per tile: tiles that carry one already, or are on their way out, cannot be
            // drawn.
            if (t->isReady() && t->m_award < 0) free[n++] = t;
        }
    }
    if (n == 0) return;
    G_ObjPair* t = free[rnd(n)];
    // The draw divided by 10 gives 0 or 1, each for half of the 20 values. The single board has no
    // clock to win time on, so it gives gold only.
    t->setAward(isMode(ModeData::MODE_PAIR_LEVEL) ? rnd(20) / 10 : AWARD_GOLD);
    playEffect(MUSIC_EF_PAIR_SP_APPEAR);
}

void G_PairGame::addEffect_award(G_ObjPair* tile) {
    int kind = tile->m_award;
    G_AniPlayer* fig = G_AniPlayer::create("pair_effect", G_AniPlayer::ANI_ARMATURE);
    if (fig) {
        fig->setPosition(tile->getPosition());
        fig->setAction(kind, false);
        fig->setAutoRemoveOnOver(true);
        m_effectLayer->addChild(fig);
    }
    const char* icon;
    eng::Vec2 target;
    if (kind == AWARD_TIME) {
        icon = kTimeIcon;
        // Gives back up to kTimeAward seconds but never more than have passed: 12 s elapsed
        // becomes 7, and 3 s becomes 0.
        m_stageTimer.m_elapsed = std::max(0.0, m_stageTimer.m_elapsed - kTimeAward);
        playEffect(MUSIC_EF_PAIR_SP_TIME);
        target = m_timeTarget;
    } else {
        icon = kGoldIcon;
        G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, kGoldAward, true);
        m_awardGold += kGoldAward;
        playEffect(MUSIC_EF_PAIR_SP_DIAMOND);
        target = m_goldTarget;
    }
    eng::Sprite* s = eng::Sprite::create(icon);
    // The award has been paid above, so a missing picture costs only the flight.
    if (!s) return;
    eng::Vec2 mark = tile->m_awardMark ? tile->m_awardMark->getPosition() : eng::Vec2(20, -16);
    s->setPosition(tile->getPosition() + mark);
    s->setScale(0.5f);
    m_effectLayer->addChild(s);
    s->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.5, target - getPosition()),
        eng::RemoveSelf::create(),
    }));
}

}  // namespace Y_Arcade
