#pragma once
// A level-editing marker (a shape, colour and optional ray drawn where a point sits); it does nothing while
// the game runs, so scenes may keep their markers.
#include "game/core/helpers/Prelude.h"

namespace game {

class GizmoObject : public Behaviour {
public:
    enum class GizmoShape : int { Cube = 0, Sphere = 1 };

    bool isEnabled = true;
    Vector3 sizeIndividuals = Vector3(1, 1, 1);
    GizmoShape gizmoShape = GizmoShape::Cube;
    Color gizmoColor = Color(1, 1, 1, 1);
    float gizmoSize = 1.0f;
    bool wireMode = false;
    bool drawRay = false;
    float rayLength = 2.0f;
};

/// The member's name ("Cube"); "" for a value outside the enumeration.
const char* ToString(GizmoObject::GizmoShape value);

}  // namespace game
