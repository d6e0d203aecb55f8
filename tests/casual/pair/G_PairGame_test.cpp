// The pair board played headless the way its page drives it: rounds cleared by tapping the hint
// pairs, reshuffles, combos and awards, selections, the clock, and the stage table's edges.
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "casual/pair/PairBoardEnv.h"
#include "eng/Particles.h"
#include "framework/data/DiffData.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjPair;
using Y_Arcade::G_PairGame;

namespace {

class PairPlay : public casualtest::PairEnv {
protected:
    int visibleTiles() const {
        int n = 0;
        for (int i = 0; i < G_PairGame::kRowMax; ++i) {
            for (int j = 0; j < G_PairGame::kColMax; ++j) n += board->getTile(i, j)->isVisible() ? 1 : 0;
        }
        return n;
    }
    // Kinds on the active area, each with its count.
    std::map<int, int> kindCounts() const {
        std::map<int, int> m;
        for (int i = 0; i < board->m_rows; ++i) {
            for (int j = 0; j < board->m_cols; ++j) {
                const G_ObjPair* t = board->getTile(i, j);
                if (t->isVisible()) ++m[t->m_index];
            }
        }
        return m;
    }
    // A diff_pair table of the given rows (rows, cols, kinds, time).
    void pairTable(const std::vector<std::array<float, 4>>& rows) {
        datatest::Bytes r;
        int id = 0;
        for (const auto& row : rows) {
            r.i(id++).i(static_cast<int>(row[0])).i(static_cast<int>(row[1])).i(static_cast<int>(row[2])).f(row[3]);
        }
        replaceTable("diff_pair.bin", r.v);
    }
};

TEST_F(PairPlay, ModeTenDealsTheFullBoardWithoutAClock) {
    startRound(10, 0);
    EXPECT_EQ(board->m_rows, 6);
    EXPECT_EQ(board->m_cols, 11);
    EXPECT_EQ(board->m_stageTimer.m_duration, -1);
    EXPECT_EQ(board->m_tilesLeft, -1);
    auto kinds = kindCounts();
    EXPECT_EQ(kinds.size(), 20u);
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n % 2, 0) << "kind " << kind;
    EXPECT_EQ(board->getTile(0, 0)->getPosition(), eng::Vec2(-360, -180));
    EXPECT_EQ(board->getTile(5, 10)->getPosition(), eng::Vec2(360, 180));
    step(3000);   // a minute without a move
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING) << "no clock runs out in mode 10";
    EXPECT_EQ(board->m_tilesLeft, 66);
}

// Tapping the hint pairs clears the whole board; every reshuffle on the way ends.
TEST_F(PairPlay, PlayingTheHintsClearsModeTen) {
    startRound(10, 0);
    int frames = playByHints(20000);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(board->m_pairs, 33);
    EXPECT_EQ(board->m_tilesLeft, 0);
    EXPECT_GE(board->m_score, 330);
    EXPECT_LT(reshuffles, 40);
    EXPECT_TRUE(listener.stages.empty()) << "mode 10 shows no stage reward";
    RecordProperty("frames", frames);
    RecordProperty("reshuffles", reshuffles);
    std::printf("mode 10 cleared in %d frames with %d reshuffles\n", frames, reshuffles);
}

// Every stage row of the level table is cleared by play: the reward for it, run state 14, the
// mode record's stage moved on, and the next stage dealt by the page's doNextStage.
TEST_F(PairPlay, PlayingTheHintsClearsEveryStageRow) {
    int n = Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_DIFF_PAIR);
    ASSERT_GT(n, 6);
    startRound(11, 0);
    int totalReshuffles = 0;
    for (int s = 0; s < n + 3; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(board->m_stage, s);
        if (s < n) {
            const auto* row = static_cast<const Y_Arcade::DiffData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_DIFF_PAIR, s));
            EXPECT_EQ(board->m_rows, row->rows);
            EXPECT_EQ(board->m_cols, row->cols);
            EXPECT_FLOAT_EQ(static_cast<float>(board->m_stageTimer.m_duration), row->time);
        } else {
            bool fromSixOn = false;   // past the end: a random row from 6 on
            for (int k = 6; k < n; ++k) {
                const auto* d = static_cast<const Y_Arcade::DiffData*>(
                    Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_DIFF_PAIR, k));
                fromSixOn = fromSixOn || (d->rows == board->m_rows && d->cols == board->m_cols &&
                                          static_cast<float>(board->m_stageTimer.m_duration) == d->time);
            }
            EXPECT_TRUE(fromSixOn);
        }
        reshuffles = 0;
        playByHints(20000);
        totalReshuffles += reshuffles;
        ASSERT_EQ(run()->m_runState, G_GameRun::RUN_NEXT_STAGE) << "cleared within the clock";
        EXPECT_EQ(listener.stages.back(), s);
        EXPECT_EQ(gd()->getMode()->getValue(11, Y_Arcade::G_GDMode::VALUE_STAGE_LAST), s + 1);
        EXPECT_LT(reshuffles, 40);
        step();   // the page starts the next stage
        ASSERT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING);
    }
    EXPECT_EQ(static_cast<int>(listener.stages.size()), n + 3);
    EXPECT_GT(gd()->getAchi()->getValue(Y_Arcade::ACHI_MATCH_0), 0);
    std::printf("mode 11: %d stages, %d reshuffles\n", n + 3, totalReshuffles);
}

// When the deal after a reshuffle leaves no match, the board reshuffles again once its tiles are
// ready, 0.4 s after the previous one, and never settles on a board without a match.
TEST_F(PairPlay, AReshuffleThatLeavesNoPairReshufflesAgain) {
    pairTable({{6, 11, 0, -1}, {6, 11, 0, -1}, {6, 11, 0, -1}, {6, 11, 0, -1}, {6, 11, 0, -1}, {6, 11, 0, -1}, {6, 11, 0, -1}});
    startRound(11, 0);
    int again = 0;
    int lastShuffleFrame = -1000;
    int frame = 0;
    for (int attempt = 0; attempt < 300 && again < 3; ++attempt) {
        for (int k = 0; k < 1000 && (board->m_checkDue || board->m_changeMark); ++k) {
            step();
            ++frame;
        }
        ASSERT_FALSE(board->m_checkDue);
        ASSERT_TRUE(board->checkCanPair()) << "settled without a match";
        board->setChange();   // the player's reshuffle item
        lastShuffleFrame = frame;
        for (int k = 0; k < 60; ++k) {
            step();
            ++frame;
            if (board->m_changeMark) {
                EXPECT_EQ(frame - lastShuffleFrame, 20) << "again once the tiles are ready, 0.4 s later";
                lastShuffleFrame = frame;
                ++again;
            }
        }
    }
    EXPECT_GE(again, 1);
    EXPECT_EQ(kindCounts().size(), 33u);
    for (const auto& [kind, c] : kindCounts()) EXPECT_EQ(c, 2) << "kind " << kind;
}

TEST_F(PairPlay, SelectionsJudgedInTheNextUpdate) {
    startRound(10, 0);
    lay({"AB.A", "CC.B"});
    board->m_checkDue = false;
    G_ObjPair* a0 = board->getTile(1, 0);
    G_ObjPair* b1 = board->getTile(1, 1);
    G_ObjPair* c0 = board->getTile(0, 0);
    G_ObjPair* c1 = board->getTile(0, 1);

    tap(a0);
    tap(a0);
    EXPECT_EQ(board->m_select[0], nullptr) << "the same tile twice deselects it";
    tap(a0);
    tap(b1);
    tap(c0);
    EXPECT_EQ(board->m_select[1], b1) << "a third tap before the judgement changes nothing";
    step();
    EXPECT_EQ(board->m_select[0], b1) << "no match: the latest pick stays selected";
    EXPECT_EQ(board->m_select[1], nullptr);
    EXPECT_EQ(a0->m_tile.getCurActionIndex(), 0);
    tap(c0);
    step();
    EXPECT_EQ(board->m_select[0], c0);
    tap(c1);
    step();
    EXPECT_TRUE(c0->m_paired || c0->isOver());
    EXPECT_EQ(board->m_pairs, 1);
    EXPECT_EQ(board->m_score, 10);
    EXPECT_EQ(board->m_select[0], nullptr);
    EXPECT_EQ(board->m_select[1], nullptr);

    board->doTouch(eng::Vec2(0, 0));   // far off the board
    EXPECT_EQ(board->m_select[0], nullptr);
}

TEST_F(PairPlay, CombosScoresAndAwards) {
    startRound(10, 0);
    lay({"AABBCCDDEE", "FFGGHHJJKK"});
    board->m_checkDue = false;
    const float windows[] = {3.0f, 3.0f, 3.0f, 2.5f, 2.0f, 1.5f, 1.5f};
    int gold = gd()->getBase()->getMoney(0);
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        int col = (p % 5) * 2;
        int row = p < 5 ? 1 : 0;
        tap(board->getTile(row, col));
        tap(board->getTile(row, col + 1));
        int score = board->m_score;
        step();
        EXPECT_EQ(board->m_combo, p + 1);
        EXPECT_FLOAT_EQ(board->m_comboTime, windows[p]);
        EXPECT_EQ(board->m_score - score, p >= 2 ? 30 : 10);
        EXPECT_EQ(board->m_comboPairs, p >= 2 ? p - 1 : 0);
    }
    // From the third pair on each match put an award on a ready tile: gold only in mode 10.
    int awards = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 10; ++j) {
            G_ObjPair* t = board->getTile(i, j);
            if (t->isReady() && t->m_award >= 0) {
                ++awards;
                EXPECT_EQ(t->m_award, G_PairGame::AWARD_GOLD);
            }
        }
    }
    EXPECT_EQ(awards + board->m_awardGold / 5, 5);
    EXPECT_EQ(gd()->getBase()->getMoney(0), gold + board->m_awardGold);

    // Combo sounds by the pair's place in the combo: 3rd to 6th pair the four combo sounds.
    std::vector<std::string> combos;
    for (const std::string& n : effectNames()) {
        if (n.rfind("ef_pair_combo", 0) == 0) combos.push_back(n);
    }
    EXPECT_EQ(combos, (std::vector<std::string>{"ef_pair_combo1", "ef_pair_combo2", "ef_pair_combo3", "ef_pair_combo4"}));
    for (const char* n : {"ef_pair_select", "ef_pair_pairing", "ef_pair_sp_appear"}) EXPECT_TRUE(played(n)) << n;

    // The combo ends once its window runs out.
    step(80);
    EXPECT_EQ(board->m_combo, 0);
    EXPECT_EQ(board->m_comboTime, 0);
}

// A time award gives 5 s back, but never more than the clock has used.
TEST_F(PairPlay, TimeAwardNeverTakesTheClockBelowZero) {
    startRound(11, 0);
    struct Case {
        double elapsed, after;
    };
    for (const Case& c : {Case{2.0, 0.0}, Case{12.0, 7.0}, Case{5.0, 0.0}}) {
        SCOPED_TRACE(c.elapsed);
        lay({"AA"});
        board->m_checkDue = false;
        board->getTile(0, 0)->setAward(G_PairGame::AWARD_TIME);
        board->m_stageTimer.m_elapsed = c.elapsed - casualtest::kDt;   // the update adds one frame first
        tap(board->getTile(0, 0));
        tap(board->getTile(0, 1));
        step();
        EXPECT_NEAR(board->m_stageTimer.m_elapsed, c.after, 1e-6);
        EXPECT_EQ(board->m_awardGold, 0);
    }
}

TEST_F(PairPlay, TimeOutOffersARevive) {
    startRound(11, 0);
    ASSERT_EQ(board->m_stageTimer.m_duration, 60);
    int frames = 0;
    while (reviveOffers == 0 && frames < 4000) {
        step();
        ++frames;
    }
    EXPECT_GE(frames, 3000) << "60 s of updates";
    EXPECT_LE(frames, 3003);
    EXPECT_EQ(reviveOffers, 1);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_WAIT_POP);
    run()->m_runState = G_GameRun::RUN_REVIVE;
    step();
    EXPECT_EQ(board->m_stageTimer.m_elapsed, 0) << "a revive gives a full clock";
    step(100);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING);
}

// Items: a hint shows the hint pair; a reshuffle first takes a shown hint off.
TEST_F(PairPlay, HintAndReshuffleItems) {
    startRound(10, 0);
    step(2);
    ASSERT_NE(board->m_tips[0], nullptr);
    G_ObjPair* a = board->m_tips[0];
    G_ObjPair* b = board->m_tips[1];
    EXPECT_TRUE(board->setTips(true));
    EXPECT_FALSE(board->setTips(true)) << "already shown";
    EXPECT_EQ(a->m_tile.getCurActionIndex(), 3);
    EXPECT_TRUE(board->setChange());
    EXPECT_FALSE(board->m_tipsShown);
    EXPECT_EQ(a->m_tile.getCurActionIndex(), 0) << "no stale hint look after a reshuffle";
    EXPECT_EQ(b->m_tile.getCurActionIndex(), 0);
    EXPECT_TRUE(board->m_changeMark);
    step();
    EXPECT_FALSE(board->m_changeMark);
    step(25);
    auto kinds = kindCounts();
    EXPECT_EQ(kinds.size(), 20u);
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n % 2, 0) << "kind " << kind;

    // A tap on the board takes a shown hint off before it selects.
    ASSERT_TRUE(board->setTips(true));
    tap(board->m_tips[0]);
    EXPECT_FALSE(board->m_tipsShown);
    EXPECT_EQ(board->m_select[0], board->m_tips[0]);
}

// Stage rows past the end of the table, short tables, no table, and stage sizes out of range.
TEST_F(PairPlay, StageTableEdges) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 4>> table;
        int stage;
        int rows, cols, shown;
        float time;
    };
    std::vector<std::array<float, 4>> seven;
    for (int k = 0; k < 7; ++k) seven.push_back({2, static_cast<float>(2 + 2 * k), 2, 30.0f + static_cast<float>(k)});
    const Case cases[] = {
        {"seven rows: every stage past the end uses row 6", seven, 9, 2, 11, 22, 36},
        {"a short table: its last row", {{2, 4, 2, 50}, {2, 6, 3, 55}, {4, 4, 4, 65}}, 5, 4, 4, 16, 65},
        {"no table: the free board", {}, 3, 6, 11, 66, -1},
        {"sizes clamped to the board", {{9, 20, 0, 90}}, 0, 6, 11, 66, 90},
        {"an odd size leaves one cell empty", {{3, 3, 2, 40}}, 0, 3, 3, 8, 40},
        {"sizes below one", {{0, -2, 1, 40}, {0, 0, 0, 0}}, 0, 1, 1, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pairTable(c.table);
        for (int k = 0; k < 3; ++k) {
            startRound(11, c.stage);
            EXPECT_EQ(board->m_rows, c.rows);
            EXPECT_EQ(board->m_cols, c.cols);
            EXPECT_EQ(visibleTiles(), c.shown);
            EXPECT_FLOAT_EQ(static_cast<float>(board->m_stageTimer.m_duration), c.time);
            for (const auto& [kind, n] : kindCounts()) EXPECT_EQ(n % 2, 0) << "kind " << kind;
        }
        // Every such board can be played to its end.
        listener.stages.clear();
        playByHints(20000);
        EXPECT_EQ(run()->m_runState, G_GameRun::RUN_NEXT_STAGE);
        EXPECT_EQ(listener.stages, (std::vector<int>{c.stage}));
    }
}

// With the line picture present, a two-turn match draws one line piece per cell step.
TEST_F(PairPlay, LinesAlongTheMatchedPath) {
    addPlist("img/pair/pair_line.plist", 0.4);
    G_PairGame* lined = G_PairGame::create();
    scene->addChild(lined);
    ASSERT_EQ(lined->m_lineLayer->getChildrenCount(), G_PairGame::kLineCnt);
    board->removeFromParent();
    board = lined;
    board->setPosition(kBoardPos);
    startRound(10, 0);
    lay({"####", "A##A"});   // through the ring below: 1 + 3 + 1 steps
    board->m_checkDue = false;
    tap(board->getTile(0, 0));
    tap(board->getTile(0, 3));
    step();
    int active = 0;
    for (eng::Node* n : board->m_lineLayer->getChildren()) active += static_cast<eng::Particles*>(n)->isActive() ? 1 : 0;
    EXPECT_EQ(active, 5);
    step(25);
    active = 0;
    for (eng::Node* n : board->m_lineLayer->getChildren()) active += static_cast<eng::Particles*>(n)->isActive() ? 1 : 0;
    EXPECT_EQ(active, 0) << "the pieces end and are reused";
    EXPECT_EQ(board->m_lineLayer->getChildrenCount(), G_PairGame::kLineCnt);
}

}  // namespace
