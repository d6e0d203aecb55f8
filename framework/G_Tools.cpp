/*
 * Static helpers for packed dates and times, random draws, text and number parsing, packed
 * colours, angles, plane geometry, screen capture and zip extraction. Current time comes from
 * eng::clock, and dates and times travel as decimal ints, yyyymmdd and hhmmss. The angle functions
 * first bring their inputs into one turn through adjustAngle, in radians or degrees as a flag
 * says. The geometry tests mostly compare the signs of cross products within a shared tolerance.
 * Random draws go through std::rand and so share its process-wide sequence.
 */
#include "framework/G_Tools.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/Files.h"
#include "eng/ZipReader.h"

namespace Y_Arcade {

namespace {

constexpr float kFullR = 6.2831855f;
constexpr float kHalfR = 3.1415927f;
// Values this close to zero count as zero. Against cross products it is a margin in area, against
// distances one in length.
constexpr float kTol = 0.05f;

// degrees is a flag, not an amount: 0 selects radians, anything else degrees.
float fullTurn(int degrees) { return degrees ? 360.0f : kFullR; }
float halfTurn(int degrees) { return degrees ? 180.0f : kHalfR; }

std::tm localAt(std::time_t t) {
    std::tm tm{};
    // localtime_r fills the caller's struct instead of a shared static one, and applies the
    // process's time zone.
    localtime_r(&t, &tm);
    return tm;
}

// tm counts years from 1900 and months from 0, so 5 March 2024 is held as 124, 2, 5 and packs to
// 20240305.
int packDate(const std::tm& tm) { return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday; }
// Leading zeros are lost: 09:05:07 packs to 90507.
int packTime(const std::tm& tm) { return tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec; }

int signOf(float v) {
    if (v > kTol) return 1;
    if (v < -kTol) return -1;
    return 0;
}

float cross(const eng::Vec2& u, const eng::Vec2& v) { return u.x * v.y - u.y * v.x; }

// Days since 1970-01-01 of a proleptic Gregorian date (month may be any value; no overflow for int dates).
int64_t dayNumber(int date) {
    int64_t y = date / 10000;
    int64_t m = (date / 100) % 100;
    int64_t d = date % 100;
    // Months past 12 carry into the year: 20241301 is read as 1 January 2025.
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    // Month 0 arrives here as 0 and becomes December of the year before, so 20240001 is read as 1
    // December 2023.
    if (m <= 0) {
        m += 12;
        y -= 1;
    }
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, which keeps yoe within 0
    // to 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (m + 9) % 12;
    // The fraction gives the days before month mp, counted from March: 0, 31 and 61 for mp 0, 1
    // and 2.
    int64_t doy = (153 * mp + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves day 0 to 1970-01-01. For
    // 20240305, era is 5 and doe 8770, which gives 19787.
    return era * 146097 + doe - 719468;
}

// A safe entry name: not absolute, not empty, no "." or ".." component leading outside.
bool safeEntryName(const std::string& name) {
    // A NUL inside the name would cut the path short once it is passed on as a C string.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t stop = name.find_first_of("/\\", start);
        if (stop == std::string::npos) stop = name.size();
        // Only a component of exactly two dots is refused; a name such as a..b passes.
        if (name.compare(start, stop - start, "..") == 0 && stop - start == 2) return false;
        start = stop + 1;
    }
    return true;
}

bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    constexpr size_t kChunk = 64 * 1024;
    bool ok = true;
    for (size_t off = 0; ok && off < bytes.size(); off += kChunk) {
        size_t n = std::min(kChunk, bytes.size() - off);
        ok = std::fwrite(bytes.data() + off, 1, n, f) == n;
    }
    // fclose writes out what is still buffered, so a write error may first show here. It runs
    // after a failed fwrite as well, so the handle is released either way.
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

}  // namespace

// ---- clock and dates -------------------------------------------------------------------------

int G_Tools::getCurrentDate(int offsetSeconds) { return packDate(localAt(eng::clock::now() + offsetSeconds)); }

int G_Tools::getCurrentTime(int offsetSeconds) { return packTime(localAt(eng::clock::now() + offsetSeconds)); }

int G_Tools::getCurrentWeek() { return localAt(eng::clock::now()).tm_wday; }

int G_Tools::getSystemTime() { return static_cast<int>(eng::clock::now()); }

struct timeval G_Tools::getSystemTime2() {
    int64_t us = eng::clock::nowMicros();
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(us / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
    return tv;
}

void G_Tools::getCurrent_DT(int& date, int& time) {
    // One clock reading feeds both values, so they cannot fall on different sides of midnight as
    // two separate calls could.
    std::tm tm = localAt(eng::clock::now());
    date = packDate(tm);
    time = packTime(tm);
}

float G_Tools::calculateDeltaTime(const struct timeval& since) {
    // The difference is taken in whole microseconds and narrowed afterwards, since a float has too
    // few digits to hold a present-day timestamp to a fraction of a second.
    int64_t then = static_cast<int64_t>(since.tv_sec) * 1000000 + since.tv_usec;
    return static_cast<float>(static_cast<double>(eng::clock::nowMicros() - then) / 1e6);
}

// Positive when a is the later date: 20240301 against 20240228 gives 2, as 2024 has a 29 February.
int G_Tools::getDurDate(int a, int b) {
    if (a == b) return 0;
    return static_cast<int>(dayNumber(a) - dayNumber(b));
}

bool G_Tools::isLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int G_Tools::getMonthDayCnt(int date) { return getMonthDayCnt(date / 10000, (date / 100) % 100); }

int G_Tools::getMonthDayCnt(int year, int month) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return isLeap(year) ? 29 : 28;
        default: return 30;
    }
}

// ---- random numbers --------------------------------------------------------------------------

int G_Tools::getRandom() { return std::rand() & 0x7FFFF; }

int G_Tools::getRandom(unsigned int n) {
    // Also keeps the modulo below from dividing by zero.
    if (n < 2) return 0;
    // The mask limits the draw to 524287, so a larger n does not widen the range of results.
    return static_cast<int>(static_cast<unsigned int>(std::rand() & 0x7FFFF) % n);
}

// b is exclusive: getRandom(3, 6) gives 3, 4 or 5. An empty or reversed range gives a.
int G_Tools::getRandom(int a, int b) {
    if (b <= a || b == a + 1) return a;
    // Subtracted unsigned because the width may not fit an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    uint32_t draw = static_cast<uint32_t>(std::rand() & 0x7FFFF) % span;
    return static_cast<int>(static_cast<int64_t>(a) + draw);
}

// ---- strings ---------------------------------------------------------------------------------

std::string G_Tools::makeStr(const char* format, ...) {
    // Longer output is cut to 511 characters; vsnprintf still terminates the buffer.
    char buf[512];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return std::string();
    return std::string(buf);
}

int G_Tools::getNumDigit(int n) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart.
    // The sign is not counted: -45 has 2 digits.
    int64_t v = n < 0 ? -static_cast<int64_t>(n) : n;
    int count = 1;
    while (v >= 10) {
        v /= 10;
        ++count;
    }
    return count;
}

int G_Tools::strToInt(const char* s) {
    if (!s) return 0;
    bool neg = false;
    if (*s == '-') {
        neg = true;
        ++s;
    }
    // Unsigned, so that too many digits wrap around instead of overflowing an int, which is
    // undefined. Reading stops at the first character that is not a digit, so -12x gives -12 and a
    // leading space gives 0.
    uint32_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) v = v * 10u + static_cast<uint32_t>(*s - '0');
    if (neg) v = 0u - v;
    return static_cast<int>(v);
}

std::string G_Tools::getStringValue(std::string& s, bool consume) {
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    size_t start = 0;
    while (start < s.size() && !isLetter(s[start])) ++start;
    size_t stop = start;
    while (stop < s.size() && isLetter(s[stop])) ++stop;
    std::string run = s.substr(start, stop - start);
    // Drops the skipped prefix along with the run: 12ab3 returns ab and leaves 3. Text without
    // letters returns an empty run and is emptied.
    if (consume) s = stop < s.size() ? s.substr(stop) : std::string();
    return run;
}

int G_Tools::getIntValue(std::string& s, bool consume) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t pos = 0;
    while (pos < s.size() && !isDigit(s[pos])) ++pos;
    uint32_t v = 0;
    bool neg = false;
    while (pos < s.size()) {
        char c = s[pos];
        if (isDigit(c)) {
            v = v * 10u + static_cast<uint32_t>(c - '0');
        } else if (c == '-' && !neg) {
            neg = true;
        } else {
            break;
        }
        ++pos;
    }
    // Everything up to the stopping character goes, the skipped prefix included: lv12x gives 12
    // and leaves x.
    if (consume) s = pos < s.size() ? s.substr(pos) : std::string();
    if (neg) v = 0u - v;
    return static_cast<int>(v);
}

std::string G_Tools::replaceStr(const std::string& s, char c, const std::string& with) {
    size_t pos = s.find(c);
    if (pos == std::string::npos) return s;
    // Only the first occurrence is replaced: a-b-c with + for the dash becomes a+b-c.
    std::string out = s;
    out.replace(pos, 1, with);
    return out;
}

std::string G_Tools::replaceStr(const std::string& s, const std::string& set, const std::string& with) {
    if (s.empty() || set.empty()) return s;
    size_t pos = s.find_first_of(set);
    if (pos == std::string::npos) return s;
    std::string out = s;
    out.replace(pos, set.size(), with);   // replace() clamps the count at the end of the string
    return out;
}

std::string G_Tools::numberStr(int value, int unitKind) {
    static const char* const kUnits2[] = {"K", "M", "B"};
    static const char* const kUnits1[] = {"W", "Y"};
    int64_t base;
    const char* const* units;
    int unitCount;
    bool use;
    if (unitKind == 2) {
        base = 1000, units = kUnits2, unitCount = 3, use = value >= 1000;
    } else if (unitKind == 1) {
        base = 10000, units = kUnits1, unitCount = 2, use = value > 9999;
    } else {
        use = false, base = 1, units = nullptr, unitCount = 0;
    }
    // Negative values stay below both thresholds and are printed in full, as is any value with
    // another unitKind.
    if (!use) return makeStr("%d", value);
    int64_t d = value;
    int divisions = 1;
    // Moves up a unit while the quotient would still reach base and a larger unit is left. With
    // unitKind 2, 1234567 becomes 1234 after one step, then prints as 1.2M.
    while (d / base >= base && divisions < unitCount) {
        d /= base;
        ++divisions;
    }
    int64_t q = d / base;
    std::string text;
    // A remainder below a tenth of the unit is dropped, so 1050 reads 1K and not 1.1K or 1.0K.
    // Otherwise printf rounds, and 1999 reads 2.0K.
    if (d % base < base / 10)
        text = makeStr("%d", static_cast<int>(q));
    else
        text = makeStr("%.1f", static_cast<double>(d) / static_cast<double>(base));
    return text + units[divisions - 1];
}

// ---- colours ---------------------------------------------------------------------------------

eng::Color3B G_Tools::makeColor3B(int packed) {
    // Red sits in bits 16 to 23, green and blue below it: 0xFF8000 gives 255, 128, 0. The top byte
    // is ignored.
    uint32_t p = static_cast<uint32_t>(packed);
    return eng::Color3B(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
}

// The top byte holds transparency, the inverse of alpha: 0 gives alpha 255, so a plain RGB value
// is opaque, and 0x80 gives 127.
eng::Color4B G_Tools::makeColor4B(int packed) {
    uint32_t p = static_cast<uint32_t>(packed);
    return eng::Color4B(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                        static_cast<uint8_t>(255 - (p >> 24)));
}

eng::Color4F G_Tools::makeColor4F(int packed) {
    eng::Color4B c = makeColor4B(packed);
    return eng::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

// Packs the layout makeColor4B reads, with t as transparency. Nothing is masked, so r, g and b
// must lie in 0 to 255 or they spill into the neighbouring bytes.
int G_Tools::makeColorInt(int t, int r, int g, int b) {
    uint32_t v = (static_cast<uint32_t>(t) << 24) | (static_cast<uint32_t>(r) << 16) |
                 (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
    return static_cast<int>(v);
}

// ---- angles ----------------------------------------------------------------------------------

float G_Tools::getAngle_Hor_R(const eng::Vec2& from, const eng::Vec2& to) { return getAngle_Hor_R(to - from); }

float G_Tools::getAngle_Hor_R(const eng::Vec2& v) {
    // A zero vector is caught here too and gives 4.712389, three quarters of a turn.
    if (std::fabs(v.x) < 0.00001f) return v.y > 0 ? 1.5707964f : 4.712389f;
    if (std::fabs(v.y) < 0.00001f) return v.x > 0 ? 0.0f : kHalfR;
    return adjustAngle(std::atan2(v.y, v.x), 0);
}

float G_Tools::adjustAngle(float angle, int degrees) {
    float full = fullTurn(degrees);
    float r = std::fmod(angle, full);
    // fmod keeps the sign of its input: -90 degrees stays -90 and becomes 270 here.
    if (r < 0) r += full;
    // Adding a full turn to a tiny negative remainder can round to exactly full, which has to
    // become 0.
    if (r >= full) r -= full;
    return r;
}

float G_Tools::updateAngle(float current, float target, float step, int degrees) {
    float full = fullTurn(degrees);
    float half = halfTurn(degrees);
    float a = adjustAngle(current, degrees);
    float t = adjustAngle(target, degrees);
    float e = std::fabs(a - t);
    if (step >= e) return t;
    // A gap of nearly a full turn is a short one across zero: from 350 to 5 degrees with step 20,
    // the gap of 345 reaches 340 and the target is taken.
    if (e >= full - step) return t;
    // Picks the shorter way round: from 10 towards 350 with step 5 the result is 5. At exactly
    // half a turn it goes forwards.
    bool backwards = (a < t && t - a > half) || (a > t && a - t < half);
    return adjustAngle(backwards ? a - step : a + step, degrees);
}

float G_Tools::getAngleDiff(float a, float b, int degrees) {
    float half = halfTurn(degrees);
    float d = std::fabs(adjustAngle(a, degrees) - adjustAngle(b, degrees));
    return d <= half ? d : d - half;
}

// ---- 2-D tests -------------------------------------------------------------------------------

bool G_Tools::isLineIntersectCircle(const eng::Vec2& c, int radius, const eng::Vec2& a, const eng::Vec2& b) {
    float r = static_cast<float>(radius);
    if (a.distance(c) < r - kTol || b.distance(c) < r - kTol) return true;
    float dx = b.x - a.x, dy = b.y - a.y;
    if (std::fabs(dx) < 0.001f && std::fabs(dy) < 0.001f) return false;
    // Dividing by the larger extent keeps the slope within -1 to 1 and, after the length test
    // above, the divisor away from zero.
    bool mainX = std::fabs(dx) >= std::fabs(dy);
    float k = mainX ? dy / dx : dx / dy;
    eng::Vec2 f;
    if (std::fabs(k) <= 0.0001f) {
        f = mainX ? eng::Vec2(c.x, a.y) : eng::Vec2(a.x, c.y);
    } else {
        eng::Vec2 ab(dx, dy);
        // Projects c onto the line, so f is the foot of the perpendicular, which may still lie
        // beyond either end.
        float t = (c - a).dot(ab) / ab.lengthSquared();
        f = a + ab * t;
    }
    // With f between the ends the two signs differ: for a (0,0), b (10,0) and c (5,3) the products
    // are -15 and 15. Equal signs put f outside the segment.
    int s1 = signOf(cross(c - a, f - a));
    int s2 = signOf(cross(c - b, f - b));
    if (s1 * s2 > 0) return false;
    if (c.distance(f) > r) return false;
    // Compares positions along the main axis, which also settles the case of c lying on the line,
    // where both signs are 0.
    float fa = mainX ? f.x - a.x : f.y - a.y;
    float fb = mainX ? f.x - b.x : f.y - b.y;
    return (fa < 0 && fb > 0) || (fa > 0 && fb < 0);
}

bool G_Tools::isTwoLineIntersect(const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3, const eng::Vec2& p4) {
    // Equal signs put p1 and p2 on one side of the line through p3 and p4, which rules out a
    // crossing; t1 and t2 ask the same of p3 and p4. A touching end gives sign 0 and counts as
    // crossing, unlike in G_Segment::relation.
    int s1 = signOf(cross(p3 - p1, p4 - p1));
    int s2 = signOf(cross(p3 - p2, p4 - p2));
    if (s1 * s2 > 0) return false;
    int t1 = signOf(cross(p1 - p4, p2 - p4));
    int t2 = signOf(cross(p1 - p3, p2 - p3));
    return t1 * t2 <= 0;
}

bool G_Tools::isLineIntersectRect(const eng::Rect& rect, const eng::Vec2& a, const eng::Vec2& b) {
    // Needed for a segment wholly inside the rectangle, which meets none of its edges.
    if (rect.containsPoint(a) || rect.containsPoint(b)) return true;
    eng::Vec2 tl(rect.getMinX(), rect.getMaxY()), tr(rect.getMaxX(), rect.getMaxY());
    eng::Vec2 br(rect.getMaxX(), rect.getMinY()), bl(rect.getMinX(), rect.getMinY());
    return isTwoLineIntersect(a, b, tl, tr) || isTwoLineIntersect(a, b, tr, br) ||
           isTwoLineIntersect(a, b, br, bl) || isTwoLineIntersect(a, b, bl, tl);
}

// 1 means p is to the left when looking from a to b with y pointing up: a (0,0), b (10,0), p (0,1)
// gives 1. Close to the line gives 0.
int G_Tools::pointAtLine_LR(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& p) {
    float v = cross(b - a, p - a);
    if (v > kTol) return 1;
    if (v < -kTol) return -1;
    return 0;
}

// Not a yes or no: -1 is inside, 0 on the rim within the tolerance, 1 outside.
int G_Tools::isPointInCircle(const eng::Vec2& centre, const eng::Vec2& p, float radius) {
    float d = centre.distance(p);
    if (d < radius - kTol) return -1;
    if (d > radius + kTol) return 1;
    return 0;
}

float G_Tools::getLineLenght(float x1, float y1, float x2, float y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double G_Tools::getFibonacci(int n) {
    if (n < 3) return 1.0;
    const double phi = 1.618033988749895, psi = -0.6180339887498949, sqrt5 = 2.23606797749979;
    // The closed form takes the same few steps for any n, but in floating point, so the result may
    // miss a whole number by a rounding error.
    return (std::pow(phi, n) - std::pow(psi, n)) / sqrt5;
}

// ---- screen capture -------------------------------------------------------------------------

namespace {

eng::RenderTexture* renderRunningScene() {
    eng::Director* director = eng::Director::instance();
    eng::Scene* scene = director->runningScene();
    if (!scene) return nullptr;
    eng::Size win = director->winSize();
    eng::RenderTexture* rt = eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!rt) return nullptr;
    rt->beginWithClear(1.0f, 1.0f, 1.0f, 0.0f);
    // The visit has to stay between begin and end, so that its drawing goes to the texture.
    scene->visit();
    rt->end();
    return rt;
}

}  // namespace

void G_Tools::screenShoot() {
    eng::RenderTexture* rt = renderRunningScene();
    if (!rt) return;
    rt->saveToFile("../screen.png", eng::ImageFormat::PNG);
    rt->saveToFile("../screen.jpg", eng::ImageFormat::JPEG);
}

eng::Sprite* G_Tools::getScreenImage() {
    eng::RenderTexture* rt = renderRunningScene();
    if (!rt || !rt->sprite()) return nullptr;
    // Gives a new sprite over the captured texture instead of the sprite rt holds.
    return eng::Sprite::createWithTexture(rt->sprite()->getTexture());
}

// ---- zip extraction --------------------------------------------------------------------------

bool G_Tools::unzip(const std::string& zipName, const std::string& /*ignored*/, const std::string& destFolder) {
    if (zipName.empty()) return false;
    std::unique_ptr<eng::ZipReader> zip = eng::ZipReader::open(eng::Files::shared()->fullPath(zipName));
    if (!zip) return false;
    eng::Files* files = eng::Files::shared();
    if (zip->count() > kUnzipCountLimit) return false;
    uint64_t total = 0;
    for (size_t i = 0; i < zip->count(); ++i) {
        // Capping each size keeps a huge declared one from wrapping the sum, while it still counts
        // as over the entry limit. This pass runs before anything is written.
        total += std::min(zip->size(i), kUnzipEntryLimit + 1);
        if (total > kUnzipTotalLimit) return false;
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < zip->count(); ++i) {
        const std::string& name = zip->name(i);
        if (!safeEntryName(name)) return false;
        std::string target = destFolder + "/" + name;
        // A trailing slash marks a folder entry. back() is valid because the name check has
        // refused empty names; a false from here on leaves earlier entries on disk.
        if (name.back() == '/') {
            if (!files->createDirectory(target)) return false;
            continue;
        }
        if (zip->size(i) > kUnzipEntryLimit) return false;
        if (!zip->read(i, bytes)) return false;
        // An entry without content is skipped, so no empty file is created for it.
        if (bytes.empty()) continue;
        size_t slash = target.find_last_of('/');
        // Archives may list a file without an entry for its folder, so the parent is created
        // before the file is opened.
        if (slash != std::string::npos && slash > 0 && !files->createDirectory(target.substr(0, slash))) return false;
        if (!writeWhole(target, bytes)) return false;
    }
    return true;
}

}  // namespace Y_Arcade
