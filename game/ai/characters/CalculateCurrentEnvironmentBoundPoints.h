#pragma once
// Measures the walkable area of the level (the box around its navigation mesh) when the level loads and
// stores it in the game state, where the characters' random-point search reads it.
#include "game/core/enums/EnvironmentType.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class CalculateCurrentEnvironmentBoundPoints : public Behaviour {
public:
    Vector3 minBoundsPoint, maxBoundsPoint;
    float boundsSize = -Mathf::Infinity;
    EnvironmentType environmentType = EnvironmentType::City;
    bool isPointCalculated = false;
    int agentTypeID = 0;  ///< whose navigation mesh is measured ("Humanoid": people on foot)

    /// The box of the navigation mesh: min and max corners and their distance. Without a mesh nothing is
    /// measured (logged) and isPointCalculated stays false.
    void CalculateBoundPoints();
    /// Writes the measured box into the game state's entries of this environment.
    void AssignValuesToGameStateController();

    void Start() override;
};

}  // namespace game
