#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
/// The UI's pointer and focus state. The UI module runs events whether or not a scene has an
/// EventSystem object; the component only carries settings (the first enabled one is used).
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;  ///< pixels a pressed pointer moves before a drag begins (default 10)

    /// The enabled EventSystem component, if a scene has one.
    static EventSystem* current();
    /// The object that has focus (the last pressed control; an input field takes typing); may be null.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);
    /// True when the pointer (any pointer for -1; 0 is the mouse) is over a UI raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);
    /// The top-most UI raycast target at a screen point (pixels, bottom-left origin); null if none.
    static GameObject* RaycastTop(Vector2 screenPoint);
    /// Every UI raycast target at a screen point, top-most first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    /// The drag threshold in force (the component's, else 10).
    static int dragThreshold();
};

}  // namespace engine
