// The timer's over rule (negative durations are stopwatches), its remaining time and rate, and the
// clamp at zero.
#include "framework/G_Timer.h"

#include <gtest/gtest.h>

using Y_Arcade::G_Timer;

TEST(Timer, OverRuleAndRemaining) {
    struct Case {
        double elapsed, duration;
        bool over;
        float remaining, rate;
    } cases[] = {
        {0, 0, true, 0, 0},             // fresh timer: over, rate 0
        {2.5, 10, false, 7.5f, 0.75f},
        {10, 10, true, 0, 0},
        {12, 10, true, -2, 0},          // overrun: remaining goes negative, still over
        {3, -1, false, 3, 0},           // stopwatch: never over, remaining is the elapsed time
        {1e9, -0.5, false, 1e9f, 0},
        {0, 0.00005, false, 0.00005f, 0},   // too short a countdown gives rate 0 from the start
    };
    for (const Case& c : cases) {
        G_Timer t;
        t.m_elapsed = c.elapsed;
        t.m_duration = c.duration;
        SCOPED_TRACE(testing::Message() << "elapsed " << c.elapsed << " duration " << c.duration);
        EXPECT_EQ(t.isOver(), c.over);
        EXPECT_FLOAT_EQ(t.getRemaining(), c.remaining);
        EXPECT_FLOAT_EQ(t.getRemaining_rate(), c.rate);
    }
}

TEST(Timer, UpdateCountsUpAndNeverGoesBelowZero) {
    G_Timer stopwatch;
    stopwatch.m_duration = -1;
    for (int i = 0; i < 150; ++i) stopwatch.update(0.02f);
    EXPECT_NEAR(stopwatch.getRemaining(), 3.0f, 1e-4);
    EXPECT_FALSE(stopwatch.isOver());

    G_Timer t;
    t.m_duration = 5;
    t.update(2);
    t.update(-5);
    EXPECT_EQ(t.m_elapsed, 0);
    EXPECT_FLOAT_EQ(t.getRemaining_rate(), 1.0f);
}
