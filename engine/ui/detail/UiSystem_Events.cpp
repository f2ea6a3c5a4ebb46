// The pointer state machine: enter/exit, press, release and click, drag with a threshold, scroll,
// focus; one state per finger (the mouse is finger 0 when there is no touch).
#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/detail/UiEvents.h"
#include "engine/ui/detail/UiSystem.h"

namespace engine::detail {

// Finds the state for an id, creating it with its event data on first use. Handlers receive that
// same data object on every event, so values set at press are still there at release.
PointerState& UiSystem::Pointer(int id) {
    PointerState& p = pointers_[id];
    if (!p.data) {
        p.data = std::make_unique<PointerEventData>();
        SetObjectType(p.data.get(), &TypeOf<PointerEventData>());
        p.data->pointerId = id;
    }
    return p;
}

// Maps a path to a stable pointer id. An unknown path yields -1 unless create is set, and ids
// count upward, so a dropped path that returns gets a new one.
int UiSystem::VirtualPointerFor(const std::string& path, bool create) {
    auto it = virtualPointers_.find(path);
    if (it != virtualPointers_.end()) return it->second;
    if (!create) return -1;
    int id = nextVirtual_++;
    virtualPointers_[path] = id;
    // This flag stops FrameInput from lifting and erasing the pointer for having no hardware
    // sample.
    Pointer(id).virtualPointer = true;
    return id;
}

// Forgets both the state and the path without sending any events. References obtained from Pointer
// for this id are invalid afterwards.
void UiSystem::DropVirtualPointer(const std::string& path) {
    auto it = virtualPointers_.find(path);
    if (it == virtualPointers_.end()) return;
    pointers_.erase(it->second);
    virtualPointers_.erase(it);
}

// A negative id asks about every pointer. A pointer counts once it has had a position and its last
// raycast target still exists.
bool UiSystem::IsPointerOver(int pointerId) const {
    for (auto& [id, p] : pointers_) {
        if (pointerId >= 0 && id != pointerId) continue;
        if (p.data && p.started && p.data->pointerCurrentRaycast) return true;
    }
    return false;
}

void UiSystem::SetSelected(GameObject* go) {
    // OnSelect and OnDeselect handlers may call back into here; the guard refuses the nested
    // change so that the outer one finishes in order.
    if (inSelect_) {
        Log::Error(go, "SetSelectedGameObject: called while the selection is already changing; ignored");
        return;
    }
    if (go == selected_.get()) return;
    inSelect_ = true;
    // A disabled Selectable is still told when it holds the selection flag, so it does not stay
    // marked as selected.
    if (GameObject* old = selected_.get())
        for (Selectable* s : old->GetComponents<Selectable>())
            if (s->isActiveAndEnabled() || s->hasSelection_) s->OnDeselect();
    selected_ = go;
    if (go)
        for (Selectable* s : go->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) s->OnSelect();
    inSelect_ = false;
}

// Moves the hover from the old target to the new one. With A over B over C, and D also under A,
// going from C to D exits C and B, then enters D; A stays entered. Handlers may destroy objects,
// so the target is watched through a Ref.
void UiSystem::EnterExit(PointerState& p, GameObject* newEnter) {
    PointerEventData* e = p.data.get();
    Ref<GameObject> target(newEnter);
    // With no old or no new target there is no shared ancestor to keep, so everything hovered is
    // exited. The loop walks a copy because handlers may change the list.
    if (!newEnter || !e->pointerEnter) {
        for (auto& h : std::vector<Ref<GameObject>>(p.hovered))
            Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler* x) { x->OnPointerExit(e); });
        p.hovered.clear();
        if (!newEnter) {
            e->pointerEnter = nullptr;
            return;
        }
    }
    if (e->pointerEnter.get() == newEnter) return;
    // Objects above both the old and the new target stay entered.
    GameObject* common = nullptr;
    // Finds the nearest ancestor common to both targets. Under separate roots it stays null, and
    // both chains are exited and entered in full.
    if (GameObject* old = e->pointerEnter.get()) {
        for (Transform* a = old->transform(); a && !common; a = a->parent())
            for (Transform* b = newEnter->transform(); b; b = b->parent())
                if (a == b) {
                    common = a->gameObject();
                    break;
                }
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
            GameObject* g = t->gameObject();
            // If the exit handler destroys this object, its parent link can no longer be followed
            // and the walk ends.
            Ref<GameObject> keep(g);
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* x) { x->OnPointerExit(e); });
            std::erase_if(p.hovered, [&](const Ref<GameObject>& r) { return r.get() == g || !r; });
            if (!keep) break;
        }
    }
    // An exit handler destroyed the new target, so there is nothing left to enter.
    if (!target) {
        e->pointerEnter = nullptr;
        return;
    }
    e->pointerEnter = newEnter;
    // Enter events run from the target upward and stop below the common ancestor, which is already
    // in the hovered list.
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        GameObject* g = t->gameObject();
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* x) { x->OnPointerEnter(e); });
        p.hovered.emplace_back(g);
        if (!target) break;
    }
}

void UiSystem::Press(PointerState& p, GameObject* hitObject) {
    PointerEventData* e = p.data.get();
    Ref<GameObject> hit(hitObject);
    e->eligibleForClick = true;
    e->delta = {};
    e->dragging = false;
    // Reset on each press; a potential-drag handler can clear it to make DragStep begin without
    // the threshold.
    e->useDragThreshold = true;
    e->used = false;
    e->pressPosition = e->position;
    e->pointerPressRaycast = hit;

    // Pressing anything that cannot take focus drops the current focus.
    if (GetEventHandler<Selectable>(hit.get()) != selected_.get()) SetSelected(nullptr);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit.get(), [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
    // An object that handles clicks but not pointer-down must still be recorded as pressed, or
    // Release could not match it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit.get());
    float now = Time::unscaledTime();
    // Time is measured from press to press on the same object. Presses at 0.0 s and 0.2 s count 1
    // and 2; another at 0.6 s comes 0.4 s later and counts 1 again.
    if (pressed && pressed == p.lastPress.get() && now - e->clickTime < 0.3f)
        ++e->clickCount;
    else
        e->clickCount = 1;
    e->clickTime = now;
    e->pointerPress = pressed;
    e->rawPointerPress = hit;
    // Kept apart from pointerPress, which Release clears, so the next press can still be compared
    // with this one.
    p.lastPress = pressed;
    e->pointerDrag = GetEventHandler<IDragHandler>(hit.get());
    if (GameObject* d = e->pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(e); });
}

// Sends up, then click, then end of drag, and only then clears the press state, so handlers can
// still read it.
void UiSystem::Release(PointerState& p, GameObject* hitObject) {
    PointerEventData* e = p.data.get();
    Ref<GameObject> hit(hitObject);
    if (GameObject* pressed = e->pointerPress.get())
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    // A click is a press and a release on the same control.
    GameObject* upHandler = GetEventHandler<IPointerClickHandler>(hit.get());
    // The pressed object is read again because the up handler may have destroyed it. DragStep
    // clears the eligibility when a drag takes over from another control.
    if (GameObject* pressed = e->pointerPress.get(); pressed && pressed == upHandler && e->eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    // A press that never passed the threshold gets no end event, as it had no begin event.
    if (GameObject* drag = e->pointerDrag.get(); drag && e->dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(e); });
    e->eligibleForClick = false;
    e->pointerPress = nullptr;
    e->rawPointerPress = nullptr;
    e->dragging = false;
    e->pointerDrag = nullptr;
}

void UiSystem::DragStep(PointerState& p) {
    PointerEventData* e = p.data.get();
    GameObject* drag = e->pointerDrag.get();
    if (!drag) return;
    bool moving = e->IsPointerMoving();
    if (moving && !e->dragging) {
        // Distance is taken from the press position, not the last frame, and compared squared.
        // With a threshold of 10, a move of (6, 8) gives 100 against 100 and starts the drag.
        float threshold = static_cast<float>(dragThreshold());
        if (!e->useDragThreshold ||
            (e->position - e->pressPosition).sqrMagnitude() >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
            e->dragging = true;
        }
    }
    // Read again, since the begin handler may have destroyed or replaced the drag target. The
    // first OnDrag follows in the same step.
    drag = e->pointerDrag.get();
    if (e->dragging && moving && drag) {
        // Dragging something else than what took the press cancels the press (a button in a scroll view).
        if (GameObject* pressed = e->pointerPress.get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
            e->eligibleForClick = false;
            e->pointerPress = nullptr;
            e->rawPointerPress = nullptr;
        }
        Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(e); });
    }
}

void UiSystem::ProcessPointer(PointerState& p, Vector2 position, bool pressed, Vector2 scroll) {
    PointerEventData* e = p.data.get();
    // The first sample has no earlier position, so its delta is zero instead of a jump from the
    // default.
    e->delta = p.started ? position - e->position : Vector2();
    e->position = position;
    e->scrollDelta = scroll;
    p.started = true;
    Ref<GameObject> hit(Raycast(position));
    e->pointerCurrentRaycast = hit;
    // Press and release are edges between this sample and the stored state, so holding a button
    // presses only once.
    bool down = pressed && !p.pressed;
    bool up = !pressed && p.pressed;
    if (down) {
        // A finger does not hover before touching, so it enters its target just before the press.
        if (!p.hoversWhenUp) EnterExit(p, hit.get());
        Press(p, hit.get());
        p.pressed = true;
    } else if (up) {
        Release(p, hit.get());
        p.pressed = false;
        // A lifted finger hovers over nothing; the release comes first, so up and click precede
        // the exit events.
        if (!p.hoversWhenUp) EnterExit(p, nullptr);
    }
    // The mouse updates its hover on every sample, a finger only while held after its first
    // contact.
    if (p.hoversWhenUp || (pressed && !down)) EnterExit(p, hit.get());
    if (pressed && !down) DragStep(p);
    if ((scroll.x != 0.0f || scroll.y != 0.0f) && hit)
        ExecuteHierarchy<IScrollHandler>(hit.get(), [&](IScrollHandler* h) { h->OnScroll(e); });
}

void UiSystem::ReadKeyboard() {
    std::string typed = UiTypedText();
    // Text typed while no focused InputField is selected is dropped here.
    if (typed.empty()) return;
    GameObject* go = selected_.get();
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (field && field->isFocused()) field->ProcessTyping(typed);
}

void UiSystem::FrameInput() {
    UiReadPointers(samples_);
    std::vector<int> seen;
    for (const PointerSample& s : samples_) {
        PointerState& p = Pointer(s.id);
        // The mouse keeps hovering with no button down, while a finger hovers only during contact.
        p.hoversWhenUp = s.isMouse;
        seen.push_back(s.id);
        ProcessPointer(p, s.position, s.pressed, s.scroll);
    }
    // Fingers that went away without an Ended phase are lifted where they were last seen.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        PointerState& p = it->second;
        if (p.virtualPointer || std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        // Processing an unpressed sample at the last position sends the usual up, click and
        // end-drag events.
        if (p.pressed) ProcessPointer(p, p.data->position, false);
        if (!p.hoversWhenUp) EnterExit(p, nullptr);
        // Pointer 0 keeps its state when it has no sample; other ids are erased, and erase returns
        // the next valid iterator.
        if (it->first != 0)
            it = pointers_.erase(it);
        else
            ++it;
    }
    // Runs after the pointers, so a selection they changed this frame already decides who gets the
    // text.
    ReadKeyboard();
    // Unscaled time keeps scroll views moving while the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    for (ScrollRect* s : FindObjectsOfType<ScrollRect>())
        if (s->isActiveAndEnabled()) s->Step(dt);
    // The list is copied so that selectables added or removed during an update do not disturb the
    // loop.
    for (Selectable* s : std::vector<Selectable*>(Selectable::all())) s->UpdateTransition();
}

static Registrar registration([] { Class<PointerEventData, Object>("PointerEventData"); });

}  // namespace engine::detail
