/*
 * Gives the marker's shapes their names and registers its settings for reflection; nothing here
 * runs per frame.
 */
#include "game/world/GizmoObject.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {
// ToString and the registration below share this table, so a shape added to the enumeration needs
// its row here to have a name.
constexpr engine::EnumName<GizmoObject::GizmoShape> kNames[] = {{"Cube", GizmoObject::GizmoShape::Cube},
                                                                {"Sphere", GizmoObject::GizmoShape::Sphere}};
}  // namespace

const char* ToString(GizmoObject::GizmoShape value) { return engine::NameIn(kNames, value); }

static Registrar reg([] {
    // Uses the class-qualified name, which keeps it apart from another enumeration called
    // GizmoShape.
    engine::RegisterEnum("GizmoObject.GizmoShape", kNames);
    using C = GizmoObject;
    Class<C, Behaviour>("GizmoObject")
        .Field("isEnabled", &C::isEnabled)
        .Field("sizeIndividuals", &C::sizeIndividuals)
        .Field("gizmoShape", &C::gizmoShape)
        .Field("gizmoColor", &C::gizmoColor)
        .Field("gizmoSize", &C::gizmoSize)
        .Field("wireMode", &C::wireMode)
        .Field("drawRay", &C::drawRay)
        .Field("rayLength", &C::rayLength);
});

}  // namespace game
