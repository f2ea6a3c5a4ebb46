#include "game/player/Spring_Kavo.h"

#include <cmath>

namespace game {

void Spring_Kavo::Update(float deltaTime) {
    const float d = target - value;
    const float direction = d < 0.0f ? -1.0f : 1.0f;  // a spring at rest still counts as pulled "up"
    velocity += (strength * std::fabs(d) * direction - velocity * damper) * deltaTime;
    value += velocity * deltaTime;
}

void Spring_Kavo::Reset() {
    velocity = 0.0f;
    value = 0.0f;
}

}  // namespace game
