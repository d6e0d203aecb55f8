// The fruit game base: score with double-score accounting, the counters and their achievements,
// effect timers, and the blade's slash sound rule.
#include "casual/fruit/G_FruitGame.h"

#include "FruitStage.h"
#include "eng/Particles.h"
#include "eng/Streak.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"

using Y_Arcade::G_FruitGame;
using fruittest::FruitStage;
using fruittest::soundCount;

namespace {

// The base alone, with a way to start a double-score period at a given total.
class BareGame : public G_FruitGame {
public:
    // The constructor is protected, so a test gets its game through create().
    ENG_CREATE(BareGame)
    void setPeriodTotal(int v) { m_scoreX2 = v; }

protected:
    BareGame() = default;
};

int achi(int id) { return Y_Arcade::G_GD::getShared()->getAchi()->getValue(id); }

// Adds up six numbered sound names, so a test can count slashes without knowing which variant was
// played.
int slashSounds() {
    int n = 0;
    for (int i = 1; i <= 6; ++i) n += soundCount("ef_fruit_ligth" + std::to_string(i));
    return n;
}

}  // namespace

using FruitGameBase = FruitStage;

TEST_F(FruitGameBase, ScoreAndDoubleScoreAccounting) {
    // score and x2 are the totals before the call, add is the argument of addScore, and the want
    // fields are the totals after it.
    struct Case {
        const char* name;
        bool doubled;
        int score, x2, add;
        int wantScore, wantX2;
    };
    // Doubling applies to penalties too: -10 becomes -20, so 30 and 25 turn into 10 and 5. With
    // only 8 in the period total the loss is cut to 8, which leaves 30 - 8 = 22 and a period total
    // of 0.
    const Case cases[] = {
        {"a penalty never takes the score below 0", false, 4, 0, -10, 0, 0},
        {"plain cut", false, 7, 0, 1, 8, 0},
        {"plain points leave the period total alone", false, 7, 5, 10, 17, 5},
        {"doubled cut adds 2 to both", true, 7, 3, 1, 9, 5},
        {"doubled penalty takes 20 from both", true, 30, 25, -10, 10, 5},
        {"the period total stops at 0 and so does the loss", true, 30, 8, -10, 22, 0},
        {"doubled crit", true, 0, 0, 10, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BareGame* g = BareGame::create();
        g->reset();
        // Started after reset(), which turns the effect timers off. A running TIMER_DOUBLE is what
        // makes addScore double.
        if (c.doubled) g->setTimer(G_FruitGame::TIMER_DOUBLE, 10);
        g->setScore(c.score);
        // Writes the field directly, so a row can start with a period total that was not earned
        // through addScore.
        g->setPeriodTotal(c.x2);
        g->addScore(c.add);
        EXPECT_EQ(c.wantScore, g->getScore());
        EXPECT_EQ(c.wantX2, g->getScore_x2());
    }
}

// Progress is how far the score rises above its highest value so far. Adding up every gain would
// give 3 + 3 = 6 here, while the new heights give 3 + 1 = 4.
TEST_F(FruitGameBase, HighScoreAchievementsCountOnlyNewHeightsInMode7) {
    run()->m_modeIdx = 7;
    BareGame* g = BareGame::create();
    g->reset();
    g->addScore(3);    // 0 -> 3: +3
    g->addScore(-2);   // 3 -> 1
    g->addScore(3);    // 1 -> 4: +1 (the points won back do not count again)
    EXPECT_EQ(4, g->getScore());
    EXPECT_EQ(1, achi(Y_Arcade::ACHI_HIGHSCORE_0));   // clamped to its target 1
    EXPECT_EQ(4, achi(Y_Arcade::ACHI_HIGHSCORE_1));
    EXPECT_EQ(4, achi(Y_Arcade::ACHI_HIGHSCORE_2));

    // The same game goes on in another mode: its score climbs from 4 to 14 while the achievement
    // stays at 4.
    run()->m_modeIdx = 6;
    g->addScore(10);
    EXPECT_EQ(4, achi(Y_Arcade::ACHI_HIGHSCORE_2)) << "only mode 7 counts";
}

TEST_F(FruitGameBase, CountersRaiseTheirModesAchievements) {
    struct Case {
        int mode;
        int cut, combo;   // expected achievement values after 3 cuts and 2 combos
    };
    // Mode 5 raises the cut tiers, mode 6 the combo tiers, and mode 7 neither, although the game's
    // own counters grow in all three.
    for (const Case& c : {Case{5, 3, 0}, Case{6, 0, 2}, Case{7, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The achievement store is shared between rows. Without this reset the 3 cuts of the mode
        // 5 row would still be there when the mode 6 row expects 0.
        Y_Arcade::G_GD::getShared()->getAchi()->reset();
        run()->m_modeIdx = c.mode;
        BareGame* g = BareGame::create();
        g->reset();
        g->addCount_cut(1);
        // The argument is an amount, not a flag: 1 + 2 gives the 3 cuts expected below.
        g->addCount_cut(2);
        g->addCombo2_times(1);
        g->addCombo2_times(1);
        EXPECT_EQ(3, g->getCount_cut());
        EXPECT_EQ(2, g->getCombo2_times());
        // The tiers are reached as first id plus i, so the three ids of each kind must stay
        // consecutive.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.cut, achi(Y_Arcade::ACHI_CUT_0 + i));
            EXPECT_EQ(c.combo, achi(Y_Arcade::ACHI_BLITZ_0 + i));
        }
    }
}

TEST_F(FruitGameBase, CutAchievementsAreSavedWithTheLastTier) {
    run()->m_modeIdx = 5;
    BareGame* g = BareGame::create();
    g->reset();
    // The test makes no save call of its own, so this one call has to raise the tiers and also
    // store them.
    g->addCount_cut(3);
    // A separate object filled by load() shows what was stored, not what the shared object holds
    // in memory.
    Y_Arcade::G_GDAchi fromFile;
    fromFile.load();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(3, fromFile.getValue(Y_Arcade::ACHI_CUT_0 + i));
}

TEST_F(FruitGameBase, ChainMaxKeepsTheLongestAndTimersFollowTheirSlots) {
    BareGame* g = BareGame::create();
    g->reset();
    g->setCombo1_max(4);
    // A shorter chain must not replace the 4 already recorded.
    g->setCombo1_max(2);
    EXPECT_EQ(4, g->getCombo1_max());
    for (int slot = 0; slot < G_FruitGame::TIMER_CNT; ++slot) EXPECT_TRUE(g->isTimeOver(slot)) << "all off after reset";
    g->setTimer(G_FruitGame::TIMER_SHIELD, 0.1f);
    EXPECT_FALSE(g->isTimeOver(G_FruitGame::TIMER_SHIELD));
    // Five steps of 0.02f add up to slightly less than 0.1f, so the timer needs a sixth update to
    // end.
    for (int i = 0; i < 5; ++i) g->updateTimers(0.02f);
    EXPECT_FALSE(g->isTimeOver(G_FruitGame::TIMER_SHIELD)) << "0.1 s of float steps falls just short";
    g->updateTimers(0.02f);
    EXPECT_TRUE(g->isTimeOver(G_FruitGame::TIMER_SHIELD));
    // A slot number without a timer is tolerated: getTimer returns null and isTimeOver reports
    // true.
    EXPECT_EQ(nullptr, g->getTimer(4));
    EXPECT_TRUE(g->isTimeOver(-1));
    EXPECT_EQ(-1, g->getPlayTimer()->m_duration) << "the play timer counts up after a reset";
    EXPECT_FALSE(g->isOver());
}

TEST_F(FruitGameBase, SlashSoundNeedsMoreThan20PointsAndHalfASecond) {
    BareGame* g = BareGame::create();
    m_scene->addChild(g);
    g->reset();
    m_world = g;
    m_driver = eng::testing::ProbeNode::create();
    // Each frame passes its time to the music object first and then to the game.
    m_driver->onUpdate = [g](eng::testing::ProbeNode*, float dt) {
        Y_Arcade::G_Music::getShared()->update(dt);
        g->update(dt);
    };
    m_driver->scheduleUpdate();
    m_scene->addChild(m_driver);

    g->doTouchBegan({100, 100});
    // The limit is strict and applies to each single move: ten moves of 20 cover 200 points in
    // total and still make no sound.
    for (int i = 1; i <= 10; ++i) {
        g->doTouchMove({100.0f + 20 * i, 100});   // exactly 20 points each
        step();
    }
    EXPECT_EQ(0, slashSounds());

    g->doTouchMove({400, 100});   // a long move: a sound
    step(5);
    g->doTouchMove({500, 100});   // 0.1 s later: within the cooldown
    EXPECT_EQ(1, slashSounds());
    // With the 5 frames before, 30 frames of 0.02 s make 0.6 s since the first sound, which is
    // past the half second.
    step(25);
    g->doTouchMove({600, 100});   // the cooldown is over
    EXPECT_EQ(2, slashSounds());
    EXPECT_EQ(600, g->getLastTouch().x);
}

TEST_F(FruitGameBase, TheBladeFollowsTheFingerWhenItsResourcesExist) {
    // Comes before the game is created, because the blade and its sparks exist only when their
    // resources do.
    dressFigures();
    BareGame* g = BareGame::create();
    m_scene->addChild(g);
    g->reset();
    ASSERT_NE(nullptr, g->getBlade());
    ASSERT_NE(nullptr, g->getBladeFire(0));
    EXPECT_EQ(g->getLayer(5), g->getBlade()->getParent());
    EXPECT_FALSE(g->getBladeFire(0)->isActive());
    // The touch switches the sparks on, moves carry them along with the blade, and the end of the
    // touch switches them off.
    g->doTouchBegan({10, 20});
    EXPECT_TRUE(g->getBladeFire(0)->isActive());
    EXPECT_FALSE(g->getBladeFire(1)->isActive()) << "look 0 uses only the first spark system";
    g->doTouchMove({30, 40});
    EXPECT_EQ(30, g->getBladeFire(0)->getPositionX());
    EXPECT_EQ(40, g->getBlade()->getPositionY());
    g->doTouchEnd({30, 40});
    EXPECT_FALSE(g->getBladeFire(0)->isActive());
}
