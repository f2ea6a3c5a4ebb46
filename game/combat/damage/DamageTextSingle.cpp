/*
 * Runs one showing of a pooled text. Activation captures the text, alpha and position; each frame
 * derives height and fade from those captured values, so nothing accumulates; the end deactivates
 * the object. Whoever shows the widget must set damageValue and place it before activating,
 * because OnEnable reads both once.
 */
#include "game/combat/damage/DamageTextSingle.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void DamageTextSingle::Awake() {
    if (!textComponent) textComponent = GetComponentInChildren<Text>(true);
}

void DamageTextSingle::OnEnable() {
    if (textComponent) {
        textComponent->text = damageValue;
        startAlpha_ = textComponent->color.a;
    }
    if (auto* rect = GetComponent<RectTransform>()) startPosition_ = rect->anchoredPosition;
    shownAt_ = Time::time();
}

void DamageTextSingle::Update() {
    if (GetComponent<Animator>()) return;
    // A showTime of 0 or less counts as finished at once, which also avoids dividing by zero.
    const float t = showTime > 0.0f ? (Time::time() - shownAt_) / showTime : 1.0f;
    if (t >= 1.0f) {
        // The full alpha goes back before hiding, because the next OnEnable takes the current
        // alpha as its start; a faded value left here would carry over into later texts.
        if (textComponent) textComponent->color.a = startAlpha_;
        DisableObjectEvent();
        return;
    }
    // Up quickly at first, then easing; the fade starts half-way.
    if (auto* rect = GetComponent<RectTransform>())
        rect->anchoredPosition = startPosition_ + Vector2(0, riseHeight * (1.0f - (1.0f - t) * (1.0f - t)));
    // The factor stays 1 up to t = 0.5, then falls: 0.5 at t = 0.75.
    if (textComponent) textComponent->color.a = startAlpha_ * std::min(1.0f, 2.0f * (1.0f - t));
}

void DamageTextSingle::DisableObjectEvent() { gameObject()->SetActive(false); }

static Registrar reg([] {
    using C = DamageTextSingle;
    Class<C, Behaviour>("DamageTextSingle")
        .Field("damageValue", &C::damageValue)
        .Field("textComponent", &C::textComponent)
        .Field("showTime", &C::showTime)
        .Field("riseHeight", &C::riseHeight)
        .Method("DisableObjectEvent", &C::DisableObjectEvent);
});

}  // namespace game
