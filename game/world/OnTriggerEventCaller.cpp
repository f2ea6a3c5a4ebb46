/*
 * Turns collider contacts into enter and exit events for chosen kinds of object. OnTriggerEnter
 * and OnTriggerExit count colliders per body and pass on only the first one in and the last one
 * out. CheckTriggerEnter and CheckTriggerExit then test the allowance, ask Matching who it is, and
 * raise the plain event before the typed one. Those two are also registered as callable methods,
 * and a direct call skips the collider count.
 */
#include "game/world/OnTriggerEventCaller.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/vehicles/HelicopterControls.h"

namespace game {

std::string OnTriggerEventCaller::goupName;

void OnTriggerEventCaller::OnEnable() {
    if (doConsiderEventsCount && resetEventsOnEnable) enterEventsSent = exitEventsSent = 0;
    // Old counts must go whatever the flags say: a count left over from before would make a body's
    // next entry look like a second collider and raise nothing. The sent counts survive unless
    // both flags are set, so a spent volume stays spent.
    collidersInside_.clear();
}

void OnTriggerEventCaller::OnTriggerEnter(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    // A car's second or later collider coming in is the same car, already inside.
    if (body && ++collidersInside_[body->GetInstanceID()] > 1) return;
    // A collider without a body also gets here, but Matching returns null for it and no event
    // follows.
    CheckTriggerEnter(other);
}

void OnTriggerEventCaller::OnTriggerExit(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (body) {
        auto it = collidersInside_.find(body->GetInstanceID());
        // A car with 3 colliders counts up to 3 on the way in. The first two to leave bring it to
        // 2 and 1 and stop here; the third brings it to 0, removes the entry and goes on to the
        // exit check.
        if (it != collidersInside_.end() && --it->second > 0) return;  // still partly inside
        if (it != collidersInside_.end()) collidersInside_.erase(it);
    }
    CheckTriggerExit(other);
}

bool OnTriggerEventCaller::CheckEnterEventCountCondition() const {
    return !doConsiderEventsCount || enterEventsSent < enterEventsToSend;
}

bool OnTriggerEventCaller::CheckExitEventCountCondition() const {
    return !doConsiderEventsCount || exitEventsSent < exitEventsToSend;
}

GameObject* OnTriggerEventCaller::Matching(Collider* other, ObjectTypeToGetTrigger type,
                                           bool withHelicopter) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return nullptr;
    // The tag and components are read from the object that owns the body, so a collider on a child
    // object counts as its owner.
    GameObject* owner = body->gameObject();
    switch (type) {
        case ObjectTypeToGetTrigger::Player:
            return owner->CompareTag("Player") ? owner : nullptr;
        case ObjectTypeToGetTrigger::Enemy:
            return owner->CompareTag("Enemy") ? owner : nullptr;
        case ObjectTypeToGetTrigger::PlayerVehicle: {
            if (!owner->CompareTag("Vehicle")) return nullptr;
            auto* car = owner->GetComponent<AIVehicleAdvanceController>();
            // The tag alone is not enough, because parked cars and traffic can carry it too; the
            // status must say that the player is driving.
            if (car && car->vehicleStatus == VehicleStatus::Player) return owner;
            auto* copter = withHelicopter ? owner->GetComponent<HelicopterControls>() : nullptr;
            return copter && copter->vehicleStatus == VehicleStatus::Player ? owner : nullptr;
        }
    }
    return nullptr;
}

void OnTriggerEventCaller::CheckTriggerEnter(Collider* other) {
    // The allowance is tested once, before both events, yet each match adds 2 to the count. With
    // an allowance of 1 the first match goes from 0 to 2 and later ones are refused; with 3, a
    // second match still passes at 2 and ends at 4.
    if (triggerType != TriggerType::CallEventEnterAndExit || !CheckEnterEventCountCondition()) return;
    for (ObjectTypeToGetTrigger type : objectTypeToGetTrigger) {
        GameObject* entering = Matching(other, type, true);
        if (!entering) continue;
        onTriggerEnterEvent.Invoke();
        ++enterEventsSent;
        onTriggerEnterEventWithType.Invoke(type, entering);
        ++enterEventsSent;
        return;
    }
}

void OnTriggerEventCaller::CheckTriggerExit(Collider* other) {
    if (triggerType != TriggerType::CallEventEnterAndExit || !CheckExitEventCountCondition()) return;
    for (ObjectTypeToGetTrigger type : objectTypeToGetTrigger) {
        // Passing false means that a helicopter known only by its HelicopterControls raises enter
        // events but no exit events.
        GameObject* leaving = Matching(other, type, false);
        if (!leaving) continue;
        onTriggerExitEvent.Invoke();
        ++exitEventsSent;
        onTriggerExitEventWithType.Invoke(type, leaving);
        ++exitEventsSent;
        return;
    }
}

static Registrar reg([] {
    using C = OnTriggerEventCaller;
    Class<C, Behaviour>("OnTriggerEventCaller")
        .Field("triggerType", &C::triggerType)
        .Field("objectTypeToGetTrigger", &C::objectTypeToGetTrigger)
        .Field("doConsiderEventsCount", &C::doConsiderEventsCount)
        .Field("resetEventsOnEnable", &C::resetEventsOnEnable)
        .Field("enterEventsToSend", &C::enterEventsToSend)
        .Field("exitEventsToSend", &C::exitEventsToSend)
        .Field("enterEventsSent", &C::enterEventsSent)
        .Field("exitEventsSent", &C::exitEventsSent)
        .Field("onTriggerEnterEvent", &C::onTriggerEnterEvent)
        .Field("onTriggerExitEvent", &C::onTriggerExitEvent)
        .Field("onTriggerEnterEventWithType", &C::onTriggerEnterEventWithType)
        .Field("onTriggerExitEventWithType", &C::onTriggerExitEventWithType)
        .Method("CheckTriggerEnter", &C::CheckTriggerEnter)
        .Method("CheckTriggerExit", &C::CheckTriggerExit);
});

}  // namespace game
