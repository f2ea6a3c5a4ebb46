/*
 * Computes three square images from fixed formulas, with no random state, so each run gives the
 * same pixels. Each Make function walks its grid, picks a colour from the pixel's position and
 * returns the filled Image. In the road and window images later tests overwrite earlier ones, so
 * their order matters.
 */
#include "tools/citygen/Textures.h"

#include <algorithm>
#include <cstdint>

namespace citygen {

namespace {

/// A small fixed grain in -1..1 per pixel.
double Grain(int x, int y) {
    // Unsigned arithmetic wraps, so overflow here is well defined. The low 16 bits then map 0 to
    // -1 and 65535 to 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFF) / 32767.5 - 1.0;
}

// Clamping comes first, so 255 becomes 255.5 and truncates back to 255; the added half rounds to
// nearest.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }
Rgb Shade(Rgb c, double add) { return {Byte(c.r + add), Byte(c.g + add), Byte(c.b + add)}; }

}  // namespace

Image MakeRoadTexture() {
    constexpr int N = 128;
    Image img(N, N, {});
    const Rgb asphalt{60, 62, 66}, white{228, 228, 222}, yellow{226, 184, 44};
    for (int row = 0; row < N; ++row) {
        const double v = (N - 1 - row + 0.5) / N;  // 0 at the bottom row
        for (int x = 0; x < N; ++x) {
            const double u = (x + 0.5) / N;
            Rgb c = Shade(asphalt, 6.0 * Grain(x, row));
            if (u < 0.5) {
                if ((u > 0.035 && u < 0.047) || (u > 0.453 && u < 0.465)) c = white;
                if (u > 0.242 && u < 0.258 && v < 0.5) c = yellow;
            } else if (u > 0.55 && u < 0.95 && v < 0.5) {
                c = Shade(white, 4.0 * Grain(x, row));
            }
            img.Set(x, row, c);
        }
    }
    return img;
}

Image MakeWindowTexture() {
    constexpr int N = 64;
    Image img(N, N, {});
    const Rgb wall{236, 234, 230}, frame{206, 204, 200}, glass{58, 76, 98}, sky{116, 140, 168};
    for (int row = 0; row < N; ++row) {
        const double v = (N - 1 - row + 0.5) / N;
        for (int x = 0; x < N; ++x) {
            const double u = (x + 0.5) / N;
            Rgb c = wall;
            const bool inFrame = u > 0.16 && u < 0.84 && v > 0.22 && v < 0.88;
            const bool inGlass = u > 0.2 && u < 0.8 && v > 0.26 && v < 0.84;
            if (inFrame) c = frame;
            if (inGlass) {
                // Sky reflected in the upper part, darker below.
                const double t = std::clamp((v - 0.26) / 0.58, 0.0, 1.0);
                // Squaring t keeps the lower glass dark for longer: at t = 0.5 only a quarter of
                // the sky is mixed in, so red is 58 + 58 * 0.25 = 72.5, stored as 73.
                c = {Byte(glass.r + (sky.r - glass.r) * t * t), Byte(glass.g + (sky.g - glass.g) * t * t),
                     Byte(glass.b + (sky.b - glass.b) * t * t)};
            }
            if (v < 0.05) c = Shade(wall, -14);  // a ledge at each floor
            // Must follow the ledge test, which would otherwise darken this 3 x 3 pixel corner.
            if (u < 0.05 && v < 0.05) c = wall;  // the roof texel
            img.Set(x, row, c);
        }
    }
    return img;
}

Image MakeGroundTexture() {
    constexpr int N = 128;
    Image img(N, N, {});
    // Fine grain plus a coarser, softer mottle; both wrap (the coarse one on an 8-pixel lattice).
    auto coarse = [](int x, int y) {
        // The 128 pixels span 16 lattice cells, so at x = 127 the right neighbour, 16, becomes 0
        // and the edge blends towards the opposite side.
        auto at = [](int cx, int cy) { return Grain(((cx % 16) + 16) % 16, ((cy % 16) + 16) % 16); };
        const double fx = (x % 8) / 8.0, fy = (y % 8) / 8.0;
        const int cx = x / 8, cy = y / 8;
        const double a = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * fx;
        const double b = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * fx;
        return a + (b - a) * fy;
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Peaks at 236 + 10 + 9 = 255 and bottoms out at 217, so the grain is never cut off at
            // white.
            const double v = 236.0 + 10.0 * Grain(x, y) + 9.0 * coarse(x, y);
            img.Set(x, y, {Byte(v), Byte(v), Byte(v - 2.0)});
        }
    return img;
}

}  // namespace citygen
