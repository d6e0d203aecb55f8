// The fruit object: exact ballistic motion whatever the frame times, the screen bounds, lifetime
// and launch delay, the die steps, and the tap, swipe and entry-point geometry.
#include "casual/fruit/G_Fruit.h"

#include <cmath>

#include "FruitStage.h"
#include "eng/Audio.h"

using Y_Arcade::G_Fruit;
using fruittest::FruitStage;

namespace {

// The default position is the circle centre that the tap, swipe and knock-away numbers below are
// worked out from.
G_Fruit* makeFruit(int type, eng::Vec2 pos = {500, 300}) {
    G_Fruit* f = G_Fruit::create();
    f->set(type, 0);
    f->setPosition(pos);
    return f;
}

// Counts the ordinary and the bomb launch sound together, over everything recorded so far.
int throwSounds() {
    int n = 0;
    for (const auto& e : eng::Audio::shared()->record().effects)
        if (e.path == "music/ef_fruit_throw.mp3" || e.path == "music/ef_fruit_throw_bomb.mp3") ++n;
    return n;
}

}  // namespace

using FruitObject = FruitStage;

TEST_F(FruitObject, BallisticMotionIsExactForAnyFrameTimes) {
    struct Case {
        const char* name;
        eng::Vec2 v, a;
        std::vector<float> steps;
    };
    // These steps add up to 0.2009 s and no two are equal, so an error that depends on the frame
    // time would show.
    const std::vector<float> uneven = {0.013f, 0.031f, 0.002f, 0.05f, 0.0199f, 0.04f, 0.007f, 0.038f};
    const Case cases[] = {
        {"steady 50 fps", {120, 900}, {0, -1200}, std::vector<float>(60, 0.02f)},
        {"uneven frames", {120, 900}, {0, -1200}, uneven},
        {"sideways pull", {-300, 50}, {400, -90}, uneven},
        {"one long frame", {10, 700}, {0, -980}, {1.2f}},
    };
    // The expected position is the closed form p + v t + a t² / 2. Adding up velocity frame by
    // frame would be off by about 1200 * 0.02 * 1.2 / 2 = 14.4 points in the steady case, far
    // beyond the 0.02 allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G_Fruit* f = makeFruit(3, {200, -50});
        f->setMove(c.v, c.a);
        // Summed in double, so the reference time adds almost no rounding of its own.
        double t = 0;
        for (float dt : c.steps) {
            f->update(dt);
            t += dt;
        }
        double x = 200 + c.v.x * t + c.a.x * t * t / 2;
        double y = -50 + c.v.y * t + c.a.y * t * t / 2;
        // The die step is checked only when the end point lies within the vertical bounds, -100 to
        // 1076.
        if (y >= -100 && y <= 1076) { EXPECT_EQ(G_Fruit::DIE_NONE, f->m_dieStep); }
        EXPECT_NEAR(x, f->getPositionX(), 0.02);
        EXPECT_NEAR(y, f->getPositionY(), 0.02);
        EXPECT_NEAR(t, f->m_moveTime, 1e-5);
    }
}

TEST_F(FruitObject, LeavesPlayOnlyPastTheScreenBoundsOrItsLifetime) {
    // A life of 0 means no lifetime; step is the die step expected after a single update of 0.02
    // s.
    struct Case {
        float y, vy;
        float life;
        int step;
    };
    // A still fruit at a bound stays; one moved past it leaves in the same update.
    const Case cases[] = {
        {-100, 0, 0, G_Fruit::DIE_NONE}, {1076, 0, 0, G_Fruit::DIE_NONE}, {-99, -100, 0, G_Fruit::DIE_LEFT},
        {1075, 100, 0, G_Fruit::DIE_LEFT}, {300, 0, 0.02f, G_Fruit::DIE_LEFT}, {300, 0, 0.03f, G_Fruit::DIE_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " vy " << c.vy << " life " << c.life);
        G_Fruit* f = makeFruit(2, {500, c.y});
        f->setMove({0, c.vy}, {0, 0});
        f->m_lifeTime = c.life;
        // The fruit moves first and is checked afterwards: -99 - 100 * 0.02 = -101 is past -100,
        // and 1075 + 2 = 1077 is past 1076. A lifetime of 0.02 is used up by this one update,
        // while 0.03 is not.
        f->update(0.02f);
        EXPECT_EQ(c.step, f->m_dieStep);
    }
}

TEST_F(FruitObject, NoLifetimeNeverTimesOutAndTheDelayHoldsItStill) {
    G_Fruit* f = makeFruit(0);
    // The slow drift covers 0.5 * 100 = 50 points, from 300 to 350, so the screen bounds cannot
    // end this run.
    f->setMove({0, 0.5f}, {0, 0});
    for (int i = 0; i < 5000; ++i) f->update(0.02f);   // 100 s without a lifetime
    EXPECT_EQ(G_Fruit::DIE_NONE, f->m_dieStep);
    EXPECT_EQ(0, throwSounds()) << "no delay, no launch sound";

    G_Fruit* late = makeFruit(G_Fruit::FRUIT_BOMB);
    late->setMove({0, 100}, {0, 0});
    late->m_waitTime = 0.1f;
    // Four updates make 0.08 s, still short of the 0.1 s delay.
    for (int i = 0; i < 4; ++i) late->update(0.02f);
    EXPECT_EQ(300, late->getPositionY()) << "still waiting";
    EXPECT_FALSE(late->isWaitTimeOver());
    // Two updates follow because float steps may leave the fifth just short of 0.1 s; by the sixth
    // the bomb has to be moving.
    late->update(0.02f);
    late->update(0.02f);
    EXPECT_GT(late->getPositionY(), 300);
    // The launch sound comes once, when the delay ends, and its file depends on the type.
    EXPECT_EQ(1, throwSounds());
    EXPECT_EQ("music/ef_fruit_throw_bomb.mp3", eng::Audio::shared()->record().effects.back().path);
}

TEST_F(FruitObject, SettingTheSameTypeKeepsTheBodyAndDieStepsFollowTheType) {
    // Without its figure a special finishes on the update after its cut.
    G_Fruit* bare = makeFruit(G_Fruit::FRUIT_CRAZY);
    ASSERT_EQ(nullptr, bare->getBody());
    // A special enters DIE_PLAYING even without a body; the next update finds no clip to wait for
    // and finishes it.
    bare->setDie();
    EXPECT_EQ(G_Fruit::DIE_PLAYING, bare->m_dieStep);
    bare->update(0.02f);
    EXPECT_EQ(G_Fruit::DIE_DONE, bare->m_dieStep);

    // Called only now, so that the special above was built without a figure.
    dressFigures();
    G_Fruit* f = makeFruit(4);
    eng::Node* body = f->getBody();
    ASSERT_NE(nullptr, body);
    // The node is compared by address: setting type 4 again, even with another second argument,
    // must not rebuild the body.
    f->set(4, 1);
    EXPECT_EQ(body, f->getBody());
    // An ordinary fruit has no die clip to wait for, so it is done at once and its body is hidden.
    f->setDie();
    EXPECT_EQ(G_Fruit::DIE_DONE, f->m_dieStep);
    EXPECT_FALSE(body->isVisible());

    // A special plays its die clip (30 frames at 60 fps) and finishes when it has ended.
    G_Fruit* special = makeFruit(G_Fruit::FRUIT_DOUBLE);
    // The special has to be in the scene for step() to advance its clip; its own update is called
    // by hand in the loop.
    m_scene->addChild(special);
    special->setDie();
    EXPECT_EQ(G_Fruit::DIE_PLAYING, special->m_dieStep);
    int updates = 0;
    // The cap of 100 ends the loop with a failed check, not a hang, if the clip never finishes.
    while (special->m_dieStep == G_Fruit::DIE_PLAYING && updates < 100) {
        step();
        special->update(0.02f);
        ++updates;
    }
    EXPECT_EQ(G_Fruit::DIE_DONE, special->m_dieStep);
    // 30 frames at 60 fps last 0.5 s, which is 25 updates of 0.02 s. Stepping before updating lets
    // the 25th update see the end.
    EXPECT_EQ(25, updates);
}

TEST_F(FruitObject, TapAndSwipeHitEdges) {
    struct Case {
        const char* name;
        float scale;
        eng::Vec2 a, b;   // a tap when a == b
        bool hit;
    };
    // Taps and swipes treat the edge differently. A tap needs a distance below the exact radius,
    // 50 * 0.85 = 42.5, so 42.4 hits. A swipe also hits when it just touches the circle, but its
    // radius is cut to a whole number, so 42.3 misses against 42. The swipe is a segment, not an
    // endless line: ending at x 440 leaves it 60 from the centre.
    const Case cases[] = {
        {"tap at the radius misses", 1, {550, 300}, {550, 300}, false},
        {"tap just inside hits", 1, {549.9f, 300}, {549.9f, 300}, true},
        {"tap scaled radius 42.5 misses at 42.5", 0.85f, {500, 342.5f}, {500, 342.5f}, false},
        {"tap scaled inside", 0.85f, {500, 342.4f}, {500, 342.4f}, true},
        {"swipe through the centre", 1, {400, 300}, {600, 300}, true},
        {"swipe passing at 49", 1, {400, 349}, {600, 349}, true},
        {"swipe passing at 51", 1, {400, 351}, {600, 351}, false},
        {"swipe tangent at 50", 1, {400, 350}, {600, 350}, true},
        {"swipe passing at 50.03", 1, {400, 350.03f}, {600, 350.03f}, false},
        {"swipe stopping short", 1, {300, 300}, {440, 300}, false},
        {"swipe ending inside", 1, {300, 300}, {470, 300}, true},
        {"scaled radius truncates to 42", 0.85f, {400, 342.3f}, {600, 342.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G_Fruit* f = makeFruit(1);
        f->setScale(c.scale);
        bool tap = c.a.x == c.b.x && c.a.y == c.b.y;
        EXPECT_EQ(c.hit, tap ? f->isTouch(c.a) : f->isCross(c.a, c.b));
    }
}

TEST_F(FruitObject, SwipeEntersAtTheFirstPointOfTheCircleAlongItsDirection) {
    struct Case {
        const char* name;
        eng::Vec2 a, b, entry;
    };
    // The diagonal runs through the centre, so it enters 50 / √2 = 35.36 before it on each axis:
    // 500 - 35.36 = 464.64 and 300 - 35.36 = 264.64. The grazing line passes 0.03 outside the
    // circle and has no crossing, so its nearest point is used. A swipe too short to have a
    // direction gives (0, 0).
    const Case cases[] = {
        {"left to right", {300, 300}, {700, 300}, {450, 300}},
        {"right to left", {700, 300}, {300, 300}, {550, 300}},
        {"near-vertical downwards", {500.004f, 500}, {500, 100}, {500, 350}},
        {"near-vertical upwards", {500.004f, 100}, {500, 500}, {500, 250}},
        {"diagonal up-right", {400, 200}, {600, 400}, {464.64f, 264.64f}},
        {"grazing swipe clamps to the nearest point", {300, 350.03f}, {700, 350.03f}, {500, 350.03f}},
        {"shorter than 0.1 on both axes", {500, 300}, {500.05f, 300.05f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Vec2 e = G_Fruit::getEntryPoint({500, 300}, 50, c.a, c.b);
        EXPECT_NEAR(c.entry.x, e.x, 0.01);
        EXPECT_NEAR(c.entry.y, e.y, 0.01);
    }
}

TEST_F(FruitObject, KnockAwayFliesAt1500FromTheEntryPointAndKeepsGravity) {
    G_Fruit* bomb = makeFruit(G_Fruit::FRUIT_BOMB);
    bomb->setMove({0, 0}, {0, -1000});
    bomb->m_lifeTime = 8;
    // The swipe enters near (450, 300), and the bomb flies from there towards its centre and
    // beyond.
    bomb->doStrikeFly({300, 300.01f}, {700, 300.01f});   // enters on the left: flies right
    EXPECT_NEAR(1500, bomb->m_velocity.x, 0.1);
    EXPECT_NEAR(0, bomb->m_velocity.y, 1);
    // The motion restarts at the strike, so the position is again worked out from zero time with
    // the new velocity.
    EXPECT_EQ(0, bomb->m_moveTime);
    // In 0.2 s the bomb covers 1500 * 0.2 = 300 points sideways, from 500 to 800, while the
    // acceleration given to setMove pulls it down by 20.
    for (int i = 0; i < 10; ++i) bomb->update(0.02f);
    EXPECT_NEAR(800, bomb->getPositionX(), 0.5);
    EXPECT_NEAR(300 - 1000 * 0.2 * 0.2 / 2, bomb->getPositionY(), 0.5) << "curves down";

    // Swipes that only graze the circle still give a finite knock-away.
    G_Fruit* grazed = makeFruit(5);
    // A swipe that only touches the circle counts as a hit, so doStrikeFly must cope with this
    // same line.
    ASSERT_TRUE(grazed->isCross({300, 350}, {700, 350}));
    grazed->doStrikeFly({300, 350}, {700, 350});
    EXPECT_TRUE(std::isfinite(grazed->m_velocity.x) && std::isfinite(grazed->m_velocity.y));
    // This line lies 0.04 outside the circle. The entry point falls back to the nearest point,
    // which still gives a direction at full speed.
    grazed->doStrikeFly({300, 350.04f}, {700, 350.04f});
    EXPECT_TRUE(std::isfinite(grazed->m_velocity.x) && std::isfinite(grazed->m_velocity.y));
    EXPECT_NEAR(1500, grazed->m_velocity.length(), 0.5);

    // A tap knocks directly away from the tap point.
    G_Fruit* tapped = makeFruit(G_Fruit::FRUIT_BOMB);
    // The tap is 30 above the centre, so the bomb is sent straight down.
    tapped->doStrikeFly({500, 330});
    EXPECT_NEAR(0, tapped->m_velocity.x, 0.5);
    EXPECT_NEAR(-1500, tapped->m_velocity.y, 0.5);
}

TEST_F(FruitObject, ColourIndexByType) {
    // The position in the table is the type. Several types share a colour index, and types 11 to
    // 15 have none, shown as -1.
    const int expected[16] = {0, 1, 4, 1, 1, 1, 3, 2, 0, 1, 0, -1, -1, -1, -1, -1};
    for (int t = 0; t < 16; ++t) EXPECT_EQ(expected[t], G_Fruit::colorIndexOf(t)) << "type " << t;
}
