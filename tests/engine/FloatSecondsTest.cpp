// Float durations count as the decimal they stand for. The conversion works without text; it must
// give exactly what the shortest round-tripping printf decimal read back by strtod gives, for the
// durations games use and for a sweep of floats across the whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "eng/IntervalAction.h"

namespace {

double throughText(double d) {
    const float f = static_cast<float>(d);
    if (!std::isfinite(d) || static_cast<double>(f) != d) return d;
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
    }
    return d;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TEST(FloatSeconds, CommonDurationsAreTheirDecimals) {
    struct Case {
        float in;
        double out;
    };
    for (const Case c : {Case{0.2f, 0.2}, Case{0.1f, 0.1}, Case{0.02f, 0.02}, Case{1.5f, 1.5}, Case{3.0f, 3.0},
                         Case{0.35f, 0.35}, Case{1e6f, 1e6}, Case{-0.25f, -0.25}, Case{0.0f, 0.0},
                         Case{1.0f / 3.0f, 0.33333334}}) {
        EXPECT_EQ(eng::IntervalAction::seconds(c.in), c.out) << c.in;
    }
    EXPECT_EQ(eng::IntervalAction::seconds(0.3), 0.3);   // a double that is no float stays as it is
    EXPECT_TRUE(std::signbit(eng::IntervalAction::seconds(-0.0)));
}

TEST(FloatSeconds, SweepMatchesTheTextReading) {
    int checked = 0;
    // Every 4001st float bit pattern over the positive and negative range, plus the neighbours of
    // powers of ten and two, where the digit count and the rounding interval change.
    for (uint64_t bits = 0; bits < 0xFF800000ull; bits += 4001) {
        const float f = fromBits(static_cast<uint32_t>(bits));
        const double d = f;
        ASSERT_TRUE(sameBits(eng::IntervalAction::seconds(d), throughText(d))) << "bits " << bits;
        ++checked;
    }
    for (int p = -12; p <= 12; ++p) {
        for (float base : {std::pow(10.0f, static_cast<float>(p)), std::ldexp(1.0f, p * 3)}) {
            float f = base;
            for (int i = 0; i < 40; ++i) f = std::nextafter(f, 0.0f);
            for (int i = 0; i < 80; ++i, f = std::nextafter(f, 1e30f)) {
                ASSERT_TRUE(sameBits(eng::IntervalAction::seconds(f), throughText(f))) << f;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000000);
}

}  // namespace
