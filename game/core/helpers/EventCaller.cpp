/*
 * Forwards a call to an event channel until the allowance in its fields is spent.
 */
#include "game/core/helpers/EventCaller.h"

#include "engine/core/Reflect.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

void EventCaller::RaiseEvent() {
    // With the defaults the first call passes (0 >= 1 is false) and the second returns here (1 >=
    // 1).
    if (noOfEventsRaised >= noOfEventsToRaise && !unlimitedEventsCount) return;
    if (auto* e = eventToCall.get())
        e->Raise();
    else
        LumenDebugExtensions::LogWarning("EventCaller: no event to call", this);
    // A missing channel is logged but still uses up one raise and still runs OnRaiseLumenEvent.
    ++noOfEventsRaised;
    OnRaiseLumenEvent.Invoke();
}

static Registrar reg([] {
    using T = EventCaller;
    Class<T, Behaviour>("EventCaller")
        .Field("eventToCall", &T::eventToCall)
        .Field("unlimitedEventsCount", &T::unlimitedEventsCount)
        .Field("noOfEventsToRaise", &T::noOfEventsToRaise)
        .Field("noOfEventsRaised", &T::noOfEventsRaised)
        .Field("OnRaiseLumenEvent", &T::OnRaiseLumenEvent)
        .Method("RaiseEvent", &T::RaiseEvent);
});

}  // namespace game
