#pragma once
// One pooled floating-text widget of the damage numbers. Activating its object shows damageValue and
// starts its float-and-fade animation, whose end calls DisableObjectEvent to return it to the pool. A
// widget without an Animator of its own floats up by riseHeight and fades out over its last half, returning
// itself after showTime seconds.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class DamageTextSingle : public Behaviour {
public:
    std::string damageValue = "30";  ///< the text shown at the next activation
    Ref<Text> textComponent;         ///< the text element; default: the first Text in the children
    float showTime = 1.0f;           ///< s shown when no animation ends it
    float riseHeight = 60.0f;        ///< canvas units it floats up over showTime (without an animation)

    /// Hides the widget (the animation's end event).
    void DisableObjectEvent();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0.0f;
    Vector2 startPosition_;  ///< where it was placed when shown
    float startAlpha_ = 1.0f;
};

}  // namespace game
