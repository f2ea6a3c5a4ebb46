/*
 * Keeps the shared light list in step with which lights are enabled, and registers the light's
 * type names and fields for scene data.
 */
#include "engine/render/Light.h"

#include "engine/core/Reflect.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

// Removal here covers a light destroyed while still listed, so the list keeps no pointer to a dead
// object.
Light::~Light() { detail::ListRemove(detail::Lists().lights, this, listed_); }
void Light::OnEnable() { detail::ListAdd(detail::Lists().lights, this, listed_); }
void Light::OnDisable() { detail::ListRemove(detail::Lists().lights, this, listed_); }

static Registrar reg([] {
    Enum<LightType>(
        "LightType",
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    Class<Light, Behaviour>("Light")
        .Field("lightType", &Light::type)  // "type" names the component in scene files
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows);
});

}  // namespace engine
