/*
 * Keeps callbacks by event type and runs the matching ones when a pointer event arrives. Get finds
 * or makes the entry for a type, so code can add listeners to it; the handler overrides in the
 * header call Raise, which walks the same list in order. An event type with no entry does nothing.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Reflect.h"

namespace engine {

static Registrar registration([] {
    Enum<EventTriggerType>("EventTriggerType",
                           {{"PointerEnter", EventTriggerType::PointerEnter},
                            {"PointerExit", EventTriggerType::PointerExit},
                            {"PointerDown", EventTriggerType::PointerDown},
                            {"PointerUp", EventTriggerType::PointerUp},
                            {"PointerClick", EventTriggerType::PointerClick},
                            {"Drag", EventTriggerType::Drag},
                            {"Scroll", EventTriggerType::Scroll},
                            {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                            {"BeginDrag", EventTriggerType::BeginDrag},
                            {"EndDrag", EventTriggerType::EndDrag}});
    Struct<EventTrigger::Entry>("EventTrigger.Entry")
        .Field("eventID", &EventTrigger::Entry::eventID)
        .Field("callback", &EventTrigger::Entry::callback);
    Class<EventTrigger, UIBehaviour>("EventTrigger").Field("triggers", &EventTrigger::triggers);
});

// With duplicate entries for a type this gives the first, while Raise invokes them all. The
// reference points into triggers, so use it at once: adding or removing entries later can
// invalidate it.
PersistentEvent<PointerEventData*>& EventTrigger::Get(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData* e) {
    // Entries may be added by a callback: index, and only those present now.
    size_t n = triggers.size();
    // The second bound ends the loop early when a callback shortens the list.
    for (size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace engine
