/*
 * Derives both end rotations once at wake, then turns the door toward the one doorStatus selects,
 * so a change in mid-swing reverses from the current angle.
 */
#include "game/garage/Door.h"

#include "engine/core/Reflect.h"

namespace game {

void Door::Awake() {
    defaultRotation = transform()->localRotation();
    const float yaw = gameObject()->name.find("Left") != std::string::npos ? kOpenAngle : -kOpenAngle;
    targetedRotation = defaultRotation * Quaternion::Euler(0.0f, yaw, 0.0f);
}

void Door::Update() {
    const Quaternion& target = doorStatus == 1 ? targetedRotation : defaultRotation;
    // RotateTowards never overshoots; a full 45 degree swing takes 0.15 s.
    transform()->SetLocalRotation(
        Quaternion::RotateTowards(transform()->localRotation(), target, kSwingSpeed * Time::deltaTime()));
}

static Registrar reg([] {
    using C = Door;
    Class<C, Behaviour>("Door").Field("doorStatus", &C::doorStatus);
});

}  // namespace game
