#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of the 32 layers, as a bit mask. Layer names come from assets/ProjectSettings.json.
struct LayerMask {
    int value = -1;  ///< every layer
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    /// Mask of the named layers; unknown names are logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

/// The physics step a project may ask for; values outside are clamped (and logged) when read.
constexpr float kMinFixedDeltaTime = 1e-4f, kMaxFixedDeltaTime = 0.25f;

/// Project-wide settings read once at start-up: tags, layers, the layer collision matrix, physics step.
struct ProjectSettings {
    std::string layers[32];
    std::vector<std::string> tags;
    uint32_t collisionMatrix[32];  ///< bit j of row i: layers i and j collide
    float fixedDeltaTime = 0.02f;

    static ProjectSettings& Get();
    /// Reads `<assets>/ProjectSettings.json`; missing file: built-in defaults and a warning naming it. False
    /// on a bad file.
    static bool Load(const std::string& assetsDir);
    bool IsTagDefined(std::string_view t) const;
    bool LayersCollide(int a, int b) const { return (collisionMatrix[a & 31] >> (b & 31)) & 1u; }
};

}  // namespace engine
