#pragma once
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;
/// Radio buttons: at most one of its toggles is on (exactly one unless allowSwitchOff).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;  ///< true: the on toggle may be switched off, leaving none on

    /// Turns every other toggle of the group off (notifying them when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// With allowSwitchOff false and toggles present: makes exactly one on.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Start() override;
    void OnEnable() override;

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
};

}  // namespace engine
