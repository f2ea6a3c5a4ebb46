#pragma once
// Shows the HUD's pick-up button while its object is active. Several may be active at once (two pick-ups
// in reach): the button stays shown until the last of them goes inactive.
#include "game/core/helpers/Prelude.h"

namespace game {

class EnablePickButtonOnEnable : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// How many are active now.
    static int Wanting() { return wanting_; }

private:
    static inline int wanting_ = 0;
    bool counted_ = false;
};

}  // namespace game
