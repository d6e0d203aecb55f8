// Routes between two tiles: the cases of the rules with their turn points, and every pair of a
// kind on random boards against a brute-force search of paths with at most two turns.
#include <cstdlib>

#include "casual/pair/PairBoardEnv.h"

using Y_Arcade::G_PosIdx;

namespace {

class PairRoutes : public casualtest::PairEnv {};

// In a picture '.' is a free cell, '#' a tile that blocks, and equal letters are tiles of one
// kind. The picture is read from the top but rows count from the bottom, so in {"..#A", "A..."}
// the lower A is (0, 0) and the upper one (1, 3).
struct RouteCase {
    const char* name;
    std::vector<std::string> picture;   // top row first
    int r1, c1, r2, c2;                 // row 0 is the bottom row
    bool match;
    int turns;
    // Turn points run from the first tile to the second. Index -1, or the row or column count,
    // lies on the ring around the board. {-1, -1} can mark an unused point because a real one
    // shares a row or column with one of the tiles, which a ring corner never does.
    G_PosIdx t1, t2;
};

TEST_F(PairRoutes, RouteCasesWithTheirTurnPoints) {
    const G_PosIdx none{-1, -1};
    // The cases also fix which route wins when several exist: a straight one first, then the
    // nearest row, then columns. In the tie case rows 1 and 3 are both one away from row 2, and
    // row 1 is taken. In the column case no row route is open, so the path goes along row 2 to
    // column 2, down to row 0 and on to column 3.
    const RouteCase cases[] = {
        {"neighbours in a row, all around full", {"####", "#AA#", "####"}, 1, 1, 1, 2, true, 0, none, none},
        {"neighbours in a column, all around full", {"###", "#A#", "#A#", "###"}, 1, 1, 2, 1, true, 0, none, none},
        {"bottom row through the ring below", {"####", "A##A"}, 0, 0, 0, 3, true, 2, {-1, 0}, {-1, 3}},
        {"top row through the ring above", {"A##A", "####"}, 1, 0, 1, 3, true, 2, {2, 0}, {2, 3}},
        {"left column through the ring on the left", {"A#", "##", "A#"}, 0, 0, 2, 0, true, 2, {0, -1}, {2, -1}},
        {"right column through the ring on the right", {"#A", "##", "#A"}, 0, 1, 2, 1, true, 2, {0, 2}, {2, 2}},
        {"straight before the ring", {"####", "A..A"}, 0, 0, 0, 3, true, 0, none, none},
        {"straight column before the ring", {"A", ".", "A"}, 0, 0, 2, 0, true, 0, none, none},
        {"one turn: along the first tile's row", {"..#A", "A..."}, 0, 0, 1, 3, true, 1, {0, 3}, none},
        {"one turn: along the second tile's row", {"...A", "A..#"}, 0, 0, 1, 3, true, 1, {1, 0}, none},
        {"two turns: a row between the tiles", {"##.A", "....", "A.##"}, 0, 0, 2, 3, true, 2, {1, 0}, {1, 3}},
        {"nearest row, ties to the lower row",
         {"######", "......", "A####A", "......", "######"}, 2, 0, 2, 5, true, 2, {1, 0}, {1, 5}},
        {"the nearest row beats farther rows and the ring", {"....", "....", "A##A", "####"}, 1, 0, 1, 3, true, 2, {2, 0}, {2, 3}},
        {"a detour inside the board", {"####", "....", "A##A", "####"}, 1, 0, 1, 3, true, 2, {2, 0}, {2, 3}},
        {"column route when no row route", {"A..#", "##.#", "#..A"}, 2, 0, 0, 3, true, 2, {2, 2}, {0, 2}},
        {"same row: no column detour", {"###", "A#A", "###"}, 1, 0, 1, 2, false, 0, none, none},
        {"walled in", {"#####", "#A#A#", "#####"}, 1, 1, 1, 3, false, 0, none, none},
        {"kinds differ", {"AB"}, 0, 0, 0, 1, false, 0, none, none},
        {"the same cell", {"A."}, 0, 0, 0, 0, false, 0, none, none},
        {"outside the board", {"A."}, 0, 0, 0, 2, false, 0, none, none},
        {"a hidden cell", {"A."}, 0, 0, 0, 1, false, 0, none, none},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        lay(c.picture);
        // A count no route can have, so a value left by the previous case cannot pass for this
        // one's answer.
        board->m_turnCount = -1;
        bool ok = board->checkPair(c.r1, c.c1, c.r2, c.c2);
        ASSERT_EQ(ok, c.match);
        // Without a match there is no route to compare, so the turn fields of the failing cases
        // are not read.
        if (!ok) continue;
        EXPECT_EQ(board->m_turnCount, c.turns);
        EXPECT_EQ(board->m_turns[0], c.t1);
        EXPECT_EQ(board->m_turns[1], c.t2);
        EXPECT_TRUE(reportedPathIsClear(c.r1, c.c1, c.r2, c.c2));
    }
}

TEST_F(PairRoutes, PairedTilesAreEmptyChangingTilesAreNot) {
    lay({"A#A"});
    // The pair may still match with two turns through the ring above or below this single row, so
    // only a straight path is ruled out.
    EXPECT_FALSE(board->checkPair(0, 0, 0, 2) && board->m_turnCount == 0);
    // No step runs after this, so the tile is still in its vanish when the route is judged.
    board->getTile(0, 1)->setPaired();
    ASSERT_TRUE(board->checkPair(0, 0, 0, 2));
    EXPECT_EQ(board->m_turnCount, 0) << "a vanishing tile lets the path through";

    // The middle cell is the only way between these two tiles: the rows above and below are full,
    // and going round by the ring would take four turns.
    lay({"###", "A#A", "###"});
    board->getTile(1, 1)->m_changing = true;
    EXPECT_FALSE(board->checkPair(1, 0, 1, 2)) << "a tile in a reshuffle blocks";
    board->getTile(1, 1)->m_changing = false;
    board->getTile(1, 0)->m_changing = true;
    EXPECT_FALSE(board->checkPair(1, 0, 1, 2)) << "a tile in a reshuffle cannot be matched";
}

// Every pair of one kind on random boards: the board matches exactly when a path of at most two
// turns exists (ring included), its path is clear, and a straight path is taken when one exists.
TEST_F(PairRoutes, AgreesWithBruteForceOnRandomBoards) {
    // Both outcomes are counted so that the totals at the end can show the boards were varied
    // enough to test each.
    int matches = 0, misses = 0, pairs = 0;
    for (int n = 0; n < 400; ++n) {
        // Boards run from a single cell up to 6 by 11, and 30 to 94 percent of the cells are
        // filled on average. Three kinds keep equal pairs frequent even on small boards.
        int rows = 1 + std::rand() % 6;
        int cols = 1 + std::rand() % 11;
        int fill = 30 + std::rand() % 65;   // percent of occupied cells
        std::vector<std::string> pic(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '.'));
        for (auto& line : pic) {
            for (char& ch : line) {
                if (std::rand() % 100 < fill) ch = static_cast<char>('A' + std::rand() % 3);
            }
        }
        lay(pic);
        for (int r1 = 0; r1 < rows; ++r1) {
            for (int c1 = 0; c1 < cols; ++c1) {
                for (int r2 = 0; r2 < rows; ++r2) {
                    for (int c2 = 0; c2 < cols; ++c2) {
                        auto* a = board->getTile(r1, c1);
                        auto* b = board->getTile(r2, c2);
                        // The four loops visit each pair in both orders, so a route must be found
                        // from either end. Pairs the rules refuse outright are left out, since the
                        // search only answers whether a path exists.
                        if ((r1 == r2 && c1 == c2) || !a->isReady() || !b->isReady() || a->m_index != b->m_index) continue;
                        ++pairs;
                        // Starts one above the two turns allowed, so it cannot read as a straight
                        // route unless the search finds one.
                        int fewest = 3;
                        bool expect = bruteRoute(r1, c1, r2, c2, &fewest);
                        bool got = board->checkPair(r1, c1, r2, c2);
                        ASSERT_EQ(got, expect) << "board " << n << " (" << r1 << "," << c1 << ")-(" << r2 << "," << c2 << ")";
                        if (!got) {
                            ++misses;
                            continue;
                        }
                        ++matches;
                        ASSERT_LE(board->m_turnCount, 2);
                        ASSERT_TRUE(reportedPathIsClear(r1, c1, r2, c2)) << "board " << n;
                        // Only the straight case is held to the fewest turns. For the others, a
                        // clear path of at most two turns is enough.
                        if (fewest == 0) {
                            ASSERT_EQ(board->m_turnCount, 0);
                        }
                    }
                }
            }
        }
    }
    // Without these floors the test would also pass on boards that hardly ever gave a match, or
    // hardly ever a miss.
    EXPECT_GT(matches, 1000);
    EXPECT_GT(misses, 1000);
    RecordProperty("pairs", pairs);
}

}  // namespace
