/*
 * Answers questions about pointers, focus and hit testing by passing them to UiSystem, and reads
 * the drag setting from a component found in the scene. Nothing is cached: each call looks up the
 * UiSystem or the component again. While there is no UiSystem, queries give null, false or an
 * empty list, and setting the selection does nothing.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/detail/UiSystem.h"

namespace engine {

static Registrar registration([] {
    Class<EventSystem, Behaviour>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
});

EventSystem* EventSystem::current() {
    // Inactive or disabled components are passed over, so a disabled one found first does not hide
    // an enabled one after it.
    for (EventSystem* e : FindObjectsOfType<EventSystem>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

int EventSystem::dragThreshold() {
    EventSystem* e = current();
    return e ? e->pixelDragThreshold : 10;
}

GameObject* EventSystem::currentSelectedGameObject() {
    detail::UiSystem* ui = detail::UiSystem::Get();
    return ui ? ui->selected() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (detail::UiSystem* ui = detail::UiSystem::Get()) ui->SetSelected(go);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    detail::UiSystem* ui = detail::UiSystem::Get();
    return ui && ui->IsPointerOver(pointerId);
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    detail::UiSystem* ui = detail::UiSystem::Get();
    return ui ? ui->Raycast(screenPoint) : nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<GameObject*> out;
    if (detail::UiSystem* ui = detail::UiSystem::Get()) ui->RaycastAll(screenPoint, out);
    return out;
}

}  // namespace engine
