// Vectors, rectangles and plane transforms. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wren {

constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    // The zero vector stays zero.
    Vec2 normalized() const { return length() > 1e-5F ? Vec2{x / length(), y / length()} : Vec2{}; }

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;
};

// Nothing is drawn in depth: z is only carried along.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 plane, float z = 0) : x(plane.x), y(plane.y), z(z) {}

    Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // The zero vector stays zero.
    Vec3 normalized() const { return length() > 1e-5F ? Vec3{x / length(), y / length(), z / length()} : Vec3{}; }

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    bool operator==(const Vec3&) const = default;
};

inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5F; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

// The screen that every layout is made for, whatever the window's size. Its origin is the bottom left corner.
constexpr Vec2 CanvasSize{1080, 1920};

// Maps the points of one plane into another: where the two unit vectors and the origin end up.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    Vec2 direction(Vec2 local) const { return right * local.x + up * local.y; }
    Vec2 point(Vec2 local) const { return origin + direction(local); }
    // The smallest upright rectangle around the image of `local`.
    Rect bounds(const Rect& local) const {
        const Vec2 half = local.size() * 0.5F;
        const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                         std::abs(right.y * half.x) + std::abs(up.y * half.y)};
        return {point(local.center()) - reach, point(local.center()) + reach};
    }
    float determinant() const { return right.x * up.y - right.y * up.x; }
    // The point that maps to `mapped`; the origin when the plane has been scaled to nothing.
    Vec2 unmap(Vec2 mapped) const {
        if (determinant() == 0) return {};
        const Vec2 d = mapped - origin;
        return {(d.x * up.y - d.y * up.x) / determinant(), (right.x * d.y - right.y * d.x) / determinant()};
    }

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.direction(inner.right), outer.direction(inner.up), outer.point(inner.origin)};
    }
};

}  // namespace wren
