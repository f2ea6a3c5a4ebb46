#pragma once
// Transform and hierarchy helpers.
#include <string>
#include <string_view>

#include "game/core/helpers/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TransformExtensions {
public:
    // ---- one coordinate at a time ----
    static void SetGlobalX(Transform* t, float x);  ///< world position x, keeping y and z
    static void SetGlobalY(Transform* t, float y);
    static void SetGlobalZ(Transform* t, float z);
    static void SetLocalX(Transform* t, float x);  ///< local position x, keeping y and z
    static void SetLocalY(Transform* t, float y);
    static void SetLocalZ(Transform* t, float z);
    static void SetAnchoredX(RectTransform* t, float x);  ///< 2D anchored position x
    static void SetAnchoredY(RectTransform* t, float y);
    static void SetAnchoredZ(RectTransform* t, float z);  ///< z of the 3D anchored position (local z)

    // ---- hierarchy ----
    /// True when `parent` is the parent of `tr` or any ancestor above it (`tr` itself does not count).
    static bool CheckParent(const Transform* tr, const Transform* parent);
    /// The T of the highest ancestor of `tr` (not `tr` itself) that has one; null when none has.
    template <class T>
    static T* GetTopmostParentComponent(const Transform* tr);
    /// The first T on `tr` or below it (inactive ones included, depth first) whose object is named `name`.
    template <class T>
    static T* GetChildComponentWithName(const Transform* tr, std::string_view name);
    /// The same, for object names that contain `name` (case-sensitive).
    template <class T>
    static T* GetChildComponentWithNameContains(const Transform* tr, std::string_view name);
    /// The element at `index`, or T{} when the index is outside the list.
    template <class T>
    static T GetSafe(const std::vector<T>& array, int index);

    /// Unset `reference`: takes `parent`'s child found by `name` (a child name or a "a/b" path); still
    /// unset: a new object `name` is made under `parent` (keeping its world position when asked).
    static void FindObjectInChildAndAssign(Ref<Transform>& reference, Transform* parent,
                                           const std::string& name, bool worldPositionStays);
    static void FindObjectInChildAndAssign(Ref<GameObject>& reference, Transform* parent,
                                           const std::string& name, bool worldPositionStays);

    // ---- turning ----
    /// Turns `current` toward `target`'s position (see the direction form).
    static void TurnToTargetDirection(Transform* current, const Transform* target, bool doForcefully,
                                      float time);
    /// Turns `current` to look along `direction` (world up): at once when `doForcefully` (or `time` <= 0),
    /// else at most 360 / `time` degrees per second of game time; only the turn about the vertical stays.
    static void TurnToTargetDirection(Transform* current, Vector3 direction, bool doForcefully, float time);
};

// ---- templates ----------------------------------------------------------------------------------

template <class T>
T* TransformExtensions::GetTopmostParentComponent(const Transform* tr) {
    T* found = nullptr;
    for (const Transform* p = tr ? tr->parent() : nullptr; p; p = p->parent())
        if (T* c = p->gameObject()->template GetComponent<T>()) found = c;
    return found;
}

template <class T>
T* TransformExtensions::GetChildComponentWithName(const Transform* tr, std::string_view name) {
    if (!tr) return nullptr;
    for (T* c : tr->gameObject()->template GetComponentsInChildren<T>(true))
        if (c->gameObject()->name == name) return c;
    return nullptr;
}

template <class T>
T* TransformExtensions::GetChildComponentWithNameContains(const Transform* tr, std::string_view name) {
    if (!tr) return nullptr;
    for (T* c : tr->gameObject()->template GetComponentsInChildren<T>(true))
        if (c->gameObject()->name.find(name) != std::string::npos) return c;
    return nullptr;
}

template <class T>
T TransformExtensions::GetSafe(const std::vector<T>& array, int index) {
    if (index < 0 || index >= static_cast<int>(array.size())) return T{};
    return array[static_cast<size_t>(index)];
}

}  // namespace game
