#pragma once
// The part of every manager singleton that does not depend on the manager's type: the editor switch that
// keeps the manager alive across scene loads. Register managers with this as their reflected base:
//   engine::Class<GameController, SingletonBase>("GameController")
#include "game/core/helpers/Prelude.h"

namespace game {

class SingletonBase : public Behaviour {
public:
    /// Detach the object to the hierarchy root and keep it across scene loads (editor; default false).
    bool dontDestroyOnLoad = false;

protected:
    /// Whether this component is the registered instance of its manager type.
    virtual bool IsRegisteredInstance() const = 0;
    /// Step 3 of the registration: with dontDestroyOnLoad, move the object to the root and keep it.
    void KeepAcrossScenesWhenAsked();
};

}  // namespace game
