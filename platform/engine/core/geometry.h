#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design points. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto up)
        : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

/// A place in a box as fractions of its size, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Anchor {
    float x;
    float y;

    constexpr Anchor(Number auto right, Number auto up)
        : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    static const Anchor BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight;
};

inline constexpr Anchor Anchor::BottomLeft{0, 0}, Anchor::Bottom{0.5, 0}, Anchor::BottomRight{1, 0};
inline constexpr Anchor Anchor::Left{0, 0.5}, Anchor::Centre{0.5, 0.5}, Anchor::Right{1, 0.5};
inline constexpr Anchor Anchor::TopLeft{0, 1}, Anchor::Top{0.5, 1}, Anchor::TopRight{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 at(Anchor anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Vec2 centre() const { return at(Anchor::Centre); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 at(Anchor anchor) const { return origin + size.at(anchor); }
    constexpr Vec2 centre() const { return at(Anchor::Centre); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }
};

/// An affine map: (x, y) goes to (a x + c y, b x + d y) + shift.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 shift;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + shift.x, b * p.x + d * p.y + shift.y}; }

    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, apply(inner.shift)};
    }

    /// A map that flattens the plane has no inverse; it gives one that sends every point far away.
    constexpr Transform inverse() const {
        const float determinant = a * d - b * c;
        if (determinant == 0) return {0, 0, 0, 0, {-1e9, -1e9}};
        Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
        result.shift = -result.apply(shift);
        return result;
    }

    /// The upright rectangle around the image of `rect`.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 p = apply(rect.origin), q = apply(rect.at(Anchor::BottomRight));
        const Vec2 r = apply(rect.at(Anchor::TopLeft)), s = apply(rect.at(Anchor::TopRight));
        const Vec2 low{std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})};
        return {low, {std::max({p.x, q.x, r.x, s.x}) - low.x, std::max({p.y, q.y, r.y, s.y}) - low.y}};
    }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    static const Color White, Black;
};

inline constexpr Color Color::White{255, 255, 255}, Color::Black{0, 0, 0};

}  // namespace engine
