#include "eng/IntervalAction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_first = true;
    m_done = false;
}

namespace {

using u128 = unsigned __int128;

int bitLength(u128 v) {
    const uint64_t hi = static_cast<uint64_t>(v >> 64), lo = static_cast<uint64_t>(v);
    if (hi) return 128 - __builtin_clzll(hi);
    return lo ? 64 - __builtin_clzll(lo) : 0;
}

// Exact doubles.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

u128 pow5(int n) {
    u128 r = 1;
    while (n-- > 0) r *= 5;
    return r;
}

// Compares a * 2^ea * 5^fa with b * 2^eb * 5^fb exactly: -1, 0 or 1; 2 when the numbers would
// not fit the arithmetic (the caller then takes the slow path).
int compareExact(uint64_t a, int ea, int fa, uint64_t b, int eb, int fb) {
    u128 l = a, r = b;
    const int e = ea - eb, f = fa - fb;
    u128& fiveSide = f >= 0 ? l : r;
    const int fives = f >= 0 ? f : -f;
    if (bitLength(fiveSide) + fives * 7 / 3 + 1 > 126) return 2;
    fiveSide *= pow5(fives);
    u128& twoSide = e >= 0 ? l : r;
    const int twos = e >= 0 ? e : -e;
    if (bitLength(twoSide) + twos > 126) return 2;
    twoSide <<= twos;
    return l < r ? -1 : (l > r ? 1 : 0);
}

// Powers of ten exact in long double (64-bit mantissa: 5^27 < 2^64).
constexpr long double kPow10L[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                   1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L};

// The common range (1e-9 <= f < 1e5, so 0 <= k <= 17 below) in long double, where every step is
// exact: f * 10^k needs 24 + 40 bits, its distance to the nearest integer is exact, and so is
// half of f's spacing times 10^k. Same result as shortestDecimal.
bool shortestDecimalFast(float f, double* out) {
    if (!(f >= 1e-9f && f < 1e5f)) return false;   // normal floats only
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    const uint32_t M = (bits & 0x7FFFFFu) | 0x800000u;              // f = M * 2^E
    const int E = static_cast<int>((bits >> 23) & 0xFFu) - 127 - 23;
    const uint32_t halfBits = static_cast<uint32_t>(E - 1 + 127) << 23;   // 2^(E-1), a normal float
    float halfUlp;
    std::memcpy(&halfUlp, &halfBits, sizeof halfUlp);
    const long double lf = f;
    // Decimal exponent e (10^e <= f < 10^(e+1)) from the binary one, corrected exactly.
    int e = static_cast<int>(std::floor((E + 23) * 0.30102999566398120));
    for (;;) {
        const int k = 5 - e;   // six digits
        if (k < 0 || k > 17) return false;
        const long double x = lf * kPow10L[k];
        if (x < 1e5L)
            --e;
        else if (x >= 1e6L)
            ++e;
        else
            break;
    }
    const bool even = (M & 1) == 0;
    for (int digits = 6; digits <= 9; ++digits) {
        const int k = digits - 1 - e;
        if (k < 0 || k > 17) return false;
        const long double x = lf * kPow10L[k];
        const long double m = __builtin_rintl(x);   // ties to even, as printf rounds the exact value
        const long double diff = m - x;              // > 0: the decimal lies above f
        long double half = kPow10L[k] * halfUlp;
        if (diff < 0 && M == (1u << 23)) half /= 2;   // below a power of two the neighbour is closer
        const long double dist = diff < 0 ? -diff : diff;
        if (dist < half || (dist == half && even)) {
            *out = static_cast<double>(m) / kPow10[k];
            return true;
        }
    }
    return false;
}

// The shortest decimal of 6 to 9 significant digits that reads back as the float f (0 < f),
// rounded the way printf rounds the exact value (half to even), as the nearest double. False when
// f lies outside the range this exact arithmetic covers.
bool shortestDecimal(float f, double* out) {
    if (!(f >= 1e-7f && f <= 1e7f)) return false;
    int exp2 = 0;
    const float frac = std::frexp(f, &exp2);
    const uint64_t M = static_cast<uint64_t>(std::ldexp(frac, 24));   // f = M * 2^E, 2^23 <= M < 2^24
    const int E = exp2 - 24;

    // Decimal exponent: 10^e <= f < 10^(e+1).
    int e = static_cast<int>(std::floor(std::log10(static_cast<double>(f))));
    for (int guard = 0; guard < 3; ++guard) {
        const int lo = compareExact(M, E, 0, 1, e, e);
        const int hi = compareExact(M, E, 0, 1, e + 1, e + 1);
        if (lo == 2 || hi == 2) return false;
        if (lo < 0)
            --e;
        else if (hi >= 0)
            ++e;
        else
            break;
    }

    for (int digits = 6; digits <= 9; ++digits) {
        const int k = digits - 1 - e;   // f * 10^k has `digits` digits before the point
        if (k > 22 || k < -22) return false;
        // Nearest integer to X = f * 10^k, ties to even: a close guess, then exact checks.
        const long double scaled =
            k >= 0 ? static_cast<long double>(f) * std::pow(10.0L, k) : static_cast<long double>(f) / std::pow(10.0L, -k);
        uint64_t m = static_cast<uint64_t>(std::nearbyint(scaled));
        for (int guard = 0; guard < 4; ++guard) {
            // 2X against 2m + 1 and 2m - 1.
            const int up = compareExact(M, E + 1 + k, k, 2 * m + 1, 0, 0);
            const int down = m > 0 ? compareExact(M, E + 1 + k, k, 2 * m - 1, 0, 0) : 1;
            if (up == 2 || down == 2) return false;
            if (up > 0 || (up == 0 && (m & 1))) {
                ++m;
            } else if (down < 0 || (down == 0 && (m & 1))) {
                --m;
            } else {
                break;
            }
        }
        // D = m * 10^-k reads back as f when it lies within f's rounding interval (a tie goes to
        // the even mantissa). Below a power of two the lower neighbour is twice as close.
        const bool even = (M & 1) == 0;
        const int above = compareExact(m, -k, -k, 2 * M + 1, E - 1, 0);
        const int below = M == (uint64_t{1} << 23) ? compareExact(m, -k, -k, 4 * M - 1, E - 2, 0)
                                                   : compareExact(m, -k, -k, 2 * M - 1, E - 1, 0);
        if (above == 2 || below == 2) return false;
        if ((above < 0 || (above == 0 && even)) && (below > 0 || (below == 0 && even))) {
            // m and 10^|k| are exact doubles: one correctly rounded operation gives strtod's result.
            const double p10 = kPow10[k >= 0 ? k : -k];
            *out = k >= 0 ? static_cast<double>(m) / p10 : static_cast<double>(m) * p10;
            return true;
        }
    }
    return false;
}

}  // namespace

double IntervalAction::seconds(double d) {
    const float f = static_cast<float>(d);
    if (!std::isfinite(d) || static_cast<double>(f) != d) return d;
    if (f == 0) return d;
    double r;
    if (shortestDecimalFast(std::fabs(f), &r) || shortestDecimal(std::fabs(f), &r)) return f < 0 ? -r : r;
    // Outside that range: through text.
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
    }
    return d;
}

double IntervalAction::overshoot() const { return std::max(0.0, m_elapsed - std::max(0.0, m_duration)); }

void IntervalAction::step(double dt) {
    if (m_done || !target()) return;
    if (m_first) {
        m_first = false;
        begin();
        if (!target()) return;
    }
    m_elapsed += dt;
    double t;
    if (m_duration <= 0 || m_elapsed >= m_duration - kEpsilon) {
        m_done = true;
        t = 1;
    } else {
        t = std::min(1.0, m_elapsed / m_duration);
    }
    update(t);
}

}  // namespace eng
