/*
 * Shows short notices one after another in a single banner. Notify either shows a notice through
 * ShowNow or queues it in waiting_; Update counts the time shown, brings up the next waiting
 * notice or hides the banner. ShowNow switches the object off and on, so OnEnable does the drawing
 * from the stored values.
 */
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

void TopDownNotification::Notify(const std::string& textToShow, Sprite* iconSprite) {
    // With the default of 1.5, a notice arriving 0.5 s after the last one is queued, and one
    // arriving after 2 s replaces it at once.
    const bool fresh = gameObject()->activeSelf() && shownSeconds_ < minSecondsBeforeNext;
    if (!fresh) {
        ShowNow(textToShow, iconSprite);
        return;
    }
    // Compared with the last waiting text only, not with the one on screen.
    if (!waiting_.empty() && waiting_.back().first == textToShow) return;
    if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();
    waiting_.emplace_back(textToShow, iconSprite);
}

void TopDownNotification::ShowNow(const std::string& textToShow, Sprite* iconSprite) {
    // Hidden and shown again, so the show step runs anew; the waiting line survives the blink.
    restarting_ = true;
    gameObject()->SetActive(false);
    restarting_ = false;
    // Must come before SetActive(true), because OnEnable reads the stored values.
    InitializeValues(textToShow, iconSprite);
    gameObject()->SetActive(true);
}

void TopDownNotification::OnEnable() {
    shownSeconds_ = 0.0f;
    if (iconImage) {
        Transform* frame = iconImage->transform()->parent();
        // If the icon sits directly under the banner, its own object is switched instead;
        // otherwise hiding the frame would hide the whole banner.
        GameObject* frameObject =
            frame && frame != transform() ? frame->gameObject() : iconImage->gameObject();
        frameObject->SetActive(iconSpriteToShowValue != nullptr);
        if (iconSpriteToShowValue) iconImage->sprite = iconSpriteToShowValue;
    }
    if (notificationText) notificationText->text = textToShowValue;
}

void TopDownNotification::OnDisable() {
    // Hidden from outside (the drift panel takes the place): what waited is no longer news.
    if (!restarting_) waiting_.clear();
}

void TopDownNotification::Update() {
    shownSeconds_ += Time::unscaledDeltaTime();
    if (!waiting_.empty() && shownSeconds_ >= minSecondsBeforeNext) {
        // Copied, not referenced, because pop_front destroys the entry.
        auto [text, icon] = waiting_.front();
        waiting_.pop_front();
        ShowNow(text, icon.get());
    } else if (showSeconds > 0.0f && shownSeconds_ >= showSeconds) {
        gameObject()->SetActive(false);
    }
}

static Registrar reg([] {
    using C = TopDownNotification;
    Class<C, Behaviour>("TopDownNotification")
        .Field("iconImage", &C::iconImage)
        .Field("notificationText", &C::notificationText)
        .Field("iconSpriteToShowValue", &C::iconSpriteToShowValue)
        .Field("textToShowValue", &C::textToShowValue)
        .Field("showSeconds", &C::showSeconds)
        .Field("minSecondsBeforeNext", &C::minSecondsBeforeNext);
});

}  // namespace game
