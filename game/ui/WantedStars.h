#pragma once
// The HUD's wanted stars: a strip of stars at the top centre, lit as far as the police chase's star count
// reaches, shown only while the player is wanted. A newly won star makes the strip pulse briefly. The lit
// strip is the HUD's police-star image, so the chase's own updates drive it too.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class WantedStars : public Behaviour {
public:
    Ref<GameObject> strip;  ///< shown while stars are up
    Ref<Image> litStars;    ///< the filled strip: fill = stars / maximum stars
    float pulseSeconds = 0.6f;
    float pulseScale = 1.25f;

    void Awake() override;
    void LateUpdate() override;

private:
    int _shown = 0;
    float _pulse = 0.0f;
};

}  // namespace game
