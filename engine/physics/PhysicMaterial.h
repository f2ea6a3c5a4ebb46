#pragma once
#include "engine/core/ScriptableObject.h"

namespace engine {

/// How two materials' values combine; when they differ, the later mode in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

/// Surface properties of a collider: a data asset {"type": "PhysicMaterial", ...} or made in code.
class PhysicMaterial : public ScriptableObject {
public:
    float dynamicFriction = 0.6f;  ///< friction while sliding, 0..1 (what the solver uses)
    float staticFriction = 0.6f;  ///< friction at rest, 0..1 (kept for data; the solver uses one coefficient)
    float bounciness = 0.0f;      ///< restitution, 0 (no bounce) .. 1 (no energy lost)
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// Clamps values that came from data into range.
    void OnLoaded() override;

    /// The value two surfaces use together, by the combine rule above.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace engine
