/*
 * Casts a ray straight down from above the object and moves it to the hit point plus Yoffset. By
 * default the ray starts 5 up and is 10 long, so it finds floor down to 5 below the object.
 */
#include "game/core/behaviours/PlaceObjectOnFloor.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

void PlaceObjectOnFloor::Update() {
    RaycastHit hit;
    if (Physics::Raycast(transform()->position() + offsetToThrowRayCast, Vector3::down(), hit, rayDist,
                         GroundLayerMask.value))
        transform()->SetPosition(hit.point + Vector3::up() * Yoffset);
}

static Registrar reg([] {
    using T = PlaceObjectOnFloor;
    Class<T, Behaviour>("PlaceObjectOnFloor")
        .Field("offsetToThrowRayCast", &T::offsetToThrowRayCast)
        .Field("rayDist", &T::rayDist)
        .Field("GroundLayerMask", &T::GroundLayerMask)
        .Field("Yoffset", &T::Yoffset);
});

}  // namespace game
