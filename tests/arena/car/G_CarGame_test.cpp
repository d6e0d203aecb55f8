// The car world's rules: crashes and their damage, kills, pairs of rivals, coins, the border, the
// background of the win streak and a fresh round.
#include <gtest/gtest.h>

#include <cmath>

#include "CarWorldFixture.h"
#include "arena/car/G_ObjItem.h"
#include "eng/DrawNode.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"

namespace {

using Y_Arcade::G_CarGame;
using Y_Arcade::G_GameRun;
using Y_Arcade::G_ObjItem;
using Y_Arcade::G_PlayerCar;

// Returns a reference, so the tests both read the run state and assign it. The object behind it is
// shared, so a value written here stays until something writes another.
int& runState() { return G_GameRun::getShared()->m_runState; }

// Base for tests that drive a whole world: they start a round with newRound(), put rivals by hand
// and call world->update() with a chosen time step, so that nothing depends on a real clock. Where
// cars have to touch, writeCarFigure() comes before newRound(), because a car without its armature
// has one circle of radius 0 and never collides.
class CarGameTest : public cartest::CarWorldFixture {
protected:
    void SetUp() override {
        CarWorldFixture::SetUp();
        // Set for every test, since a crash or the border can leave the shared state at the revive
        // offer.
        runState() = G_GameRun::RUN_PLAYING;
    }
    // The hero parked at the world's centre.
    void parkHero() {
        // The maximum goes to 0 as well, because a car's speed eases toward its rate times its
        // maximum and would climb again from 0. This has to follow newRound(), which puts a fresh
        // hero in the world.
        hero()->setSpeedMax(0);
        hero()->setSpeed(0);
    }
};

// The damage is 25 plus 5 for each win, held between 1 and 50: a streak of 4 gives 45, 7 would
// give 60 and is cut to 50, -10 would give -25 and is raised to 1. For 2000000000 the product with
// 5 no longer fits a 32-bit int, so the limit has to hold there without wrapping round.
TEST_F(CarGameTest, CrashDamageFollowsTheWinStreak) {
    struct Case {
        int streak, damage;
    };
    const Case cases[] = {{0, 25}, {1, 30}, {4, 45}, {5, 50}, {7, 50}, {-3, 10}, {-10, 1}, {2000000000, 50}};
    for (const Case& c : cases) EXPECT_EQ(G_CarGame::getCrashDamage(c.streak), c.damage) << c.streak;
}

// The crash counts follow from 100 hit points: 25 a crash takes four, 40 (streak 3) takes three,
// and 50 (streaks 5 and 9) takes two.
TEST_F(CarGameTest, HeroSurvivesCrashesByStreakAndEveryRivalDiesOnItsFirst) {
    ASSERT_TRUE(writeCarFigure());
    struct Case {
        int streak, crashesToDie;
    };
    for (const Case& c : {Case{0, 4}, Case{3, 3}, Case{5, 2}, Case{9, 2}}) {
        SCOPED_TRACE(c.streak);
        streak(c.streak);
        // The case before ended at the revive offer, which is also what stops the loop below.
        runState() = G_GameRun::RUN_PLAYING;
        newRound();
        parkHero();
        int crashes = 0;
        // The bound of 10 ends the loop even if the hero never dies; the crash count checked
        // afterwards then fails.
        while (runState() != G_GameRun::RUN_REVIVE_OFFER && crashes < 10) {
            // Ten points apart is well inside the reach of two cars' circles, so a single update
            // is enough for the crash.
            G_PlayerCar* r = rivalAt(hero()->getPosition() + eng::Vec2(10, 0));
            world->update(0.02f);
            ++crashes;
            // The pointer can still be read here because a car that dies stays in the car layer
            // until the next update.
            EXPECT_TRUE(r->isDead());
            EXPECT_EQ(hero()->getKills(), crashes);
            // The last hit may be larger than what is left: at streak 3 the sum is 100 - 3 * 40 =
            // -20, and the hit points stop at 0.
            EXPECT_EQ(hero()->getHp(), std::max(0, 100 - crashes * G_CarGame::getCrashDamage(c.streak)));
            world->update(0.02f);   // the wreck leaves one update later
            EXPECT_EQ(cars(), 1u);
        }
        EXPECT_EQ(crashes, c.crashesToDie);
        EXPECT_EQ(hero()->getHp(), 0);
    }
}

TEST_F(CarGameTest, TwoRivalsCrashingBothExplodeForTheHero) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    newRound();
    parkHero();
    // Counted before the rivals come, so it holds just what the hero itself keeps in this layer.
    size_t underBefore = world->getUnderLayer()->getChildrenCount();
    G_PlayerCar* a = rivalAt({2000, 2000});
    G_PlayerCar* b = rivalAt({2010, 2000});
    world->update(0.02f);
    EXPECT_TRUE(a->isDead());
    EXPECT_TRUE(b->isDead());
    // Both deaths count for the hero although it stands thousands of points away and took no part,
    // which its full hit points confirm.
    EXPECT_EQ(hero()->getKills(), 2);
    EXPECT_EQ(hero()->getHp(), 100);
    EXPECT_EQ(world->getBoomLayer()->getChildrenCount(), 2);
    EXPECT_EQ(effectPlays("ef_car_boom"), 1);   // two in one update: the replay guard lets one through
    // The hero and the two wrecks: a death marks the car, and the removal waits for the following
    // update.
    EXPECT_EQ(cars(), 3u);
    world->update(0.02f);
    EXPECT_EQ(cars(), 1u);
    // Their tails, shields and gauges left the world's layers with them (their marks fade alone).
    size_t marks = 0;
    // Marks are told from other children by their texture, the one they share with the hero's mark
    // source. They have to be left out because they outlive the car that laid them.
    for (eng::Node* n : world->getUnderLayer()->getChildren())
        if (dynamic_cast<eng::Sprite*>(n) && static_cast<eng::Sprite*>(n)->getTexture() == hero()->getMarkSrc()->getTexture()) ++marks;
    EXPECT_EQ(world->getUnderLayer()->getChildrenCount() - marks, underBefore);
    // What remains is the hero's shield.
    EXPECT_EQ(world->getOverLayer()->getChildrenCount(), 1);
}

// Three rivals on one spot: the first dies against the second and meets the third as a wreck,
// which damages it but does not explode or count again.
TEST_F(CarGameTest, WreckDamagesLaterCarsButExplodesOnce) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    newRound();
    parkHero();
    G_PlayerCar* r1 = rivalAt({3000, 3000});
    G_PlayerCar* r2 = rivalAt({3005, 3000});
    G_PlayerCar* r3 = rivalAt({3010, 3000});
    // With 60 points the number of hits can be read from the result: one hit of 25 leaves 35, two
    // would leave 10.
    r3->setHpFull(60);
    world->update(0.02f);
    EXPECT_TRUE(r1->isDead());
    EXPECT_TRUE(r2->isDead());
    EXPECT_FALSE(r3->isDead());
    EXPECT_EQ(r3->getHp(), 60 - 25);   // hit once, by the wreck r1 (r2, dead, is skipped)
    EXPECT_EQ(hero()->getKills(), 2);
    EXPECT_EQ(world->getBoomLayer()->getChildrenCount(), 2);
}

TEST_F(CarGameTest, InvincibleAndDeadCarsDoNotCrash) {
    ASSERT_TRUE(writeCarFigure());
    newRound();
    parkHero();
    // Reviving is used here for its shield. It lasts 3 s, so it still covers the hero in the
    // second update below, where r is close by as well.
    hero()->doRevive();
    G_PlayerCar* r = rivalAt(hero()->getPosition());
    world->update(0.02f);
    EXPECT_EQ(hero()->getHp(), 100);
    EXPECT_FALSE(r->isDead());
    G_PlayerCar* w = rivalAt({4000, 4000});
    // This car is dead before the update begins, unlike the wreck in the test above, which died
    // partway through its own round of checks and so still hit the next car.
    w->setDead(true);
    G_PlayerCar* o = rivalAt({4000, 4000});
    world->update(0.02f);
    EXPECT_FALSE(o->isDead());
    EXPECT_EQ(hero()->getKills(), 0);
}

TEST_F(CarGameTest, PairOfRivalsAfterMoreThanSevenSeconds) {
    // No figure is written, so no car can crash and the car count changes through new pairs alone.
    newRound();
    // A step of 0.25 is exact in binary, so 28 of them add up to 7.0 without rounding and the test
    // can tell "more than" from "at least".
    for (int i = 0; i < 28; ++i) world->update(0.25f);   // 7.0 s exactly: not yet
    EXPECT_EQ(cars(), 1u);
    EXPECT_EQ(effectPlays("ef_car_enemy_appear"), 0);
    world->update(0.25f);
    ASSERT_EQ(cars(), 3u);
    EXPECT_EQ(effectPlays("ef_car_enemy_appear"), 1);
    eng::Vec2 h = hero()->getPosition();
    // Child 0 is the hero; the pair was added after it.
    for (size_t i = 1; i < 3; ++i) {
        auto* r = static_cast<G_PlayerCar*>(world->getCarLayer()->getChildren()[i]);
        float d = (r->getPosition() - h).length();
        // The rivals appear in a ring from 900 to 1600 points around the hero; the lower bound
        // gives way slightly for float rounding.
        EXPECT_GE(d, 899.99f);
        EXPECT_LT(d, 1600.0f);
        EXPECT_EQ(r->getId(), 1);
        // Called without an argument, setSkin() returns the current skin.
        EXPECT_GE(r->setSkin(), 15);
        EXPECT_LE(r->setSkin(), 17);
        EXPECT_EQ(r->getHpMax(), 1);
        EXPECT_FLOAT_EQ(r->getAngleAdd(), 0.04f);
        EXPECT_FLOAT_EQ(r->getSpeedMax(), 10);
    }
    // Without this the replay guard could swallow the second pair's sound and the count would stay
    // at 1.
    passSoundGuard();
    // The gathered time starts again from 0 when a pair appears. Had the 0.25 s left over from
    // 7.25 been kept, the 28th update here would reach 7.25 and bring the pair one update early.
    for (int i = 0; i < 28; ++i) world->update(0.25f);   // the next pair 7 s (strictly more) later
    EXPECT_EQ(cars(), 3u);
    world->update(0.25f);
    EXPECT_EQ(cars(), 5u);
    EXPECT_EQ(effectPlays("ef_car_enemy_appear"), 2);
}

TEST_F(CarGameTest, RivalsChaseTheHero) {
    newRound();
    parkHero();
    G_PlayerCar* r = rivalAt(hero()->getPosition() + eng::Vec2(0, 1000));   // heading 0, hero below
    world->update(0.02f);
    // The hero is straight below, at 3 pi / 2. From heading 0 the short way is backwards through
    // 0, so one step of 0.04 gives 2 pi - 0.04 = 6.2431855.
    EXPECT_NEAR(r->getAngleDst(), 4.712389f, 1e-5);
    EXPECT_NEAR(r->getAngle(), 6.2431855f, 1e-5);   // turned 0.04 the short way
    float before = (r->getPosition() - hero()->getPosition()).length();
    for (int i = 0; i < 100; ++i) world->update(0.02f);
    // The quarter turn alone takes about 39 updates at 0.04 each, and the speed may still be
    // building up, so only 300 points of approach are asked for.
    EXPECT_LT((r->getPosition() - hero()->getPosition()).length(), before - 300);
}

TEST_F(CarGameTest, CoinEverySecondAroundTheHeroGoneAfterSixty) {
    newRound();
    parkHero();
    world->update(0.5f);
    EXPECT_EQ(world->getItemLayer()->getChildrenCount(), 0);
    world->update(0.5f);   // 1 s gathered
    ASSERT_EQ(world->getItemLayer()->getChildrenCount(), 1);
    auto* first = static_cast<G_ObjItem*>(world->getItemLayer()->getChildren()[0]);
    // Keeps the coin alive after the layer lets go of it, so that its parent can still be checked
    // at the end.
    first->retain();
    eng::Vec2 d = first->getPosition() - hero()->getPosition();
    // The screen's centre is (512, 288), so on each axis a coin lands between a quarter and half
    // of a screen from the hero: in view, but out of reach of a parked car.
    EXPECT_GE(std::fabs(d.x), 256);
    EXPECT_LT(std::fabs(d.x), 512);
    EXPECT_GE(std::fabs(d.y), 144);
    EXPECT_LT(std::fabs(d.y), 288);
    EXPECT_FLOAT_EQ(first->getScale(), 0);
    // The growth is an action and needs step(); world->update() alone leaves the scale at 0.
    step(10);
    EXPECT_FLOAT_EQ(first->getScale(), 1);   // grown in 0.2 s
    for (int i = 0; i < 120; ++i) world->update(0.5f);   // its life reaches 60.0: still there
    EXPECT_EQ(first->getParent(), world->getItemLayer());
    EXPECT_FLOAT_EQ(first->getLife(), 60);
    // At 60.5 the life is past 60, and only then does the coin go.
    world->update(0.5f);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(world->getItemLayer()->getChildrenCount(), 60);   // 61 laid, one every second; the oldest gone
    // A coin that runs out of time pays nothing.
    EXPECT_TRUE(page.gold.empty());
}

TEST_F(CarGameTest, FirstCoinInTheUpdateThatGathersOneSecond) {
    newRound();
    parkHero();
    float t = 0;
    int expected = 0;
    // 0.02 has no exact float, so the sum may cross 1 an update away from the 50th. Counting with
    // the same float additions finds the very update in which the world should lay its coin.
    while (!(t >= 1)) {   // the world's own float count of 0.02 s updates
        t += 0.02f;
        ++expected;
    }
    for (int i = 1; i < expected; ++i) world->update(0.02f);
    EXPECT_EQ(world->getItemLayer()->getChildrenCount(), 0);
    world->update(0.02f);
    EXPECT_EQ(world->getItemLayer()->getChildrenCount(), 1);
    EXPECT_NEAR(expected, 50, 1);
}

TEST_F(CarGameTest, CoinPickedWithinItsCircleRadiusPlusTwenty) {
    ASSERT_TRUE(writeCarFigure());
    newRound();
    parkHero();
    world->update(0.02f);   // circles at (0, -30) and (0, 30), radius 30
    eng::Vec2 h = hero()->getPosition();
    // The probe never joins the item layer, so the updates leave it alone and only checkGot() is
    // tried on it.
    G_ObjItem* probe = G_ObjItem::create();
    struct Case {
        eng::Vec2 at;
        bool got;
    };
    // The reach is 30 + 20 = 50 from the centre of either circle. (49.5, 30) is 49.5 from the
    // upper one and counts, (50.5, 30) does not; (0, 0) is 30 from both.
    for (const Case& c : {Case{{49.5f, 30}, true}, Case{{50.5f, 30}, false}, Case{{0, 79.5f}, true},
                          Case{{0, 80.5f}, false}, Case{{0, 0}, true}}) {
        probe->setPosition(h + c.at);
        EXPECT_EQ(probe->checkGot(hero()), c.got) << c.at.x << "," << c.at.y;
    }
    G_ObjItem* coin = G_ObjItem::create();
    coin->setPosition(h + eng::Vec2(45, -30));
    world->getItemLayer()->addChild(coin);
    world->update(0.02f);
    EXPECT_EQ(coin->getParent(), nullptr);
    ASSERT_EQ(page.gold.size(), 1u);
    EXPECT_EQ(page.gold[0].amount, 1);
    // The page is given a screen position. The hero shows at the screen's centre (512, 288), so
    // the coin's offset (45, -30) is simply added.
    EXPECT_NEAR(page.gold[0].screenPos.x, 512 + 45, 1e-3);
    EXPECT_NEAR(page.gold[0].screenPos.y, 288 - 30, 1e-3);
    EXPECT_EQ(effectPlays("ef_car_geticon"), 1);
    // Without a page the coin is still picked up.
    world->setListener(nullptr);
    G_ObjItem* lone = G_ObjItem::create();
    lone->setPosition(h);
    world->getItemLayer()->addChild(lone);
    world->update(0.02f);
    EXPECT_EQ(lone->getParent(), nullptr);
    // Still the one entry from before: the second coin was picked up without a report.
    EXPECT_EQ(page.gold.size(), 1u);
}

// The edge itself belongs to the world: 0 and 10240 are survived, -1 and 10241 are not. An
// invincible hero survives outside too.
TEST_F(CarGameTest, HeroDiesOnlyBeyondTheWorldEdge) {
    newRound();
    struct Case {
        eng::Vec2 at;
        bool invincible, dies;
    };
    const Case cases[] = {
        {{0, 5120}, false, false},     {{10240, 5120}, false, false}, {{5120, 0}, false, false},
        {{5120, 10240}, false, false}, {{-1, 5120}, false, true},     {{10241, 5120}, false, true},
        {{5120, -1}, false, true},     {{5120, 10241}, false, true},  {{-1, 5120}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << (c.invincible ? " invincible" : ""));
        // Both the run state and the hit points have to be restored, as the case before may have
        // killed the hero.
        runState() = G_GameRun::RUN_PLAYING;
        hero()->setHpFull(-1);
        hero()->doRevive();
        if (!c.invincible) {
            hero()->update(0.02f);
            // Reviving also switches the shield on, so cases without it run it down first. It
            // takes about 150 updates of 0.02 s; 200 is only a stop for the loop.
            for (int i = 0; i < 200 && hero()->isInvincible(); ++i) hero()->update(0.02f);
        }
        // Placed after those updates, which may move the car, and followed by the border check
        // alone, so the position tested is exact.
        hero()->setPosition(c.at);
        world->updatePlayerBorden();
        EXPECT_EQ(runState(), c.dies ? G_GameRun::RUN_REVIVE_OFFER : G_GameRun::RUN_PLAYING);
        EXPECT_EQ(hero()->getHp(), c.dies ? 0 : 100);
    }
    // A wreck still over the edge (the revive refused, the round over) does not die again.
    for (int i = 0; i < 200 && hero()->isInvincible(); ++i) hero()->update(0.02f);
    ASSERT_FALSE(hero()->isInvincible());
    hero()->setPosition({-1, 5120});
    world->updatePlayerBorden();
    ASSERT_EQ(runState(), G_GameRun::RUN_REVIVE_OFFER);
    // With the round already over, the border check must not bring the revive offer back.
    runState() = G_GameRun::RUN_RESULT_DONE;
    world->updatePlayerBorden();
    EXPECT_EQ(runState(), G_GameRun::RUN_RESULT_DONE);
}

// The frame is 2048 by 1152, twice the screen each way, and is centred on the camera but kept
// inside the world. For camera (10000, 10000) the corner would be (8976, 9424) and is held at
// (8192, 9088). It shows once a screen edge comes nearer than 20 points to the world's edge: at x
// = 532 the screen begins at 20, at 531 it begins at 19.
TEST_F(CarGameTest, BorderFrameSitsOnTheWorldEdgeNearIt) {
    newRound();
    eng::DrawNode* border = world->getBorder();
    ASSERT_EQ(border->primitives().size(), 4u);
    EXPECT_EQ(border->getContentSize(), eng::Size(2048, 1152));
    const auto& left = border->primitives()[2];
    EXPECT_EQ(left.points[0], eng::Vec2(0, 0));
    EXPECT_EQ(left.points[1], eng::Vec2(0, 1152));
    EXPECT_FLOAT_EQ(left.width, 4);
    struct Case {
        eng::Vec2 camera;
        bool shown;
        eng::Vec2 at;
    };
    const Case cases[] = {
        {{300, 5120}, true, {0, 4544}},                // left line on x = 0
        {{5120, 5120}, false, {}},
        {{532, 5120}, false, {}},                       // 20 points of margin left
        {{531, 5120}, true, {0, 4544}},
        {{10000, 10000}, true, {10240 - 2048, 10240 - 1152}},
        {{5120, 100}, true, {4096, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera.x << "," << c.camera.y);
        world->setShowPosition(c.camera.x, c.camera.y);
        EXPECT_EQ(border->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(border->getPosition(), c.at);
        }
        // The camera point shows at the screen centre.
        EXPECT_EQ(world->convertToWorldSpace(c.camera), eng::Vec2(512, 288));
    }
}

TEST_F(CarGameTest, WinStreakPicksTheBackgroundAndItsTint) {
    ASSERT_TRUE(writeCarDressing());
    struct Case {
        int streak, bg;
        eng::Color3B tint;
    };
    // The background is the streak modulo 5, so 7 takes picture 2 and 10 starts over at 0.
    const Case cases[] = {{0, 0, {173, 216, 230}}, {1, 1, {228, 211, 178}}, {3, 3, {134, 227, 134}},
                          {7, 2, {120, 174, 226}}, {9, 4, {255, 205, 115}}, {10, 0, {173, 216, 230}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        streak(c.streak);
        newRound();
        EXPECT_EQ(world->getBgIndex(), c.bg);
        eng::Sprite* bg = world->getBg();
        ASSERT_NE(bg, nullptr);
        const std::string name = "/img/car_bg" + std::to_string(c.bg) + ".png";
        const std::string& path = bg->getTexture()->path();
        // Only the end is compared, because the path starts with the resource directory.
        EXPECT_EQ(path.substr(path.size() - name.size()), name);
        EXPECT_EQ(bg->getColor(), c.tint);
        // Seven by five tiles make 1792 by 1280, against a screen of 1024 by 576. The spare covers
        // the distance by which the background lags behind the camera.
        EXPECT_EQ(bg->getTextureRect(), eng::Rect(0, 0, 256 * 7, 256 * 5));
        // A rectangle larger than the picture tiles only when the texture repeats.
        EXPECT_EQ(bg->getTexture()->getParams().s, eng::Wrap::Repeat);
        EXPECT_EQ(bg->getLocalZOrder(), 0);
    }
    // The background moves in whole tiles, so its pattern stays put in the world.
    world->setShowPosition(5120 + 300, 5120);
    EXPECT_EQ(world->getBg()->getPosition(), eng::Vec2(5120 + 256, 5120));
    // Offsets of -300 and -600 become -256 and -512, not the next tile further out, so they are
    // not simply rounded down.
    world->setShowPosition(5120 - 300, 5120 - 600);
    EXPECT_EQ(world->getBg()->getPosition(), eng::Vec2(5120 - 256, 5120 - 512));
}

TEST_F(CarGameTest, MissingBackgroundPictureIsNotTiled) {
    // Only picture 0 is written, so streak 0 has a background and streak 1 finds none.
    ASSERT_TRUE(eng::testing::writePng(res().file("img/car_bg0.png"), 256, 256));
    streak(0);
    newRound();
    ASSERT_NE(world->getBg(), nullptr);
    world->setShowPosition(5120, 5120);
    eng::Vec2 at = world->getBg()->getPosition();
    streak(1);   // car_bg1 is missing
    newRound();
    EXPECT_EQ(world->getBgIndex(), 1);
    EXPECT_EQ(world->getBg()->getTexture(), nullptr);
    EXPECT_EQ(world->getBg()->getTextureRect(), eng::Rect(0, 0, 0, 0));
    // A camera move of 3000 would shift a tiled background by more than ten tiles. With a 0 by 0
    // rectangle there is no tile to step by, and the position has to stay as it was.
    world->setShowPosition(5120 + 3000, 5120);
    EXPECT_EQ(world->getBg()->getPosition(), at);
    world->update(0.02f);
}

TEST_F(CarGameTest, WheelMarksComeBackToTheWorldsPool) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    newRound();
    // Marks are laid by world->update() and fade through step(), so the two run in turn as they
    // would in a frame.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world->update(0.02f);
            step();
        }
    };
    play(2);
    world->update(0.02f);   // the third update lays two marks
    eng::Node* mark = world->getUnderLayer()->getChildren().back();
    EXPECT_FLOAT_EQ(mark->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(mark->getRotation(), 90);
    // Keeps the mark valid after it leaves the layer.
    mark->retain();
    step(25);
    EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_EQ(mark->getParent(), world->getUnderLayer());
    step(10);   // 0.7 s after it was laid it has left the layer
    EXPECT_EQ(mark->getParent(), nullptr);
    mark->release();
    // The hero alone (the first rivals come after 7 s): two marks every third update, each 0.7 s.
    play(150);
    size_t grown = world->getMarkPool().size();
    // A mark lives 0.7 s, which is 35 updates. With a batch every third update, at most 12 batches
    // of two are out together, so 24 marks are enough however long the hero drives.
    EXPECT_EQ(grown, 24u);
    play(150);
    EXPECT_EQ(world->getMarkPool().size(), grown);
    newRound();   // the layer is emptied with marks mid-fade: they are free again
    // 6 s stays below the 7 s at which rivals would come and lay marks of their own.
    play(300);
    EXPECT_EQ(world->getMarkPool().size(), grown);
}

TEST_F(CarGameTest, ResetStartsAFreshRound) {
    ASSERT_TRUE(writeCarFigure());
    ASSERT_TRUE(writeCarDressing());
    // The skin comes from the stored car data, and the new round's hero has to wear it.
    Y_Arcade::G_GD::getShared()->getCar()->m_skin = 4;
    newRound();
    // 8 s is enough for the first pair of rivals and several coins; the two cars placed below add
    // explosions. The asserts make sure that the reset really has something to clear.
    for (int i = 0; i < 400; ++i) world->update(0.02f);
    rivalAt({500, 500});
    rivalAt({505, 500});
    world->update(0.02f);
    ASSERT_GT(cars(), 1u);
    ASSERT_GT(world->getItemLayer()->getChildrenCount(), 0);
    ASSERT_GT(world->getBoomLayer()->getChildrenCount(), 0);
    newRound();
    ASSERT_EQ(cars(), 1u);
    // Fetched again after the reset, which replaces the cars of the old round.
    G_PlayerCar* h = hero();
    EXPECT_EQ(h->getId(), 0);
    EXPECT_EQ(h->setSkin(), 4);
    EXPECT_EQ(h->getPosition(), eng::Vec2(5120, 5120));
    EXPECT_EQ(h->getHp(), 100);
    EXPECT_FLOAT_EQ(h->getAngleAdd(), 0.15f);
    EXPECT_EQ(h->getKills(), 0);
    EXPECT_EQ(world->getItemLayer()->getChildrenCount(), 0);
    EXPECT_EQ(world->getBoomLayer()->getChildrenCount(), 0);
    EXPECT_EQ(world->getUnderLayer()->getChildrenCount(), 3);   // the hero's two tails and gauge
    EXPECT_EQ(world->getOverLayer()->getChildrenCount(), 1);
    EXPECT_EQ(world->getTimer().m_elapsed, 0);
    EXPECT_EQ(world->getTimer().m_duration, -1);
    // If these two kept their gathered time, the new round's first rivals and first coin would
    // come early.
    EXPECT_EQ(world->getEnemyTime(), 0);
    EXPECT_EQ(world->getItemTime(), 0);
}

}  // namespace
