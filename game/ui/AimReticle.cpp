/*
 * Draws the aim mark by placing and colouring its pieces for one of two states, on target or idle.
 * SetTarget picks the state and passes it to Layout; visibility is kept apart, and the hint shows
 * only when the mark is visible, on target and has text.
 */
#include "game/ui/AimReticle.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void AimReticle::Awake() { SetTarget(false); }

void AimReticle::SetVisible(bool visible) {
    if (visible == visible_ && gameObject()->activeSelf() == visible) return;
    visible_ = visible;
    for (int i = 0; i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(visible);
    // The loop above switches on every child, so a hint among them has to be hidden again when it
    // has nothing to say.
    if (visible && hint) hint->gameObject()->SetActive(onTarget_ && !hint->text.empty());
}

void AimReticle::SetTarget(bool onTarget, Color color, const std::string& hintText) {
    onTarget_ = onTarget;
    if (onTarget)
        Layout(onTargetSpread, onTargetLength, color);
    else
        Layout(idleSpread, idleLength, idleColor);
    if (hint) {
        hint->text = onTarget ? hintText : std::string();
        // Alpha is forced to 1, so the text stays readable when the target colour is translucent.
        hint->color = Color(color.r, color.g, color.b, 1.0f);
        hint->gameObject()->SetActive(visible_ && onTarget && !hintText.empty());
    }
}

void AimReticle::Layout(float spread, float length, Color color) {
    // Ticks point at the centre: top, right, bottom, left.
    static const Vector2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const float width = 3.0f;
    const float rim = 2.0f;  // canvas units of dark edge round each piece
    auto place = [](Image* image, Vector2 at, Vector2 size) {
        auto* rect = image ? image->GetComponent<RectTransform>() : nullptr;
        if (!rect) return;
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
    };
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 d = kDirections[i];
        // Length runs along the tick's own direction. Off target the right tick sits at (14, 0),
        // sized 8 by 3, and spans 10 to 18 from the centre; on target it spans 3 to 15.
        const Vector2 size = d.x != 0.0f ? Vector2(length, width) : Vector2(width, length);
        if (i < ticks.size() && ticks[i]) {
            place(ticks[i].get(), d * spread, size);
            ticks[i]->color = color;
        }
        // The rim grows by 2 on each side, so an 8 by 3 tick gets a 12 by 7 back.
        if (i < rims.size() && rims[i]) place(rims[i].get(), d * spread, size + Vector2(rim, rim) * 2.0f);
    }
    if (dot) dot->color = color;
}

static Registrar reg([] {
    using C = AimReticle;
    Class<C, Behaviour>("AimReticle")
        .Field("ticks", &C::ticks)
        .Field("rims", &C::rims)
        .Field("dot", &C::dot)
        .Field("hint", &C::hint)
        .Field("idleColor", &C::idleColor)
        .Field("idleSpread", &C::idleSpread)
        .Field("onTargetSpread", &C::onTargetSpread)
        .Field("idleLength", &C::idleLength)
        .Field("onTargetLength", &C::onTargetLength);
});

}  // namespace game
