#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

/// Triangles a graphic draws, in its local rect space (canvas units, y up), before the UI maps them
/// to the screen. One texture per mesh (null: untextured).
struct UiMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Texture2D* texture = nullptr;

    void Clear() {
        vertices.clear();
        indices.clear();
        texture = nullptr;
    }
    /// A quad from corner `min` to `max` with texture coordinates `uvMin`..`uvMax`.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c) {
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({min, uvMin, c});
        vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, c});
        vertices.push_back({max, uvMax, c});
        vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

}  // namespace engine
