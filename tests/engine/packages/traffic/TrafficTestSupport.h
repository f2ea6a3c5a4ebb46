#pragma once
// The traffic tests' test track: a 200 x 120 m loop of lanes with cut corners, one point every 10 m or
// less, driven anticlockwise (seen from above) from the south side's west end.
#include <cmath>
#include <vector>

#include "engine/math/Vector3.h"

namespace traffic_test {

inline std::vector<engine::Vector3> LoopOfLanes() {
    using engine::Vector3;
    std::vector<Vector3> pts;
    auto line = [&](Vector3 a, Vector3 b) {
        const int n = static_cast<int>(std::ceil(Vector3::Distance(a, b) / 10.0f - 1e-4f));
        for (int k = 0; k < n; ++k) pts.push_back(Vector3::Lerp(a, b, static_cast<float>(k) / n));
    };
    line({-80, 0.2f, -60}, {80, 0.2f, -60});
    pts.push_back({95.5f, 0.2f, -55.5f});
    line({100, 0.2f, -40}, {100, 0.2f, 40});
    pts.push_back({95.5f, 0.2f, 55.5f});
    line({80, 0.2f, 60}, {-80, 0.2f, 60});
    pts.push_back({-95.5f, 0.2f, 55.5f});
    line({-100, 0.2f, 40}, {-100, 0.2f, -40});
    pts.push_back({-95.5f, 0.2f, -55.5f});
    return pts;
}

}  // namespace traffic_test
