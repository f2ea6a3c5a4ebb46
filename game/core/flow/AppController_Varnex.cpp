/*
 * Scales lengths between the reference layout and the real screen, each axis on its own, and
 * switches groups of objects on or off.
 */
#include "game/core/flow/AppController_Varnex.h"

#include "engine/render/Screen.h"

namespace game {

float AppController_Varnex::getMWidth(float w) {
    // On a screen 1920 wide, 320 is 25 percent of the reference and becomes 480.
    return ((w * 100.0f) / kReferenceWidth) / 100.0f * static_cast<float>(Screen::width());
}

float AppController_Varnex::getMHeight(float h) {
    return ((h * 100.0f) / kReferenceHeight) / 100.0f * static_cast<float>(Screen::height());
}

float AppController_Varnex::getRWidth(float w) {
    const int sw = Screen::width();
    // Avoids dividing by zero while the screen reports no size.
    if (sw <= 0) return w;
    return ((w * 100.0f) / static_cast<float>(sw)) / 100.0f * kReferenceWidth;
}

float AppController_Varnex::getRHeight(float h) {
    const int sh = Screen::height();
    if (sh <= 0) return h;
    return ((h * 100.0f) / static_cast<float>(sh)) / 100.0f * kReferenceHeight;
}

void AppController_Varnex::ButtonsOff(const std::vector<GameObject*>& objects, bool value) {
    // Null entries are skipped, so lists may have gaps.
    for (GameObject* o : objects)
        if (o) o->SetActive(value);
}

}  // namespace game
