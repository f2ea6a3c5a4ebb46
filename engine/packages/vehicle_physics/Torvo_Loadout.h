#pragma once
// What a car wears and how it is tuned: the customizer saves it under the car's `saveFileName`.
// Indices are catalogue indices; -1 means the factory part (or none).
#include "engine/math/Color.h"

namespace engine {

struct Torvo_Loadout {
    Color paint{1.0f, 1.0f, 1.0f, 1.0f};  ///< body colour
    int wheelIndex = -1;
    int spoilerIndex = -1;
    int sirenIndex = -1;
    int neonIndex = -1;
    int decalFrontIndex = -1;
    int decalBackIndex = -1;
    int decalLeftIndex = -1;
    int decalRightIndex = -1;
    int EngineLevel = 0;                    ///< 0 factory
    int HandlingLevel = 0;                  ///< 0 factory
    int BrakeLevel = 0;                     ///< 0 factory
    float frontSuspensionDistance = -1.0f;  ///< metres; -1 factory
    float rearSuspensionDistance = -1.0f;   ///< metres; -1 factory
    float frontCamber = 0.0f;               ///< degrees
    float rearCamber = 0.0f;                ///< degrees
};

}  // namespace engine
