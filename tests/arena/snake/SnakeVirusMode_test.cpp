// The virus stages of the snake world (mode 1): stage rows and placing, splitting and pushing
// viruses, the hero wearing them down, fog and the shrinking safe area, the stage clear, the
// camera's dead zone and the viruses of the small map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "arena/snake/G_ObjChest.h"
#include "arena/snake/G_ObjVirus.h"
#include "arena/snake/SnakeTestSupport.h"
#include "arena/snake/SnakeVirusFixture.h"
#include "eng/Audio.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "framework/G_Music.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjVirus;
using Y_Arcade::G_PlayerSnake;
using Y_Arcade::VirusData;

constexpr float kPi = 3.1415927f;

// One row of a stage table written for a test.
struct Stage {
    int mass = 50, count = 1, splitCount = 2, splitTime = 10, shrinkSpeed = 0, fogDamage = 1;
    float fog0 = 5, fog1 = 0.5f;
    int growLimit = 200, rivals = 2;
};

class SnakeVirusTest : public arenatest::SnakeVirusFixture {
protected:
    // Replaces the stage table by the given rows (searched before the built one).
    void writeStages(const std::vector<Stage>& rows) {
        datatest::Bytes b;
        int id = 0;
        for (const Stage& s : rows)
            b.i(id++).i(s.growLimit).i(s.mass).i(s.count).i(s.splitCount).i(s.splitTime).i(s.shrinkSpeed).i(s.fogDamage)
                .f(s.fog0).f(s.fog1).f(1.0f).i(s.rivals).i(0).i(0);
        eng::Files::shared()->createDirectory(res().file("data"));
        datatest::writeFile(res().file("data/virus_snake.bin"), b.v);
        Y_Arcade::G_GC::getShared()->unload();
        Y_Arcade::G_GC::getShared()->load();
        ASSERT_EQ(Y_Arcade::G_GC::getShared()->getCnt(Y_Arcade::G_GC::CFG_VIRUS_SNAKE), static_cast<int>(rows.size()));
    }
    std::vector<G_ObjVirus*> viruses() const {
        std::vector<G_ObjVirus*> out;
        for (eng::Node* n : world->getVirusLayer()->getChildren()) out.push_back(static_cast<G_ObjVirus*>(n));
        return out;
    }
    // A virus added by hand (value 10; a main one splits only after 1000 s), at rest unless given a
    // drift.
    G_ObjVirus* addVirus(bool main, eng::Vec2 at, float speed = 0, float angle = 0) {
        G_ObjVirus* v = G_ObjVirus::create();
        v->setArea(world->getWorldRect());
        v->setVal(10, false);
        v->setMain(main);
        v->setSplitTime(main ? 1000 : 0);
        if (!main) v->setScale(0.4f);
        v->setPosition(at);
        if (speed > 0) v->addMove(speed, angle);
        world->getVirusLayer()->addChild(v);
        return v;
    }
    static int& runState() { return G_GameRun::getShared()->m_runState; }
};

TEST_F(SnakeVirusTest, StagesPlaceTheirMassOnACircleAndPastTheLastRowAddMass) {
    Y_Arcade::G_GC* gc = Y_Arcade::G_GC::getShared();
    const int rows = gc->getCnt(Y_Arcade::G_GC::CFG_VIRUS_SNAKE);
    ASSERT_EQ(rows, 30);
    struct Case {
        int stage, row, extraMass;
    } cases[] = {{0, 0, 0}, {3, 3, 0}, {12, 12, 0}, {29, 29, 0}, {30, 29, 25}, {32, 29, 75}};
    for (const Case& c : cases) {
        stageRound(c.stage);
        auto* row = static_cast<const VirusData*>(gc->get(Y_Arcade::G_GC::CFG_VIRUS_SNAKE, c.row));
        ASSERT_EQ(world->getVirusStage(), row) << c.stage;
        EXPECT_EQ(world->getStage(), c.stage);
        std::vector<G_ObjVirus*> vs = viruses();
        ASSERT_EQ(static_cast<int>(vs.size()), row->virusCount) << c.stage;
        EXPECT_EQ(world->getVirusVal_all(), row->virusMass + c.extraMass) << c.stage;
        eng::Rect area = world->getWorldRect();
        eng::Vec2 centre(area.getMidX(), area.getMidY());
        std::vector<float> angles;
        for (G_ObjVirus* v : vs) {
            EXPECT_TRUE(v->isMain());
            EXPECT_GE(v->getVal(), 1);
            EXPECT_EQ(v->getArea(), area);
            EXPECT_EQ(v->getSplitTimer().m_elapsed, 0);
            EXPECT_EQ(v->getSplitTimer().m_duration, row->splitTime);
            EXPECT_FLOAT_EQ(v->getRudius(), 120);
            if (vs.size() == 1) {
                EXPECT_EQ(v->getPosition(), centre);
            } else {
                EXPECT_NEAR(v->getPosition().distance(centre), 800, 0.01f);
                angles.push_back((v->getPosition() - centre).angle());
            }
        }
        // Evenly spaced around the centre.
        std::sort(angles.begin(), angles.end());
        for (size_t i = 1; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i] - angles[i - 1], 2 * kPi / static_cast<float>(vs.size()), 1e-3f) << c.stage;
        // Every rival is an "Enemy" in the enemy skin; there is no boss and no team.
        ASSERT_EQ(world->getPlayerLayer()->getChildrenCount(), row->rivalCount + 1);
        int skins = gc->getCnt(Y_Arcade::G_GC::CFG_SKIN_SNAKE);
        for (int id = 1; id <= row->rivalCount; ++id) {
            EXPECT_EQ(player(id)->getNameStr(), "Enemy");
            EXPECT_EQ(player(id)->getHead(), skins - 1);
            EXPECT_EQ(player(id)->getBody(), skins - 1);
            EXPECT_EQ(player(id)->getTeam(), -1);
            EXPECT_EQ(player(id)->getStageData(), row);
        }
        EXPECT_NE(player(0)->getNameStr(), "Enemy");
    }
    // Outside mode 1 there is no stage and no virus.
    setMode(0);
    newRound();
    EXPECT_EQ(world->getVirusStage(), nullptr);
    EXPECT_EQ(world->getVirusLayer()->getChildrenCount(), 0);
}

TEST_F(SnakeVirusTest, VirusesWithoutValueAreNotPlacedAndAnEmptyStageClearsOnTheFirstUpdate) {
    Stage few, none, zeroCount, one;
    few.mass = 3, few.count = 5;       // shares of 0: four viruses would get the value 0
    none.mass = 0, none.count = 3;
    zeroCount.count = 0;
    one.mass = 50, one.count = 1;
    writeStages({few, none, zeroCount, one});
    struct Case {
        int stage;
        size_t placed;
        int total;
    } cases[] = {{0, 1, 3}, {1, 0, 0}, {2, 0, 0}, {3, 1, 50}};
    for (const Case& c : cases) {
        stageRound(c.stage);
        EXPECT_EQ(world->getVirusLayer()->getChildrenCount(), static_cast<ssize_t>(c.placed)) << c.stage;
        EXPECT_EQ(world->getVirusVal_all(), c.total);
        for (G_ObjVirus* v : viruses()) EXPECT_GE(v->getVal(), 1);
        runState() = G_GameRun::RUN_PLAYING;
        world->update(0.02f);
        EXPECT_EQ(runState(), c.placed == 0 ? G_GameRun::RUN_OVER_WIN : G_GameRun::RUN_PLAYING) << c.stage;
    }
}

TEST_F(SnakeVirusTest, TheStageClearsOnTheUpdateAfterItsLastVirusFinishes) {
    withoutShipped({"ani/virus_core.ExportJson", "ani/virus_die.ExportJson", "ani/virus_thron.ExportJson"});
    stageRound(0);
    std::vector<G_ObjVirus*> vs = viruses();
    ASSERT_EQ(vs.size(), 1u);
    G_ObjVirus* last = vs[0];
    last->setVal(1, false);
    last->addVal(-1, true);   // the last hit
    runState() = G_GameRun::RUN_PLAYING;
    // Without its figures the emptied virus goes through its states on three updates and is removed
    // on the third; the clear comes with the fourth.
    for (int i = 1; i <= 3; ++i) {
        world->updateVirus(0.02f);
        EXPECT_EQ(runState(), G_GameRun::RUN_PLAYING) << i;
    }
    EXPECT_EQ(world->getVirusLayer()->getChildrenCount(), 0);
    world->updateVirus(0.02f);
    EXPECT_EQ(runState(), G_GameRun::RUN_OVER_WIN);
}

TEST_F(SnakeVirusTest, MainVirusesSplitEachTimeTheirTimerRunsOut) {
    // Real rows: stage 3 (2 viruses, 2 pieces each, 11 s) and stage 12 (5 viruses, 3 pieces, 8 s).
    for (int stage : {3, 12}) {
        stageRound(stage);
        const VirusData* row = world->getVirusStage();
        std::vector<G_ObjVirus*> mains = viruses();
        const int updates = row->splitTime * 50;
        const size_t pieces = mains.size() * static_cast<size_t>(row->splitCount);
        int firstSplit = -1;
        std::set<G_ObjVirus*> spares;
        for (int i = 1; i <= updates + 2 && firstSplit < 0; ++i) {
            spares = std::set<G_ObjVirus*>(world->getSpareViruses().begin(), world->getSpareViruses().end());
            world->updateVirus(0.02f);
            if (world->getVirusLayer()->getChildrenCount() > static_cast<ssize_t>(mains.size())) firstSplit = i;
        }
        EXPECT_NEAR(firstSplit, updates, 1) << stage;
        ASSERT_EQ(static_cast<size_t>(world->getVirusLayer()->getChildrenCount()), mains.size() + pieces);
        // The pieces are the spares made one an update beforehand; the next one is under way.
        EXPECT_EQ(spares.size(), pieces);
        for (G_ObjVirus* v : viruses()) {
            if (!v->isMain()) {
                EXPECT_EQ(spares.count(v), 1u);
            }
        }
        EXPECT_EQ(world->getSpareViruses().size(), 1u);
        for (G_ObjVirus* v : viruses()) {
            if (v->isMain()) {
                EXPECT_LT(v->getSplitTimer().m_elapsed, 0.001);   // restarted, value kept
                continue;
            }
            EXPECT_FLOAT_EQ(v->getRudius(), 48);
            EXPECT_EQ(v->getSplitTimer().m_duration, 0);
        }
        // The next split comes a split time later.
        int more = 0;
        for (int i = 1; i <= updates + 2; ++i) {
            ssize_t before = world->getVirusLayer()->getChildrenCount();
            world->updateVirus(0.02f);
            if (world->getVirusLayer()->getChildrenCount() > before) more = i;
        }
        EXPECT_NEAR(more, updates, 1) << stage;
        EXPECT_EQ(world->getVirusLayer()->getChildrenCount(),
                  static_cast<ssize_t>(mains.size() * static_cast<size_t>(1 + 2 * row->splitCount)));
    }
}

TEST_F(SnakeVirusTest, PiecesTakeAFifthOfTheValueAndDriftFasterInALargerSafeArea) {
    Stage s;
    s.mass = 40, s.count = 1, s.splitCount = 1, s.splitTime = 1;
    writeStages({s, s});
    stageRound(1);
    // A quarter of the world's width left: pieces start at 1.5 x sqrt(1/4) of their drawn speed.
    world->setSafeArea({1152, 1152, 768, 768});
    auto untilSplit = [&]() {
        ssize_t before = world->getVirusLayer()->getChildrenCount();
        int updates = 0;
        while (world->getVirusLayer()->getChildrenCount() == before && updates < 100) {
            world->updateVirus(0.02f);
            ++updates;
        }
        return updates;
    };
    EXPECT_NEAR(untilSplit(), 50, 1);
    std::vector<G_ObjVirus*> vs = viruses();
    ASSERT_EQ(vs.size(), 2u);
    G_ObjVirus* main = vs[0];
    G_ObjVirus* piece = vs[1];
    EXPECT_EQ(main->getVal(), 40);
    EXPECT_FALSE(piece->isMain());
    EXPECT_EQ(piece->getVal(), 9);
    EXPECT_GE(piece->getMoveSpeed(), 15 * 0.75f - 1e-4f);
    EXPECT_LT(piece->getMoveSpeed(), 25 * 0.75f);
    EXPECT_NEAR(piece->getPosition().distance(main->getPosition()), 173, 0.01f);
    // With no safe area left, pieces are born at rest.
    world->setSafeArea({1536, 1536, 0, 0});
    EXPECT_NEAR(untilSplit(), 50, 1);
    ASSERT_EQ(world->getVirusLayer()->getChildrenCount(), 3);
    EXPECT_EQ(viruses()[2]->getMoveSpeed(), 0);
}

TEST_F(SnakeVirusTest, ASplitTimeOfZeroNeverSplits) {
    Stage zero, negative;
    zero.splitTime = 0, zero.count = 2;
    negative.splitTime = -1, negative.count = 2;
    writeStages({zero, zero, negative});
    for (int stage : {1, 2}) {
        stageRound(stage);
        for (int i = 0; i < 200; ++i) world->updateVirus(0.02f);
        EXPECT_EQ(world->getVirusLayer()->getChildrenCount(), 2) << stage;
    }
}

TEST_F(SnakeVirusTest, OverlapsPushPiecesApartButNeverMoveAMainVirus) {
    Stage empty;
    empty.count = 0;
    writeStages({empty, empty});
    stageRound(1);
    // Two main viruses overlap freely.
    G_ObjVirus* m1 = addVirus(true, {500, 500});
    G_ObjVirus* m2 = addVirus(true, {600, 500});
    // A piece drifting along +y beside a main virus is pushed off it (away from its centre).
    G_ObjVirus* m3 = addVirus(true, {1500, 500});
    G_ObjVirus* moving = addVirus(false, {1650, 500}, 10, kPi / 2);
    // Two resting pieces 80 apart (radii 48) are moved apart at once by half the overlap plus 2 each.
    G_ObjVirus* p1 = addVirus(false, {2000, 2000});
    G_ObjVirus* p2 = addVirus(false, {2080, 2000});
    // Pushed at the border, a piece stays a radius inside the world where a head can reach it.
    G_ObjVirus* edge1 = addVirus(false, {60, 1500});
    G_ObjVirus* edge2 = addVirus(false, {120, 1500});
    // A fast piece running into another from behind: the push adds 0.8 x both speeds to the drift of
    // the one ahead (28.8 + 46.08), held at 36 points an update; the one behind turns back at 17.28.
    G_ObjVirus* ahead = addVirus(false, {1130, 2500}, 30, 0);
    G_ObjVirus* behind = addVirus(false, {1060, 2500}, 30, 0);
    world->updateVirus(0.02f);

    EXPECT_EQ(m1->getPosition(), eng::Vec2(500, 500));
    EXPECT_EQ(m2->getPosition(), eng::Vec2(600, 500));
    EXPECT_EQ(m1->getMoveSpeed(), 0);
    EXPECT_EQ(m3->getPosition(), eng::Vec2(1500, 500));
    EXPECT_EQ(m3->getMoveSpeed(), 0);
    // It moved 10 up, slowed to 9.6, then got its own speed again pointing away from the main virus.
    eng::Vec2 at = moving->getPosition();
    EXPECT_NEAR(at.x, 1650, 1e-3f);
    EXPECT_NEAR(at.y, 510, 1e-3f);
    float away = (at - m3->getPosition()).angle();
    eng::Vec2 expected = eng::Vec2(0, 9.6f) + eng::Vec2(std::cos(away), std::sin(away)) * 9.6f;
    EXPECT_NEAR(moving->getMoveSpeed(), expected.length(), 1e-3f);
    EXPECT_NEAR(moving->getMoveAngle(), expected.angle(), 1e-3f);
    EXPECT_NEAR(p1->getPositionX(), 1990, 1e-3f);
    EXPECT_NEAR(p2->getPositionX(), 2090, 1e-3f);
    EXPECT_FLOAT_EQ(p1->getPositionY(), 2000);
    EXPECT_EQ(p1->getMoveSpeed(), 0);   // both at rest: pushed 0.8 x (0 + 0)
    EXPECT_NEAR(edge1->getPositionX(), 48, 1e-3f);
    EXPECT_NEAR(edge2->getPositionX(), 140, 1e-3f);
    EXPECT_FLOAT_EQ(ahead->getMoveSpeed(), 36);
    EXPECT_NEAR(behind->getMoveSpeed(), 17.28f, 1e-3f);
    EXPECT_NEAR(behind->getMoveAngle(), kPi, 1e-3f);
}

TEST_F(SnakeVirusTest, TheHeadWearsDownEveryVirusItIsInsideUnlessShielded) {
    Stage empty;
    empty.count = 0;
    writeStages({empty, empty});
    stageRound(1);
    G_PlayerSnake* hero = player(0);
    arenatest::layStraight(hero, {1000, 1500}, 0, 10);
    eng::Vec2 head = hero->getHeadPos();
    G_ObjVirus* big = addVirus(true, head + eng::Vec2(100, 0));      // radius 120
    G_ObjVirus* piece = addVirus(false, head + eng::Vec2(0, -40));   // radius 48
    G_ObjVirus* beside = addVirus(false, head + eng::Vec2(0, 60));
    G_ObjVirus* bursting = addVirus(false, head);
    bursting->setVal(0, false);   // no value left: not hit
    EXPECT_FALSE(world->checkAttackVirus(hero));
    EXPECT_EQ(big->getVal(), 9);
    EXPECT_EQ(piece->getVal(), 9);
    EXPECT_EQ(beside->getVal(), 10);
    EXPECT_EQ(bursting->getVal(), 0);
    EXPECT_EQ(hero->getLen(), 8);   // one segment per virus
    EXPECT_EQ(hero->getVirusCount(), 2);

    // With the shield running (also a shield without end) the head passes through.
    for (double total : {3.0, -1.0}) {
        Y_Arcade::G_Timer* shield = hero->getTimer(G_PlayerSnake::TIMER_SHIELD);
        shield->m_elapsed = 0;
        shield->m_duration = total;
        EXPECT_FALSE(world->checkAttackVirus(hero));
        EXPECT_EQ(big->getVal(), 9);
        EXPECT_EQ(hero->getLen(), 8);
    }

    // A hero one segment above its minimum is finished by the next hit and dies in the step.
    arenatest::layStraight(hero, {1000, 1500}, 0, hero->getMinLen() + 1);
    big->setPosition(hero->getHeadPos() + eng::Vec2(100, 0));
    piece->setPosition({200, 200});
    EXPECT_TRUE(world->checkAttackVirus(hero));
    EXPECT_EQ(hero->getLen(), hero->getMinLen());
    arenatest::layStraight(hero, {1000, 1500}, 0, hero->getMinLen() + 1);
    big->setPosition(hero->getHeadPos() + eng::Vec2(100, 0));
    world->update(0.02f);
    EXPECT_TRUE(hero->isDie());
}

TEST_F(SnakeVirusTest, FogHitsAtShorteningIntervalsAndTheShieldOnlySparesTheDamage) {
    Stage fog;
    fog.count = 0;
    fog.fog0 = 5, fog.fog1 = 0.5f, fog.fogDamage = 1;
    writeStages({fog, fog});
    stageRound(1);
    G_PlayerSnake* hero = player(0);
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    const eng::AudioRecord& audio = eng::Audio::shared()->record();
    const std::string warn = "playEffect music/ef_snake_warn.mp3";

    for (bool shielded : {false, true}) {
        arenatest::layStraight(hero, {1500, 1500}, 0, 60);
        hero->getTimer(G_PlayerSnake::TIMER_SHIELD)->m_duration = shielded ? -1 : 0;
        world->setSafeArea(world->getWorldRect());
        EXPECT_FALSE(world->checkAttackedFog(hero));   // inside: the first interval
        EXPECT_EQ(hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_duration, 5);
        world->setSafeArea({0, 0, 200, 200});   // the hero is now in the fog
        int warnsBefore = audio.countLines(warn);
        std::vector<int> gaps;
        std::vector<double> intervals;
        int last = 0;
        for (int u = 1; u <= 1600; ++u) {
            hero->updateTimers(0.02f);
            music->update(0.02f);
            double before = hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_elapsed;
            EXPECT_FALSE(world->checkAttackedFog(hero));
            if (hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_elapsed < before) {
                gaps.push_back(u - last);
                intervals.push_back(hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_duration);
                last = u;
            }
        }
        // 5, 4.5, 4, ... 1.5, then never closer than 1 s.
        const std::vector<double> expected = {4.5, 4, 3.5, 3, 2.5, 2, 1.5, 1, 1, 1, 1};
        ASSERT_GE(intervals.size(), expected.size()) << shielded;
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(intervals[k], expected[k], 1e-5) << k;
            double gap = k == 0 ? 5 : intervals[k - 1];
            EXPECT_NEAR(gaps[k], gap * 50, 1) << k;
        }
        EXPECT_EQ(audio.countLines(warn) - warnsBefore, static_cast<int>(gaps.size()));
        EXPECT_EQ(hero->getLen(), shielded ? 60 : 60 - static_cast<int>(gaps.size()));

        // Back inside, the first interval again.
        world->setSafeArea(world->getWorldRect());
        world->checkAttackedFog(hero);
        EXPECT_EQ(hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_duration, 5);
    }
}

TEST_F(SnakeVirusTest, TheSafeAreaShrinksAboutItsCentreToZero) {
    stageRound(29);   // shrinks 18 points a second on every edge
    ASSERT_EQ(world->getVirusStage()->shrinkSpeed, 18);
    EXPECT_EQ(world->getSafeArea(), eng::Rect(0, 0, 3072, 3072));
    world->updateSafeArea(0.02f);
    EXPECT_NEAR(world->getSafeArea().getMinX(), 0.36f, 1e-4f);
    EXPECT_NEAR(world->getSafeArea().size.width, 3072 - 0.72f, 1e-3f);
    // The stencil follows: the safe area grown by 15 in the danger zone's coordinates.
    ASSERT_EQ(world->getSafeStencil()->primitives().size(), 1u);
    EXPECT_NEAR(world->getSafeStencil()->primitives()[0].points[0].x, 0.36f - 1536 - 15, 1e-3f);
    int updates = 1;
    while (world->getSafeArea().size.width > 0 && updates < 5000) {
        world->updateSafeArea(0.02f);
        ++updates;
        EXPECT_NEAR(world->getSafeArea().getMidX(), 1536, 0.05f);   // float drift over thousands of steps
    }
    EXPECT_NEAR(updates, 3072 / 0.72f, 2);
    for (int i = 0; i < 10; ++i) world->updateSafeArea(0.02f);
    const eng::Rect& area = world->getSafeArea();
    EXPECT_EQ(area.size.width, 0);
    EXPECT_EQ(area.size.height, 0);
    EXPECT_NEAR(area.origin.x, 1536, 0.05f);

    // Every position is in the fog now, the centre too.
    G_PlayerSnake* hero = player(0);
    arenatest::layStraight(hero, {1500, 1536}, 0, 10);
    hero->moveBodys({1536, 1536});
    hero->getTimer(G_PlayerSnake::TIMER_FOG)->m_duration = 0;
    int len = hero->getLen();
    world->checkAttackedFog(hero);
    EXPECT_EQ(hero->getLen(), len - world->getVirusStage()->fogDamage);

    // Stage 0 does not shrink; the world's update shrinks on its last step.
    stageRound(0);
    for (int i = 0; i < 20; ++i) world->update(0.02f);
    EXPECT_EQ(world->getSafeArea(), eng::Rect(0, 0, 1024, 1024));
    stageRound(1);
    world->update(0.02f);
    EXPECT_NEAR(world->getSafeArea().size.width, 3072 - 2 * 4 / 50.0f, 1e-3f);
}

TEST_F(SnakeVirusTest, TheCameraFollowsOnlyBeyondThirtyPoints) {
    stageRound(1);
    const float w = 3072;
    auto targetOf = [&](float x, float y) { return eng::Vec2(512 - x + w / 2, 288 - y + w / 2); };
    // The point whose target position lies (dx, dy) off the world node's position.
    auto pointFor = [&](float dx, float dy) {
        eng::Vec2 p = world->getPosition();
        return eng::Vec2(512 + w / 2 - (p.x + dx), 288 + w / 2 - (p.y + dy));
    };
    eng::Vec2 p = world->getPosition();
    eng::Vec2 q = pointFor(20, -25);   // within 30 on both axes: no move
    world->setShowPosition(q.x, q.y);
    EXPECT_EQ(world->getPosition(), p);
    q = pointFor(-50, 40);   // beyond: the node stops 30 short of the target on each axis
    world->setShowPosition(q.x, q.y);
    EXPECT_NEAR(world->getPositionX(), p.x - 20, 1e-3f);
    EXPECT_NEAR(world->getPositionY(), p.y + 10, 1e-3f);
    EXPECT_NEAR(targetOf(q.x, q.y).x, p.x - 50, 1e-3f);
    EXPECT_NEAR(targetOf(q.x, q.y).y, p.y + 40, 1e-3f);
    // Outside mode 1 the camera is placed at once.
    setMode(0);
    newRound();
    world->setShowPosition(1000, 1000);
    EXPECT_EQ(world->getPosition(), targetOf(1000, 1000));
}

TEST_F(SnakeVirusTest, TheSmallMapShowsVirusesAndKeepsItsIcons) {
    stageRound(3);   // the map icons ship with the resources   // 2 main viruses, 3 snakes
    G_ObjVirus* piece = addVirus(false, {300, 600});
    eng::Node* map = eng::Node::create();
    map->setContentSize({192, 192});
    scene->addChild(map);
    world->updateSmallMap(map);
    ASSERT_EQ(map->getChildrenCount(), 3 + 3);
    int mains = 0, pieces = 0;
    for (eng::Node* n : map->getChildren()) {
        if (n->getLocalZOrder() == 1) ++mains;
        if (n->getLocalZOrder() == 0) {
            ++pieces;
            EXPECT_NEAR(n->getPositionX(), 300 / 16.0f, 1e-4f);
            EXPECT_NEAR(n->getPositionY(), 600 / 16.0f, 1e-4f);
        }
    }
    EXPECT_EQ(mains, 2);
    EXPECT_EQ(pieces, 1);

    // A redraw reuses the same icons; a gone virus and a dead snake take theirs away.
    std::set<eng::Node*> first(map->getChildren().begin(), map->getChildren().end());
    scene->visit();   // drawing sorts the map's children
    world->updateSmallMap(map);
    EXPECT_EQ(std::set<eng::Node*>(map->getChildren().begin(), map->getChildren().end()), first);
    piece->removeFromParent();
    player(2)->setDie(3, nullptr, 0);
    world->getChest()->setVisible(true);
    world->updateSmallMap(map);
    EXPECT_EQ(map->getChildrenCount(), 2 + 2 + 1);
    for (eng::Node* n : map->getChildren()) {
        if (n->getLocalZOrder() != 20) {
            EXPECT_TRUE(first.count(n)) << n->getLocalZOrder();
        }
        EXPECT_EQ(n->getParent(), map);
    }

    // Someone else's child on the map is cleared away with the next redraw, as is an old map's icon
    // when another map node is drawn.
    map->addChild(eng::Node::create(), 3);
    world->updateSmallMap(map);
    EXPECT_EQ(map->getChildrenCount(), 5);
    for (eng::Node* n : map->getChildren()) EXPECT_NE(n->getLocalZOrder(), 3);
    eng::Node* other = eng::Node::create();
    other->setContentSize({96, 96});
    world->updateSmallMap(other);
    EXPECT_EQ(other->getChildrenCount(), 5);
    EXPECT_EQ(map->getChildrenCount(), 0);
}

}  // namespace
