#include "game/combat/damage/DamageTextSingle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

void DamageTextSingle::Awake() {
    if (!textComponent) textComponent = GetComponentInChildren<Text>(true);
}

void DamageTextSingle::OnEnable() {
    if (textComponent) textComponent->text = damageValue;
    shownAt_ = Time::time();
}

void DamageTextSingle::Update() {
    if (GetComponent<Animator>()) return;
    if (Time::time() - shownAt_ >= showTime) DisableObjectEvent();
}

void DamageTextSingle::DisableObjectEvent() { gameObject()->SetActive(false); }

static Registrar reg([] {
    using C = DamageTextSingle;
    Class<C, Behaviour>("DamageTextSingle")
        .Field("damageValue", &C::damageValue)
        .Field("textComponent", &C::textComponent)
        .Field("showTime", &C::showTime)
        .Method("DisableObjectEvent", &C::DisableObjectEvent);
});

}  // namespace game
