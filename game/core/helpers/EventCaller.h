#pragma once
// Raises an event channel from scene objects and buttons, a limited number of times in its lifetime.
#include "game/core/helpers/GameEvent.h"

namespace game {

class EventCaller : public Behaviour {
public:
    Ref<GameEvent> eventToCall;           ///< the channel raised
    bool unlimitedEventsCount = false;    ///< raise on every call; default false
    int noOfEventsToRaise = 1;            ///< raises allowed when not unlimited; default 1
    int noOfEventsRaised = 0;             ///< raises so far; never reset; default 0
    PersistentEvent<> OnRaiseLumenEvent;  ///< run after each raise

    /// Raises eventToCall unless the allowance is used up, counts it and runs OnRaiseLumenEvent.
    void RaiseEvent();
};

}  // namespace game
