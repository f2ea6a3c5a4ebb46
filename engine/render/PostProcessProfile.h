#pragma once
// Screen effects as data: {"type": "PostProcessProfile", "effects": [{"name": "Vignette", "active": true,
// "intensity": 0.4}, {"name": "ColorAdjustments", "saturation": 10, "contrast": 5, "postExposure": 0.2},
// {"name": "Bloom", "active": false}]}. Every number in an effect is a named parameter.
// Drawn: "Vignette" (intensity 0..1, smoothness 0..1) and "ColorAdjustments" / "ColorGrading"
// (saturation and contrast -100..100, postExposure in EV). Other effects keep their flags only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace engine {

struct PostProcessEffect {
    std::string name;
    bool active = true;
    std::vector<std::pair<std::string, float>> parameters;

    /// The parameter, or `fallback` when unset.
    float Get(std::string_view parameter, float fallback = 0.0f) const;
    void Set(std::string_view parameter, float value);
    bool Has(std::string_view parameter) const;
};

class PostProcessProfile : public ScriptableObject {
public:
    std::vector<PostProcessEffect> effects;

    /// The effect by name; null when the profile has none.
    PostProcessEffect* GetEffect(std::string_view name);
    const PostProcessEffect* GetEffect(std::string_view name) const;
    /// The effect, added (active) if missing.
    PostProcessEffect& AddEffect(std::string_view name);
    void RemoveEffect(std::string_view name);
    /// Present and active.
    bool IsActive(std::string_view name) const;
};

}  // namespace engine
