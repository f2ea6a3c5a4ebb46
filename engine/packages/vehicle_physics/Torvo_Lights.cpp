/*
 * Applies the four light switches to their objects once per frame. Both indicators share one
 * clock, so they blink in step when both are on.
 */
#include "engine/packages/vehicle_physics/Torvo_Lights.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    // Skips empty slots and calls SetActive only on a change.
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void Torvo_Lights::Update() {
    // One cycle lasts 2/3 s, lit for the first half: at 0.2 s the fraction is 0.3 and the lamp is
    // on, at 0.5 s it is 0.75 and off.
    const bool blinkOn = std::fmod(Time::time() * 1.5f, 1.0f) < 0.5f;
    Show(headlights, lowBeamHeadlightsOn);
    Show(brakeLights, brakeLightsOn);
    Show(leftIndicator, indicatorsLeft && blinkOn);
    Show(rightIndicator, indicatorsRight && blinkOn);
}

static Registrar reg([] {
    using L = Torvo_Lights;
    Class<L, Behaviour>("Torvo_Lights")
        .Field("lowBeamHeadlightsOn", &L::lowBeamHeadlightsOn)
        .Field("indicatorsLeft", &L::indicatorsLeft)
        .Field("indicatorsRight", &L::indicatorsRight)
        .Field("headlights", &L::headlights)
        .Field("brakeLights", &L::brakeLights)
        .Field("leftIndicator", &L::leftIndicator)
        .Field("rightIndicator", &L::rightIndicator);
});

}  // namespace engine
