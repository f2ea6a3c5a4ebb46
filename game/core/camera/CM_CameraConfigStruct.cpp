/*
 * Describes the preset asset to reflection, so its values can be loaded and edited by field name.
 * The nested types are registered first, then the class whose fields use them.
 */
#include "game/core/camera/CM_CameraConfigStruct.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    using S = CM_CameraConfigStruct;
    Struct<S::Recentering>("CM_CameraConfigStruct.Recentering")
        .Field("m_enabled", &S::Recentering::m_enabled)
        .Field("m_WaitTime", &S::Recentering::m_WaitTime)
        .Field("m_RecenteringTime", &S::Recentering::m_RecenteringTime);
    // Pairs each enumerator with its name; one added to the enum needs an entry here too.
    Enum<S::HeadingDefinition>("CM_CameraConfigStruct.HeadingDefinition",
                               {{"PositionDelta", S::HeadingDefinition::PositionDelta},
                                {"Velocity", S::HeadingDefinition::Velocity},
                                {"TargetForward", S::HeadingDefinition::TargetForward},
                                {"WorldForward", S::HeadingDefinition::WorldForward}});
    Struct<S::Heading>("CM_CameraConfigStruct.Heading")
        .Field("m_Definition", &S::Heading::m_Definition)
        .Field("m_VelocityFilterStrength", &S::Heading::m_VelocityFilterStrength)
        .Field("m_Bias", &S::Heading::m_Bias);
    // A field left out of this list stays unknown to reflection and keeps its default from the
    // header. The element type of screenOffset is registered with OffsetsForCamera itself.
    Class<S, ScriptableObject>("CM_CameraConfigStruct")
        .Field("m_Orbits", &S::m_Orbits)
        .Field("m_XAxisRecentering", &S::m_XAxisRecentering)
        .Field("m_YAxisRecentering", &S::m_YAxisRecentering)
        .Field("m_Heading", &S::m_Heading)
        .Field("screenOffset", &S::screenOffset)
        .Field("bindingMode", &S::bindingMode)
        .Field("_state", &S::_state);
});

}  // namespace game
