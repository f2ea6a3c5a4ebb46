/*
 * Reads the chase's star count late in each frame and turns it into the strip's visibility, the
 * fill of the lit stars and a pulse that dies away after a rise.
 */
#include "game/ui/WantedStars.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

void WantedStars::Awake() {
    // An image already set in the container is kept; litStars fills only an empty slot.
    if (auto* ui = UIObjectsContainer::Instance(); ui && !ui->policeStarsFillerImage)
        ui->policeStarsFillerImage = litStars;
    if (strip) strip->SetActive(false);
}

void WantedStars::LateUpdate() {
    const auto* chase = PoliceChaseController::Instance();
    const int stars = chase ? chase->currentStars : 0;
    const int most = chase ? chase->maximumStars : 0;
    // Compared before _shown is overwritten, so a rise starts the pulse and a drop doesn't.
    if (stars > _shown) _pulse = pulseSeconds;
    _shown = stars;
    if (strip) strip->SetActive(stars > 0);
    // 3 stars of 5 fill 0.6; a maximum of 0 gives an empty strip instead of a division by zero.
    if (litStars)
        litStars->fillAmount =
            most > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(most), 0.0f, 1.0f) : 0.0f;
    _pulse = std::max(0.0f, _pulse - Time::unscaledDeltaTime());
    if (strip) {
        // k runs down to 0: halfway through, a pulseScale of 1.25 gives a scale of 1.125.
        const float k = pulseSeconds > 0.0f ? _pulse / pulseSeconds : 0.0f;
        strip->transform()->SetLocalScale(Vector3::one() * (1.0f + (pulseScale - 1.0f) * k));
    }
}

static Registrar reg([] {
    using C = WantedStars;
    Class<C, Behaviour>("WantedStars")
        .Field("strip", &C::strip)
        .Field("litStars", &C::litStars)
        .Field("pulseSeconds", &C::pulseSeconds)
        .Field("pulseScale", &C::pulseScale);
});

}  // namespace game
