/*
 * Turns pointer interface calls into callbacks set up as data: each override maps its call to one
 * EventTriggerType and hands the event data to Raise, which searches triggers for that type. The
 * component implements every interface in EventHandlers.h, so by the lookup described there it can
 * be found as the handler even for an event it has no entry for, and objects further up are then
 * not reached.
 */
#pragma once
#include <vector>

#include "engine/core/PersistentEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The values are written out because they have gaps: Scroll is 7 and InitializePotentialDrag jumps
// to 12. Give a new event an unused number and leave the others alone; it also needs its name in
// the registration and an override that calls Raise.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

/// Pointer events bound in data: each entry calls its callback (named methods on target objects,
/// plus code listeners) with the event's PointerEventData.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    struct Entry {
        // An entry whose eventID is left unset answers clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        PersistentEvent<PointerEventData*> callback;
    };
    // Entries of one type run from first to last, and a type may appear more than once.
    std::vector<Entry> triggers;

    /// The callback for an event type, made when absent (for adding listeners in code).
    PersistentEvent<PointerEventData*>& Get(EventTriggerType type);

    void OnPointerEnter(PointerEventData* e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData* e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData* e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData* e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData* e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData* e) override {
        Raise(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData* e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData* e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData* e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData* e) override { Raise(EventTriggerType::Scroll, e); }

private:
    void Raise(EventTriggerType type, PointerEventData* e);
};

}  // namespace engine
