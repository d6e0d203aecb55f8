// Base value types of the layer: points, sizes, rectangles, 2-D affine transforms and colours.
// Units are design points; rotations are degrees, clockwise, as nodes use them.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Gives geometry and drawing code plain values to copy around, with no shared state. A rectangle
// is built from a point and a size, and a transform maps points and chains with other transforms.
// Defaults are neutral: zero points and sizes, the identity transform and opaque white. Equality
// compares fields exactly, without a tolerance, so floats that differ by rounding are unequal.
constexpr int kNoTag = -1;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // A zero length gives the zero vector instead of dividing by zero; (3, 4) has length 5 and
    // gives (0.6, 0.8).
    Vec2 normalized() const { float l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The sign tells the side: with y up it is positive when o lies counter-clockwise of this
    // vector, as (1, 0) with (0, 1) gives 1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Radians, counter-clockwise from +x with y up, so it needs converting and negating before use
    // as a node rotation.
    float angle() const { return std::atan2(y, x); }
    static constexpr Vec2 zero() { return {0, 0}; }
};
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// The origin is the minimum corner only while the size is not negative. Nothing normalizes it: a
// width of -5 puts getMaxX() below getMinX(), and then no point is contained.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    bool containsPoint(const Vec2& p) const {
        // All four edges count as inside, so a point on an edge shared by two rectangles is in
        // both. A NaN coordinate fails these tests, so a point mapped through a singular inverse
        // is never contained.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis; touching edges leave none, so x ranges 0..10 and 10..15
        // still meet.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // (a, b) is where the unit x axis lands and (c, d) the unit y axis. Brace initialization
    // relies on this field order.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine identity() { return Affine{}; }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Affine operator*(const Affine& o) const {
        Affine r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        // The offset of o passes through this transform's linear part before its own is added:
        // scale 2 with tx 5, times a shift of 3, gives 2 * 3 + 5 = 11.
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    // A singular transform gives NaN entries (and *ok = false), so every point mapped through it is NaN.
    Affine inverse(bool* ok = nullptr) const {
        float det = a * d - b * c;
        Affine r;
        // Only an exact zero counts as singular, such as a scale of 0 on one axis; the finite
        // check also catches overflow and NaN entries.
        if (det == 0 || !std::isfinite(det)) {
            float n = std::nanf("");
            r = Affine{n, n, n, n, n, n};
            if (ok) *ok = false;
            return r;
        }
        float inv = 1.0f / det;
        r.a = d * inv;
        r.b = -b * inv;
        r.c = -c * inv;
        r.d = a * inv;
        // Undoes the translation through the inverted linear part: scale 2 with tx 6 gives (0 - 2
        // * 6) * 0.25 = -3, so 1 maps to 8 and back to 8 * 0.5 - 3 = 1.
        r.tx = (c * ty - d * tx) * inv;
        r.ty = (b * tx - a * ty) * inv;
        if (ok) *ok = true;
        return r;
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Full intensity is 1 here, not 255, and nothing clamps the channels.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha };
struct BlendFunc {
    // The default pair suits premultiplied alpha, where colour is already scaled by its alpha: 0.5
    // at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    BlendFactor src = BlendFactor::One, dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

}  // namespace eng
