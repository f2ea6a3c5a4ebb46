#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// The tint a control's target graphic takes in each state.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;  ///< 1..5, scales the tint
    float fadeDuration = 0.1f;     ///< seconds (unscaled) between tints
};

/// Base of the controls: interactable flag, hover / press / focus state and the colour tint of a
/// target graphic. Pressing a control gives it focus (EventSystem::currentSelectedGameObject).
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;  ///< false: greyed out, ignores pointers (still blocks them)
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  ///< what the tint applies to (default: a graphic on this object)

    /// interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    /// Gives this control focus.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnPointerEnter(PointerEventData* eventData) override;
    void OnPointerExit(PointerEventData* eventData) override;
    /// Focus gained / lost (called by the event system).
    virtual void OnSelect() { hasSelection_ = true; }
    virtual void OnDeselect() { hasSelection_ = false; }

    /// Every enabled control (the UI module walks it for tints and reports).
    static const std::vector<Selectable*>& all();

protected:
    friend class detail::UiSystem;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    /// Fades the target graphic toward the current state's tint (each frame, from the UI module).
    void UpdateTransition();

private:
    SelectionState shownState_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

}  // namespace engine
