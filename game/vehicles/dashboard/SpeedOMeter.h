#pragma once
// The dashboard's needle gauge: turns its needle about one local axis in proportion to an input (the
// engine's revolutions), from the rest angle the needle had when it was first driven.
#include "game/core/helpers/Prelude.h"

namespace game {

class SpeedOMeter {
public:
    /// The needle's local axis the gauge turns about.
    enum class TurnAxis : int { X = 0, Y = 1, Z = 2 };

    Ref<GameObject> needle;
    TurnAxis turnAxis = TurnAxis::Z;      ///< default Z
    float multiplierRotation = -0.0245f;  ///< degrees per unit of input; negative turns clockwise about Z
    float defRotation = -1.0f;            ///< the needle's rest angle; -1 until the first Operate reads it
    float currentRotation = 0.0f;         ///< degrees, last set
    float input = 0.0f;                   ///< last input

    /// Turns the needle for `input`; the needle's other two angles keep their values.
    void Operate(float input);
};

/// The member's name ("Z"); "" for a value outside the enumeration.
const char* ToString(SpeedOMeter::TurnAxis value);

}  // namespace game
