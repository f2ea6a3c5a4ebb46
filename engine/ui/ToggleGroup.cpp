/*
 * Keeps a set of toggles behaving as radio buttons, using a list of raw pointers in registration
 * order. Toggles are switched through their own setters, so listeners hear of a change unless the
 * caller asks for silence. The list order decides which toggle wins when the state has to be
 * repaired.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Toggle.h"

namespace engine {

static Registrar registration([] {
    Class<ToggleGroup, UIBehaviour>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
});

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() {
    UIBehaviour::OnEnable();
    EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy: listeners run by SetIsOn could register or unregister toggles, which
    // would invalidate iterators into toggles_.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // A group that disallows all off refuses to let its on toggle go off, so the flag is raised
    // for the loop and restored after it.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    // Runs whatever allowSwitchOff says. If B, C and D are on, registered in that order, B stays
    // on and the others go off with notification.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

}  // namespace engine
