/*
 * Plain RGBA arithmetic in which every operator treats alpha like the other channels, so scaling a
 * colour by 0.5 also halves its opacity. Equality is built on subtraction and tolerates tiny
 * differences.
 */
#pragma once

namespace engine {

// Channels in 0..1 by convention but never clamped.
struct Color {
    // The default is transparent black, equal to clear(), whereas the three-number constructor
    // yields an opaque colour.
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }

    // Equal when the squared difference over all four channels is below 1e-10.
    bool operator==(const Color& o) const {
        // A gap of 0.000005 in one channel squares to 2.5e-11 and still counts as equal.
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

inline Color operator*(float s, const Color& c) {
    return c * s;
}

}  // namespace engine
