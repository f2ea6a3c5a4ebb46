/*
 * Holds an on/off state, keeps it in step with an optional group and fades a mark graphic to show
 * it. Clicks and the setters meet in Set, which consults the group before notifying listeners; the
 * mark follows later in OnLayoutPass. group_ is the assigned group, while registeredIn_ is the one
 * actually joined, which requires the toggle to be enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Reflect.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Registrar Toggle::registration_([] {
    Enum<Toggle::ToggleTransition>("Toggle.ToggleTransition",
                                   {{"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}});
    Class<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
});

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group_.get());
}

void Toggle::OnDisable() {
    // Leaves the group but keeps group_, so OnEnable can join it again.
    if (ToggleGroup* g = registeredIn_.get()) g->UnregisterToggle(this);
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = registeredIn_.get()) old->UnregisterToggle(this);
    registeredIn_ = nullptr;
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Written before the group is asked, so that AnyTogglesOn can see the new state.
    isOn_ = on;
    ToggleGroup* g = registeredIn_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // In a group that never has all off, the last one on stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData*) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Set(!isOn_, true);
}

void Toggle::OnLayoutPass() {
    Graphic* mark = graphic.get();
    if (!mark) return;
    // The first pass sets the mark's alpha at once; later changes take 0.1 seconds unless the
    // transition is None.
    if (markKnown_ && markShown_ == isOn_) return;
    bool instant = !markKnown_ || toggleTransition == ToggleTransition::None;
    mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    markShown_ = isOn_;
    markKnown_ = true;
}

}  // namespace engine
