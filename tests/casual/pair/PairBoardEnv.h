// Harness of the pair board tests: a board on the running scene where its page puts it, a page
// stand-in that reads the run state each frame the way the pair page does, boards laid from
// pictures, a player that taps the hint pair, and a brute-force route search to compare with.
#pragma once
#include <string>
#include <vector>

#include "casual/CasualWorldEnv.h"
#include "casual/pair/G_ObjPair.h"
#include "casual/pair/G_PairGame.h"
#include "casual/pair/G_PairListener.h"
#include "framework/data/G_GDMode.h"

namespace casualtest {

struct RecordingPairListener : Y_Arcade::G_PairListener {
    std::vector<int> stages;
    void showStageReward(int stage) override { stages.push_back(stage); }
};

class PairEnv : public WorldEnv {
protected:
    void SetUp() override {
        WorldEnv::SetUp();
        run()->m_modeIdx = 10;
        board = Y_Arcade::G_PairGame::create();
        ASSERT_NE(board, nullptr);
        board->setPosition(kBoardPos);
        board->setListener(&listener);
        scene->addChild(board);
        tick = [this](float dt) { page(dt); };
    }

    // The pair page's reading of the run state: a revive offer waits for the test's answer, 9
    // restarts the clock, 14 starts the next stage, a cleared round stops; the board steps otherwise.
    void page(float dt) {
        int& rs = run()->m_runState;
        switch (rs) {
            case Y_Arcade::G_GameRun::RUN_REVIVE_OFFER:
                rs = Y_Arcade::G_GameRun::RUN_WAIT_POP;
                ++reviveOffers;
                return;
            case Y_Arcade::G_GameRun::RUN_REVIVE:
                rs = Y_Arcade::G_GameRun::RUN_PLAYING;
                board->doRevive();
                return;
            case Y_Arcade::G_GameRun::RUN_NEXT_STAGE:
                rs = Y_Arcade::G_GameRun::RUN_PLAYING;
                board->doNextStage();
                return;
            case Y_Arcade::G_GameRun::RUN_PLAYING:
                board->update(dt);
                if (board->m_changeMark) ++reshuffles;
                return;
            default:
                return;   // 6, 8, 2: the round or a popup holds the board
        }
    }

    // Starts a round of the mode at the given stage (the mode record's last stage).
    void startRound(int mode, int stage) {
        run()->m_modeIdx = mode;
        run()->m_runState = 0;
        gd()->getMode()->setStage(mode, stage);
        board->reset();
    }

    // Lays a board from a picture, top row first: '.' is an empty cell, 'A'-'Z' are kinds 0-25,
    // '#' is a tile of a kind of its own. The clock and the checks are left as they are.
    void lay(const std::vector<std::string>& picture) {
        int rows = static_cast<int>(picture.size());
        int cols = static_cast<int>(picture[0].size());
        board->m_rows = rows;
        board->m_cols = cols;
        int own = 100;
        for (int i = 0; i < Y_Arcade::G_PairGame::kRowMax; ++i) {
            for (int j = 0; j < Y_Arcade::G_PairGame::kColMax; ++j) {
                Y_Arcade::G_ObjPair* t = board->getTile(i, j);
                t->setPosition(board->getObjPos_show(i, j));
                char c = (i < rows && j < cols) ? picture[static_cast<size_t>(rows - 1 - i)][static_cast<size_t>(j)] : '.';
                if (c == '.') {
                    t->setVisible(false);
                } else {
                    t->reset(0, c == '#' ? own++ : c - 'A');
                }
            }
        }
        board->m_select[0] = board->m_select[1] = nullptr;
    }

    eng::Vec2 screenPoint(const Y_Arcade::G_ObjPair* t) const { return board->getPosition() + t->getPosition(); }
    void tap(const Y_Arcade::G_ObjPair* t) { board->doTouch(screenPoint(t)); }

    // The player taps the hint pair once the board has settled and found one.
    void tapHintPair() {
        Y_Arcade::G_ObjPair* a = board->m_tips[0];
        Y_Arcade::G_ObjPair* b = board->m_tips[1];
        if (board->m_checkDue || board->m_select[0] || !a || !b || !a->isReady() || !b->isReady()) return;
        tap(a);
        tap(b);
    }

    // Plays by hint pairs until the run state leaves 0 or the frame budget is spent.
    int playByHints(int maxFrames) {
        int frames = 0;
        while (frames < maxFrames && run()->m_runState == Y_Arcade::G_GameRun::RUN_PLAYING) {
            tapHintPair();
            step();
            ++frames;
        }
        return frames;
    }

    // ---- brute force ------------------------------------------------------------------------
    // A cell outside the active area is the ring (always empty); inside, the tile's own answer.
    bool emptyCell(int r, int c) const {
        if (r < 0 || c < 0 || r >= board->m_rows || c >= board->m_cols) return true;
        return board->getTile(r, c)->isEmpty();
    }
    bool inRing(int r, int c) const { return r >= -1 && c >= -1 && r <= board->m_rows && c <= board->m_cols; }

    // Is there a path of at most three straight segments from (r1, c1) to (r2, c2) through empty
    // cells and the ring? Every walk goes cell by cell; the end cell may be occupied.
    bool bruteRoute(int r1, int c1, int r2, int c2, int* fewestTurns = nullptr) const {
        static const int dr[4] = {1, -1, 0, 0};
        static const int dc[4] = {0, 0, 1, -1};
        int best = 3;
        for (int d1 = 0; d1 < 4; ++d1) {
            for (int a = 1;; ++a) {
                int pr = r1 + dr[d1] * a, pc = c1 + dc[d1] * a;
                if (!inRing(pr, pc)) break;
                if (pr == r2 && pc == c2) {
                    best = 0;
                    break;
                }
                if (!emptyCell(pr, pc)) break;
                for (int d2 = 0; d2 < 4; ++d2) {
                    if ((d2 < 2) == (d1 < 2)) continue;   // must turn
                    for (int b = 1;; ++b) {
                        int qr = pr + dr[d2] * b, qc = pc + dc[d2] * b;
                        if (!inRing(qr, qc)) break;
                        if (qr == r2 && qc == c2) {
                            best = std::min(best, 1);
                            break;
                        }
                        if (!emptyCell(qr, qc)) break;
                        for (int d3 = 0; d3 < 4; ++d3) {
                            if ((d3 < 2) == (d2 < 2)) continue;
                            for (int e = 1;; ++e) {
                                int sr = qr + dr[d3] * e, sc = qc + dc[d3] * e;
                                if (!inRing(sr, sc)) break;
                                if (sr == r2 && sc == c2) {
                                    best = std::min(best, 2);
                                    break;
                                }
                                if (!emptyCell(sr, sc)) break;
                            }
                        }
                    }
                }
            }
        }
        if (fewestTurns) *fewestTurns = best;
        return best <= 2;
    }

    // Does the path the board reported (its turn points) run straight through empty cells?
    bool reportedPathIsClear(int r1, int c1, int r2, int c2) const {
        std::vector<Y_Arcade::G_PosIdx> pts{{r1, c1}};
        for (int k = 0; k < board->m_turnCount; ++k) pts.push_back(board->m_turns[k]);
        pts.push_back({r2, c2});
        for (size_t k = 1; k < pts.size(); ++k) {
            const Y_Arcade::G_PosIdx& p = pts[k - 1];
            const Y_Arcade::G_PosIdx& q = pts[k];
            if (p.row != q.row && p.col != q.col) return false;
            int sr = (q.row > p.row) - (q.row < p.row), sc = (q.col > p.col) - (q.col < p.col);
            for (int r = p.row + sr, c = p.col + sc; !(r == q.row && c == q.col); r += sr, c += sc) {
                if (!inRing(r, c) || !emptyCell(r, c)) return false;
            }
            if (k + 1 < pts.size() && (!inRing(q.row, q.col) || !emptyCell(q.row, q.col))) return false;
        }
        return true;
    }

    static inline const eng::Vec2 kBoardPos{562, 278};
    Y_Arcade::G_PairGame* board = nullptr;
    RecordingPairListener listener;
    int reviveOffers = 0;
    int reshuffles = 0;
};

}  // namespace casualtest
