/*
 * Adds up frame time and rewrites the timer text on each update, starting again from zero at each
 * enable.
 */
#include "game/ui/phone/CallTimeUpdater.h"

#include <fmt/format.h>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

// Fractions are dropped, so 65.9 gives 01:05. Zero and negative times give 00:00, and minutes run
// on past 59: 3600 s reads 60:00.
std::string CallTimeUpdater::Format(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void CallTimeUpdater::Awake() {
    if (!callTimerText) callTimerText = GetComponent<Text>();
}

void CallTimeUpdater::OnEnable() {
    timeSinceeCall = 0.0f;
    if (callTimerText) callTimerText->text = Format(0.0f);
}

void CallTimeUpdater::Update() {
    timeSinceeCall += Time::deltaTime();
    if (callTimerText) callTimerText->text = Format(timeSinceeCall);
}

static Registrar reg([] {
    using C = CallTimeUpdater;
    Class<C, Behaviour>("CallTimeUpdater")
        .Field("callTimerText", &C::callTimerText)
        .Field("timeSinceeCall", &C::timeSinceeCall);
});

}  // namespace game
