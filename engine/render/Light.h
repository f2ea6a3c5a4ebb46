#pragma once
// Lights: one directional sun (the first enabled directional light, unless RenderSettings::sun names
// another) and up to four point lights near the camera.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;  ///< "lightType" in scene files
    Color color = Color::white();
    float intensity = 1.0f;  ///< multiplier of colour
    float range = 10.0f;     ///< point lights: metres to fade out
    bool shadows = true;     ///< kept for data and game code; shadows here are BlobShadow discs

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

private:
    bool listed_ = false;
};

}  // namespace engine
