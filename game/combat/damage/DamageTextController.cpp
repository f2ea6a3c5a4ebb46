/*
 * Shows floating texts from a fixed pool of widgets. A request takes the first idle widget, places
 * it on the canvas over the world point, fills it in and activates it. The result is false when
 * nothing was shown.
 */
#include "game/combat/damage/DamageTextController.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/DamageTextSingle.h"
#include "game/core/camera/CM_CameraController.h"

namespace game {

bool DamageTextController::ShowFloatingText(const std::string& damageValue, Vector3 positionToShowAt,
                                            Color colorForText) {
    for (auto& ref : damagedTexts) {
        DamageTextSingle* widget = ref.get();
        // An inactive object marks a free widget, which stays taken until its object is
        // deactivated again. If none is free, the text is dropped.
        if (!widget || widget->gameObject()->activeSelf() || !widget->enabled()) continue;
        auto* rect = widget->GetComponent<RectTransform>();
        // Placing comes first, so a failed projection leaves the widget inactive with its old text
        // and colour.
        if (!WorldToCanvasPosition(positionToShowAt, rect)) return false;
        widget->damageValue = damageValue;
        // Looked up once and kept on the widget; if none is found, only the colour is skipped.
        if (!widget->textComponent) widget->textComponent = widget->GetComponentInChildren<Text>(true);
        if (widget->textComponent) widget->textComponent->color = colorForText;
        // Activated last, so the widget already has its position, value and colour when it
        // appears.
        widget->gameObject()->SetActive(true);
        return true;
    }
    return false;
}

bool DamageTextController::ShowDamageText(const std::string& damageValue,
                                          Transform* positionToShowAtTransform) {
    if (!positionToShowAtTransform) return false;
    return ShowFloatingText(damageValue, positionToShowAtTransform->position(), Color(1, 1, 1, 1));
}

bool DamageTextController::WorldToCanvasPosition(Vector3 positionToShowAt, RectTransform* element) {
    auto* cameras = CM_CameraController::Instance();
    Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    // Falls back to the main camera when the controller or its camera is missing.
    if (!camera) camera = Camera::main();
    if (!camera || !element || !canvasRectTransform) return false;
    const Vector3 vp = camera->WorldToViewportPoint(positionToShowAt);
    // A point behind the camera projects mirrored onto the screen; it is not in view.
    if (vp.z <= 0.0f) return false;
    const auto size = canvasRectTransform->rect();
    // Viewport 0..1 becomes an offset from the canvas centre: on a 1920-wide canvas, x = 0.75
    // gives 1440 - 960 = 480. This relies on the element being anchored at the centre.
    element->anchoredPosition =
        Vector2(vp.x * size.width - size.width * 0.5f, vp.y * size.height - size.height * 0.5f);
    return true;
}

static Registrar reg([] {
    using C = DamageTextController;
    Class<C, SingletonBase>("DamageTextController")
        .Field("damagedTexts", &C::damagedTexts)
        .Field("canvasRectTransform", &C::canvasRectTransform);
});

}  // namespace game
