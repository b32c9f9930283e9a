/*
 * Supplies the points, sizes, rectangles, colours and 2D transforms that the rest of the engine
 * passes around by value. Nothing here holds shared state or allocates, so a copy is independent
 * of its source. Rectangles are built from a point and a size, and transforms map points directly
 * or rectangles through their corners. Transforms compose right to left, which is how a node's
 * placement is chained through its ancestors.
 */
#pragma once
// Plain value types of the 2D engine. Angles are degrees, clockwise-positive, on the node API.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison with no tolerance, so two results reached by different arithmetic may
    // differ in the last bit and compare unequal.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Leaves out the square root, which is enough for comparing distances: compare it with the
    // square of the limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector with y up: (1, 0) cross (0, 1) is 1,
    // and swapping the two gives -1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // A zero vector has no direction and comes back as zero instead of dividing by zero.
    Vec2 normalized() const { float l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    // Angle of the vector in radians, counter-clockwise from +x (the maths convention).
    float angle() const { return std::atan2(y, x); }
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
    // Positive radians turn from +x towards +y, so (1, 0) turned by kPi / 2 lands at about (0, 1).
    // Node rotation runs the other way and has to be negated first.
    Vec2 rotatedBy(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    static constexpr Vec2 zero() { return {0, 0}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

// The min and max getters take origin as the low corner, so width and height must not be negative
// for the tests below to hold.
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
    // All four edges count as inside, so a point on the border shared by two adjacent rects is in
    // both.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap along either axis; without one the rects meet. Touching counts: {0, 0, 10,
    // 10} and {10, 0, 5, 5} intersect because 10 < 10 is false.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // An empty rect is not skipped: a default Rect counts as the point (0, 0) and pulls the result
    // out to it. Start a running union from the first real rect.
    Rect unionWith(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    // White is the neutral tint: nodes multiply colours as value * parent / 255, so 255 leaves the
    // other factor unchanged.
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B gray() { return {166, 166, 166}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr Color3B rgb() const { return {r, g, b}; }
};

// Affine transform of a point: (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the x axis goes, (c, d) where the y axis
    // goes, and (tx, ty) where the origin lands.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr AffineTransform identity() { return {}; }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: result(p) = this(inner(p)). Inline: every drawn node
    // composes at least one per frame.
    AffineTransform operator*(const AffineTransform& m) const {
        // Order matters: a move by 10 times a scale by 2 takes x = 1 to 12, while the scale times
        // the move takes it to 22.
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // With a zero determinant the result is all zeros, which sends every point to (0, 0); callers
    // get no other signal.
    AffineTransform inverted() const;
    // Gives the upright box around the mapped corners, which is larger than the mapped shape
    // itself when the turn is not a multiple of 90 degrees.
    Rect applyToRect(const Rect& r) const;
};

constexpr float kPi = 3.14159265358979323846f;
// Converts the unit alone: the sign is kept and full turns are not wrapped, so 450 gives 2.5 *
// kPi.
inline float degreesToRadians(float degrees) { return degrees * kPi / 180.0f; }
inline float radiansToDegrees(float radians) { return radians * 180.0f / kPi; }
// Needs lo <= hi. A NaN fails both comparisons and is returned as it is.
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace engine
