#pragma once
// Scene-wide lighting: ambient light, fog and the sky colour. Back to defaults when an engine starts;
// a scene sets them with a SceneRenderSettings component.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static Color ambientLight;      ///< added to every lit surface; default (0.35, 0.37, 0.42)
    static Color skyColor;          ///< clear colour of Skybox cameras; default (0.53, 0.72, 0.90)
    static bool fog;                ///< default false
    static Color fogColor;          ///< default (0.7, 0.76, 0.84)
    static FogMode fogMode;         ///< default Linear
    static float fogDensity;        ///< exponential modes; default 0.01
    static float fogStartDistance;  ///< linear mode, metres; default 50
    static float fogEndDistance;    ///< linear mode, metres; default 300
    /// The sun; null: the first enabled directional light.
    static Ref<Light> sun;

    static void Reset();
};

}  // namespace engine
