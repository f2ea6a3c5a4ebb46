#pragma once
// Deletes one saved key each time its object becomes active (developer and reset objects in scenes).
#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerPrefValueReseter : public Behaviour {
public:
    std::string playerPrefsKeyToReset;  ///< the key to delete (editor; empty: nothing is deleted)

    void OnEnable() override;
};

}  // namespace game
