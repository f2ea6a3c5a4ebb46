#pragma once
// Lets touches pass through the transparent parts of oddly shaped buttons.
#include "engine/ui/Image.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class ButtonAlphaSetter : public Behaviour {
public:
    std::vector<Ref<Image>> theButton;  ///< images whose transparent parts let touches through
    float alphaValue = 0.5f;            ///< alpha hit-test threshold; default 0.5

    /// Authoring: lists all images below the object and sets the threshold.
    void Reset();
    void Start() override;
};

}  // namespace game
