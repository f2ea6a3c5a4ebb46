/*
 * Holds the scene-wide lighting values as static data, with a reset to their defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"

namespace engine {

Color RenderSettings::ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
Color RenderSettings::skyColor{0.53f, 0.72f, 0.90f, 1.0f};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.7f, 0.76f, 0.84f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::Linear;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 50.0f;
float RenderSettings::fogEndDistance = 300.0f;
Ref<Light> RenderSettings::sun;

// Repeats the initial values above, so a default changed in one place must be changed in the other
// too. Clearing `sun` drops a light chosen by an earlier scene.
void RenderSettings::Reset() {
    ambientLight = {0.35f, 0.37f, 0.42f, 1.0f};
    skyColor = {0.53f, 0.72f, 0.90f, 1.0f};
    fog = false;
    fogColor = {0.7f, 0.76f, 0.84f, 1.0f};
    fogMode = FogMode::Linear;
    fogDensity = 0.01f;
    fogStartDistance = 50.0f;
    fogEndDistance = 300.0f;
    sun = nullptr;
}

}  // namespace engine
