#pragma once
// Keeps its object (which must be, or becomes, a hierarchy root) alive across scene loads.
#include "game/core/helpers/Prelude.h"

namespace game {

class DontDestroyOnLoadInstance : public Behaviour {
public:
    void Awake() override;
};

}  // namespace game
