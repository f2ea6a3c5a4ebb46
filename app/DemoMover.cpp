/*
 * Carries its object round a circle about the world's vertical axis, facing along the path. Update
 * reads `speed` each frame, so a button's change takes effect at the next one, and the label is
 * rewritten at the start and after each button press.
 */
#include "app/DemoMover.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

void DemoMover::Start() { ShowSpeed(); }

void DemoMover::Update() {
    // The angle is summed frame by frame, so a new speed carries on from the present spot. Angle 0
    // is at +z; 90 degrees is at +x.
    angle_ += speed * Time::deltaTime();
    float r = angle_ * Mathf::Deg2Rad;
    Vector3 centre(0, transform()->position().y, 0);
    Vector3 p = centre + Vector3(std::sin(r), 0, std::cos(r)) * radius;
    // Face along the circle: the tangent of the path.
    Vector3 tangent(std::cos(r), 0, -std::sin(r));
    transform()->SetPositionAndRotation(p, Quaternion::LookRotation(speed >= 0 ? tangent : -tangent));
}

void DemoMover::Faster() {
    // Steps of 15 up to 180: 45 becomes 60, and 170 becomes 180.
    speed = Mathf::Min(speed + 15.0f, 180.0f);
    ShowSpeed();
}

void DemoMover::Slower() {
    speed = Mathf::Max(speed - 15.0f, 0.0f);
    ShowSpeed();
}

void DemoMover::Quit() { Application::Quit(); }

void DemoMover::ShowSpeed() {
    if (speedLabel) speedLabel->text = fmt::format("Speed: {:.0f}°/s", speed);
}

static Registrar reg([] {
    Class<DemoMover, Behaviour>("DemoMover")
        .Field("radius", &DemoMover::radius)
        .Field("speed", &DemoMover::speed)
        .Field("speedLabel", &DemoMover::speedLabel)
        .Method("Faster", &DemoMover::Faster)
        .Method("Slower", &DemoMover::Slower)
        .Method("Quit", &DemoMover::Quit);
});

}  // namespace app
