/*
 * Carries a scene's lighting from component fields into the global RenderSettings. The registrar
 * exposes the fields to scene data, and enabling the component copies them over in one go.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/core/Reflect.h"

namespace engine {

// Overwrites whatever was applied before, so the last component enabled wins. A field changed
// afterwards has no effect until Apply() runs again, and disabling restores nothing. `sun` is not
// touched.
void SceneRenderSettings::Apply() const {
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::skyColor = skyColor;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
}

static Registrar reg([] {
    Enum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                              {"Exponential", FogMode::Exponential},
                              {"ExponentialSquared", FogMode::ExponentialSquared}});
    Class<SceneRenderSettings, Behaviour>("SceneRenderSettings")
        .Field("ambientLight", &SceneRenderSettings::ambientLight)
        .Field("skyColor", &SceneRenderSettings::skyColor)
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance);
});

}  // namespace engine
