#include "game/ui/TopDownNotification.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

void TopDownNotification::InitializeValues(const std::string& textToShow, Sprite* iconSprite) {
    textToShowValue = textToShow;
    iconSpriteToShowValue = iconSprite;
}

void TopDownNotification::OnEnable() {
    if (iconImage) {
        Transform* frame = iconImage->transform()->parent();
        GameObject* frameObject =
            frame && frame != transform() ? frame->gameObject() : iconImage->gameObject();
        frameObject->SetActive(iconSpriteToShowValue != nullptr);
        if (iconSpriteToShowValue) iconImage->sprite = iconSpriteToShowValue;
    }
    if (notificationText) notificationText->text = textToShowValue;
    if (showSeconds > 0.0f) StartCoroutine(HideAfter(showSeconds));
}

Coroutine TopDownNotification::HideAfter(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    gameObject()->SetActive(false);
}

static Registrar reg([] {
    using C = TopDownNotification;
    Class<C, Behaviour>("TopDownNotification")
        .Field("iconImage", &C::iconImage)
        .Field("notificationText", &C::notificationText)
        .Field("iconSpriteToShowValue", &C::iconSpriteToShowValue)
        .Field("textToShowValue", &C::textToShowValue)
        .Field("showSeconds", &C::showSeconds);
});

}  // namespace game
