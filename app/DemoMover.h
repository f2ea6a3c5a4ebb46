#pragma once
// The engine demo's moving object: drives around a circle so the camera rig has something to follow,
// with speed buttons on the demo's panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace app {

class DemoMover : public engine::Behaviour {
public:
    float radius = 8.0f;                   ///< metres
    float speed = 45.0f;                   ///< degrees of the circle per second
    engine::Ref<engine::Text> speedLabel;  ///< shows the speed; optional

    void Faster();
    void Slower();
    void Quit();

    void Start() override;
    void Update() override;

private:
    float angle_ = 0.0f;
    void ShowSpeed();
};

}  // namespace app
