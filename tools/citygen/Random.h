#pragma once
// The generator's random numbers: PCG32 seeded through SplitMix64, the same on every machine and library
// (the standard distributions are not, so none are used). Each block and feature draws from its own
// stream, seeded from the city seed and its grid position, so changing one part leaves the rest as it was.
#include <cmath>
#include <cstdint>

namespace citygen {

class Random {
public:
    explicit Random(uint64_t seed, uint64_t stream = 0) {
        uint64_t s = seed ^ (stream * 0x9E3779B97F4A7C15ull);
        state_ = SplitMix(s);
        inc_ = (SplitMix(s) << 1u) | 1u;
        NextU32();
    }

    uint32_t NextU32() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ull + inc_;
        const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    /// [0, 1)
    double Uniform() { return static_cast<double>(NextU32()) * (1.0 / 4294967296.0); }
    /// [a, b)
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    /// [a, b) for integers; a when b <= a.
    int RangeInt(int a, int b) {
        return b <= a ? a : a + static_cast<int>(NextU32() % static_cast<uint32_t>(b - a));
    }
    bool Chance(double p) { return Uniform() < p; }

    /// A stream id from grid coordinates and a feature tag.
    static uint64_t Stream(int tag, int i = 0, int j = 0) {
        return (static_cast<uint64_t>(tag) << 40) ^ (static_cast<uint64_t>(i + 1000) << 20) ^
               static_cast<uint64_t>(j + 1000);
    }

private:
    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_ = 0, inc_ = 1;
};

}  // namespace citygen
