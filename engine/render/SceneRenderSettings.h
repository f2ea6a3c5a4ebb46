#pragma once
// A scene's lighting in data: applied to RenderSettings when enabled.
#include "engine/core/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class SceneRenderSettings : public Behaviour {
public:
    Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
    Color skyColor{0.53f, 0.72f, 0.90f, 1.0f};
    bool fog = false;
    Color fogColor{0.7f, 0.76f, 0.84f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 50.0f;
    float fogEndDistance = 300.0f;

    /// Copies the fields into RenderSettings.
    void Apply() const;
    void OnEnable() override { Apply(); }
};

}  // namespace engine
