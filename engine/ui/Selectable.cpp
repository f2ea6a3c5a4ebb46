/*
 * Reduces pointer, focus and interactable flags to one visual state per control and fades the
 * target graphic's tint to match it. The event handlers mostly just record flags; UpdateTransition
 * reads them later through currentSelectionState and starts a fade when the state differs from the
 * one last shown. Enabled controls are kept in one shared list, which OnEnable joins and OnDisable
 * leaves.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

static Registrar registration([] {
    Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    Enum<Selectable::Transition>("Selectable.Transition", {{"None", Selectable::Transition::None},
                                                           {"ColorTint", Selectable::Transition::ColorTint}});
    Class<Selectable, UIBehaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("Select", &Selectable::Select);
});

namespace {
// A function-local static is built on first use, so the list is ready whatever order static
// initialisers run in.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> v;
    return v;
}
}  // namespace

const std::vector<Selectable*>& Selectable::all() { return All(); }

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    All().push_back(this);
    // Makes the next UpdateTransition apply its tint with a zero fade instead of blending from
    // what was shown before the control was disabled.
    shownOnce_ = false;
}

void Selectable::OnDisable() {
    std::erase(All(), this);
    // Pointer flags are dropped here because a press or hover left over from before would
    // otherwise show again on re-enabling.
    isPointerInside_ = false;
    isPointerDown_ = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    hasSelection_ = false;
    UIBehaviour::OnDisable();
}

// Walks from this object up to the root and fails on the first enabled CanvasGroup that is not
// interactable. A group with ignoreParentGroups still has its own flag checked, and so do the
// other groups on its object; the walk ends after that object. Disabled groups count for nothing,
// not even to stop the walk.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (Component* c : t->gameObject()->components()) {
            if (c->type() != &TypeOf<CanvasGroup>()) continue;
            auto* g = static_cast<CanvasGroup*>(c);
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// The order of the tests is the priority: a focused control under the pointer reports Selected,
// not Highlighted, and one being pressed reports Pressed over both.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (!isActiveAndEnabled()) return;
    EventSystem::SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData*) {
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable; currentSelectionState tests for Disabled
    // first, so the press stays hidden until the control becomes interactable.
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData*) { isPointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData*) { isPointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData*) { isPointerInside_ = false; }

void Selectable::UpdateTransition() {
    Graphic* g = targetGraphic.get();
    if (transition != Transition::ColorTint || !g) return;
    SelectionState state = currentSelectionState();
    if (shownOnce_ && state == shownState_) return;
    Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    g->CrossFadeColor(tint * colors.colorMultiplier, shownOnce_ ? colors.fadeDuration : 0.0f, true, true);
    shownState_ = state;
    shownOnce_ = true;
}

}  // namespace engine
