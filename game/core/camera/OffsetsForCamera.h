#pragma once
// A screen offset pair of a free-look preset.
namespace game {

struct OffsetsForCamera {
    float x = 0.5f;
    float y = 0.5f;

    OffsetsForCamera() = default;
    /// Built from a (height, radius) pair as x = h, y = r.
    OffsetsForCamera(float h, float r) : x(h), y(r) {}
};

}  // namespace game
