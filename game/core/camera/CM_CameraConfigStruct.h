#pragma once
// A data asset describing one free-look camera preset (orbits, recentering, heading, screen offsets) and
// the player state it is meant for. Kept as authoring data; nothing applies these presets at run time.
#include <array>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/packages/camera_rig/FreeLook.h"
#include "engine/packages/camera_rig/TransposerBody.h"
#include "game/core/camera/OffsetsForCamera.h"
#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class CM_CameraConfigStruct : public ScriptableObject {
public:
    /// Turning an axis back to its centre after the input rests.
    struct Recentering {
        bool m_enabled = false;
        float m_WaitTime = 1.0f;         ///< seconds of rest before recentering starts
        float m_RecenteringTime = 2.0f;  ///< seconds the recentering takes
    };
    enum class HeadingDefinition { PositionDelta, Velocity, TargetForward, WorldForward };
    /// Which way counts as "behind" the target.
    struct Heading {
        HeadingDefinition m_Definition = HeadingDefinition::TargetForward;
        int m_VelocityFilterStrength = 4;
        float m_Bias = 0.0f;  ///< degrees
    };

    /// Top, middle and bottom rings: height above the target and radius, metres.
    std::array<FreeLookOrbit, 3> m_Orbits{FreeLookOrbit{5.25f, 4.5f}, FreeLookOrbit{2.715f, 6.0f},
                                          FreeLookOrbit{0.6f, 3.75f}};
    Recentering m_XAxisRecentering;
    Recentering m_YAxisRecentering;
    Heading m_Heading;
    std::vector<OffsetsForCamera> screenOffset{{0.5f, 0.5f}, {0.5f, 0.55f}, {0.5f, 0.7f}};
    TransposerBindingMode bindingMode = TransposerBindingMode::LockToTargetWithWorldUp;
    CurrentPlayerStateEnum _state = CurrentPlayerStateEnum::TPCombatMode;

    /// The player state the preset is meant for.
    CurrentPlayerStateEnum State() const { return _state; }
};

}  // namespace game
