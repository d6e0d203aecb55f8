// The grid world stepped headless: stage info by stage, the stage steps and their pinned frames,
// cuts, tasks, bombs and the end of the game.
#include "casual/fruit/G_FruitGame_Grid.h"

#include <set>

#include "FruitStage.h"
#include "casual/fruit/G_BombBoom.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_GridUnit.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"

using Y_Arcade::G_Fruit;
using Y_Arcade::G_FruitGame;
using Y_Arcade::G_FruitGame_Grid;
using Y_Arcade::G_GameRun;
using Y_Arcade::G_GridUnit;
using fruittest::FruitStage;
using fruittest::floatUpdatesToReach;
using fruittest::updatesToReach;

namespace {

// A stage-setting world: the stage counter can be put where a case needs it.
class StagedGrid : public G_FruitGame_Grid {
public:
    // Gives this class its own create(). makeWorld calls W::create() and needs a StagedGrid
    // pointer back, which an inherited create() of the base would not return.
    ENG_CREATE(StagedGrid)
    void setStage(int s) { m_stage = s; }

protected:
    StagedGrid() = default;
};

}  // namespace

class GridWorld : public FruitStage {
protected:
    // Mode 8 is neither 6 nor 7, so makeWorld passes -1 as the play time and only the stage steps
    // can run out.
    StagedGrid* make() { return makeWorld<StagedGrid>(8); }
    // Steps until the boxes stand open.
    void stepToOpened(G_FruitGame_Grid* w) {
        // The limit of 200 frames, 4 s of game time, keeps a world that gets stuck from hanging
        // the run. The check after the loop then tells which way it ended.
        for (int i = 0; i < 200 && w->getStageStep() != G_FruitGame_Grid::STEP_OPENED; ++i) step();
        ASSERT_EQ(G_FruitGame_Grid::STEP_OPENED, w->getStageStep());
    }
    // The box holding a type, or -1.
    static int boxOf(G_FruitGame_Grid* w, int type) {
        // Takes the first match in box order and passes over boxes already cut, so the caller can
        // always tap the index it gets.
        for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i)
            if (w->getUnit(i)->getFruit()->m_type == type && w->getUnit(i)->canBeCut()) return i;
        return -1;
    }
    // Taps 5 units off the box's position in x and y. The touch is ended at once so that the next
    // tap starts a touch of its own and does not go on as a swipe.
    static void tapBox(G_FruitGame_Grid* w, int i) {
        w->doTouchBegan(G_FruitGame_Grid::getUnitPosition(i) + eng::Vec2(5, 5));
        w->doTouchEnd({0, 0});
    }
};

TEST_F(GridWorld, StageInfoByStage) {
    struct Case {
        int stage;
        int points;
        int totalLo, totalHi;   // both included
        int bombsLo, bombsHi;
        bool split;             // the total is shared by both tasks
    };
    // The points fit 1 + stage / 3 in whole numbers with a cap of 5: stage 11 gives 1 + 3 = 4, and
    // stage 21 would give 8 but stays at 5.
    const Case cases[] = {
        {0, 1, 1, 2, 0, 0, false},  {3, 2, 1, 2, 0, 0, false},  {4, 2, 1, 3, 0, 0, false},
        {6, 3, 2, 3, 0, 0, false},  {9, 4, 2, 3, 1, 1, false},  {11, 4, 2, 4, 1, 1, false},
        {14, 5, 2, 4, 1, 1, false}, {15, 5, 2, 4, 1, 1, false}, {16, 5, 3, 5, 1, 2, true},
        {21, 5, 4, 6, 1, 2, true},
    };
    StagedGrid* w = make();
    m_driving = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        EXPECT_EQ(c.points, G_FruitGame_Grid::getStagePoints(c.stage));
        w->setStage(c.stage);
        std::set<int> totals, bombs;
        // The stage info is drawn at random, so each row is drawn 200 times and both ends of its
        // range must turn up. A range that is too narrow fails just as one that is too wide does.
        for (int round = 0; round < 200; ++round) {
            w->initStageInfo();
            int k0 = w->getTaskKind(0), k1 = w->getTaskKind(1);
            int n0 = w->getTaskCount(0), n1 = w->getTaskCount(1);
            // The kinds must differ, or one fruit would be counted for both tasks in the loop
            // below.
            ASSERT_NE(k0, k1);
            totals.insert(n0 + n1);
            if (c.split) {
                ASSERT_GE(n0, 1);
                ASSERT_GE(n1, 1);
            } else {
                ASSERT_EQ(0, n1);
            }
            int of0 = 0, of1 = 0, nb = 0;
            for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i) {
                int t = w->getUnit(i)->getFruit()->m_type;
                of0 += t == k0;
                of1 += t == k1;
                nb += t == G_Fruit::FRUIT_BOMB;
            }
            // At least, not exactly: the boxes left over are filled with other fruits, and these
            // may be of a task's kind too.
            ASSERT_GE(of0, n0) << "every task fruit is in a box";
            ASSERT_GE(of1, n1);
            bombs.insert(nb);
        }
        // A std::set is sorted, so its first element is the lowest value drawn and its last the
        // highest.
        EXPECT_EQ(c.totalLo, *totals.begin());
        EXPECT_EQ(c.totalHi, *totals.rbegin());
        EXPECT_EQ(c.bombsLo, *bombs.begin());
        EXPECT_EQ(c.bombsHi, *bombs.rbegin());
    }
}

TEST_F(GridWorld, WithNoInputTheFirstStageEndsTheGameAtItsPinnedFrame) {
    // Bare: closed 0.5 s, the boxes open and close at once (no figure), opened 2.0 s, each step
    // change seen on the next update. Dressed: the start clip (30 frames at 60 fps) holds 26
    // updates, and each box clip (18 frames) 16 updates.
    const int closed = updatesToReach(0.5), opened = updatesToReach(2.0);
    // 25 steps of 0.02f sum to just under 0.5, so closed is 26 updates, and in the same way opened
    // is 101. That gives 26 + 101 + 2 = 129 updates bare and 26 + 26 + 16 + 101 + 16 = 185
    // dressed.
    struct Case {
        const char* name;
        bool dressed;
        int updates;
    } cases[] = {{"bare", false, closed + opened + 2}, {"dressed", true, 26 + closed + 16 + opened + 16}};
    // The bare case has to come first: the files dressFigures() writes stay in the resource root
    // for the rest of the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dressed) dressFigures();
        // Without this the second case would find the first one's RUN_OVER_LOSE in the record and
        // return that old frame.
        m_rec = {};
        G_FruitGame_Grid* w = make();
        uint64_t start = frame();
        uint64_t at = stepUntilRunState(G_GameRun::RUN_OVER_LOSE, c.updates + 10);
        EXPECT_EQ(start + c.updates, at);
        EXPECT_EQ(0, w->getStage());
        EXPECT_EQ(G_FruitGame_Grid::STEP_CLOSED, w->getStageStep());
        w->removeFromParent();
        // An old driver left in the scene would update the next case's world as well, since it
        // reads m_world anew each frame, and the world would run at double speed.
        m_driver->removeFromParent();
        m_world = nullptr;
    }
}

TEST_F(GridWorld, OnlyOpenBoxesCutAndEachOnceAStage) {
    StagedGrid* w = make();
    // Without figures the boxes open at once, so this step lasts a single update. Stepping one
    // frame at a time is what catches it.
    for (int i = 0; i < 100 && w->getStageStep() != G_FruitGame_Grid::STEP_OPENING; ++i) step();
    ASSERT_EQ(G_FruitGame_Grid::STEP_OPENING, w->getStageStep());
    // boxOf() only returns boxes with canBeCut() set, so the box itself is ready here and it is
    // the stage step that refuses the tap.
    int kindBox = boxOf(w, w->getTaskKind(0));
    ASSERT_GE(kindBox, 0);
    tapBox(w, kindBox);
    EXPECT_EQ(0, w->getScore()) << "still opening";
    EXPECT_EQ(0.0f, w->getStageTime_remaining());

    stepToOpened(w);
    EXPECT_GT(w->getStageTime_remaining(), 1.9f);
    int before = w->getTaskCount(0);
    tapBox(w, kindBox);
    EXPECT_FALSE(w->getUnit(kindBox)->canBeCut());
    // The task count runs down to what is still wanted, while getTasks() counts up what was
    // delivered.
    EXPECT_EQ(before - 1, w->getTaskCount(0));
    EXPECT_EQ(1, w->getTasks());
    int score = w->getScore();
    EXPECT_TRUE(score == 1 || score == 10) << "1 point at stage 0, 10 on a crit";
    tapBox(w, kindBox);
    EXPECT_EQ(score, w->getScore()) << "a cut box cannot be cut again";
    EXPECT_EQ(1, w->getCount_cut());
}

TEST_F(GridWorld, FillersOfATaskKindCountWhileTheTaskIsOpenAndDoubleScoreDoubles) {
    StagedGrid* w = make();
    stepToOpened(w);
    int kind = w->getTaskKind(0);
    // Stage 0 asks for one or two fruits, so the three boxes of the swipe go past the need
    // whichever was drawn.
    int need = w->getTaskCount(0);
    for (int i = 0; i < G_FruitGame_Grid::kUnitCnt; ++i) w->getUnit(i)->getFruit()->set(kind, 0);
    w->setTimer(G_FruitGame::TIMER_DOUBLE, 10);
    // A swipe along the bottom row cuts its three boxes.
    w->doTouchBegan({200, 88});
    w->doTouchMove({800, 88});
    EXPECT_EQ(0, w->getTaskCount(0));
    EXPECT_EQ(need, w->getTasks()) << "only the fruits the task asked for count";
    EXPECT_EQ(3, w->getCount_cut());
    // The double period began at score 0, so all points fall into it. Three plain cuts give 3 x 2
    // = 6, and with one crit among them (1 + 1 + 10) x 2 = 24.
    EXPECT_EQ(w->getScore(), w->getScore_x2());
    EXPECT_EQ(0, w->getScore() % 2);

    // The stage is done: the boxes close and the next stage opens.
    while (w->getStageStep() != G_FruitGame_Grid::STEP_OPENING && w->getStage() < 2) step();
    EXPECT_EQ(1, w->getStage());
    EXPECT_EQ(G_GameRun::RUN_PLAYING, run()->m_runState);
    // Both stages reached count for the grid achievements.
    EXPECT_EQ(2, Y_Arcade::G_GD::getShared()->getAchi()->getValue(Y_Arcade::ACHI_GRID_0));
}

TEST_F(GridWorld, ShieldLeavesBombsAloneAndACutBombEndsTheGameAfterItsExplosion) {
    StagedGrid* w = make();
    stepToOpened(w);
    w->getUnit(4)->getFruit()->set(G_Fruit::FRUIT_BOMB, 0);
    w->getUnit(5)->getFruit()->set(G_Fruit::FRUIT_BOMB, 0);
    w->setTimer(G_FruitGame::TIMER_SHIELD, 20);
    tapBox(w, 4);
    EXPECT_TRUE(w->getUnit(4)->canBeCut());
    EXPECT_EQ(nullptr, w->getBombBoom());

    w->setTimer(G_FruitGame::TIMER_SHIELD, 0);
    // Taken between frames, so the explosion's first step falls in frame cutFrame + 1. The frames
    // stepped before stepUntilRunState() are thereby part of the expected total.
    uint64_t cutFrame = frame();
    tapBox(w, 4);
    ASSERT_NE(nullptr, w->getBombBoom());
    EXPECT_FALSE(w->getUnit(4)->canBeCut());
    EXPECT_EQ(G_Fruit::FRUIT_BOMB, static_cast<G_Fruit*>(w->getBombBoom()->getBomb())->m_type);
    Y_Arcade::G_BombBoom* boom = w->getBombBoom();

    // A second bomb during the explosion just disappears.
    step(5);
    // The explosion sits in this layer, so an unchanged child count shows that the second bomb
    // added nothing there.
    ssize_t top = w->getLayer(7)->getChildrenCount();
    tapBox(w, 5);
    EXPECT_FALSE(w->getUnit(5)->canBeCut());
    EXPECT_EQ(boom, w->getBombBoom());
    EXPECT_EQ(top, w->getLayer(7)->getChildrenCount());

    const int frames = 55 + floatUpdatesToReach(0.2f) + floatUpdatesToReach(1.0f) + floatUpdatesToReach(0.2f);
    EXPECT_EQ(cutFrame + frames, stepUntilRunState(G_GameRun::RUN_OVER_LOSE, frames + 10));
    EXPECT_EQ(nullptr, w->getBombBoom());
    // The explosion takes about 2.5 s and an opened step only 2.0 s, so a stage clock that kept
    // running would have left this step by now.
    EXPECT_EQ(G_FruitGame_Grid::STEP_OPENED, w->getStageStep()) << "the boxes stood still meanwhile";
}
