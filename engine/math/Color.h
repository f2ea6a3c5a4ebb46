/*
 * Holds a color as four floats with componentwise arithmetic, and converts to and from 8-bit
 * channels through the parse and pack methods. Construction and multiplication do not clamp, so
 * values can leave 0..1 until packing clamps them.
 */
#pragma once
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

/// Linear RGBA, each in 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // The clamped t keeps the result between a and b.
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// Parses "#RRGGBB" or "#RRGGBBAA"; false on anything else.
    static bool TryParseHtml(const char* text, Color& out);
    /// Packs to 0xAABBGGRR (the order ImGui and OpenGL byte buffers use).
    uint32_t ToRGBA32() const;
    // Alpha is scaled along with the color channels, so halving white gives alpha 0.5 too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares the floats exactly; a color that went through 8-bit packing may no longer equal its
    // source.
    bool operator==(const Color&) const = default;
};

}  // namespace engine
