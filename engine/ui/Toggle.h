#pragma once
#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;
struct Registrar;

/// An on/off switch (check box, radio button in a ToggleGroup). `graphic` (the check mark) shows when on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;  ///< Fade: the mark fades in 0.1 s
    Ref<Graphic> graphic;                                        ///< shown while on
    PersistentEvent<bool> onValueChanged;                        ///< the new isOn

    Toggle() { uiRoles_ |= kPassHook; }

    bool isOn() const { return isOn_; }
    /// Switches and notifies; in a group that disallows all off, switching the on toggle off is refused.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    /// Moves the toggle into another group (null: none).
    void SetGroup(ToggleGroup* g);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData* eventData) override;

protected:
    void OnLayoutPass() override;

private:
    friend class ToggleGroup;
    static Registrar registration_;
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;  ///< the group this toggle is listed in (reads null once it is gone)
    bool markShown_ = false;
    bool markKnown_ = false;
    void Set(bool on, bool notify);
};

}  // namespace engine
