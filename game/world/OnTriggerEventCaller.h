#pragma once
// A trigger volume (a trigger collider on the same object) that raises events when the player, an enemy
// or the player's vehicle enters or leaves it. The entering collider's body decides: its object's tag
// ("Player", "Enemy", "Vehicle") and, for a vehicle, that the player drives it. The listed types are
// tried in order; the first that matches raises the plain event and the typed one (with the type and
// the entering object). With counting on, each raised event counts against the volume's allowance, so
// with both events bound and the default allowance of 1 the volume fires once. A body made of several
// colliders (a car) enters when its first collider does and leaves when its last one does.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/helpers/Prelude.h"
#include "game/world/ObjectTypeToGetTrigger.h"

namespace engine {
class Collider;
}

namespace game {

class OnTriggerEventCaller : public Behaviour {
public:
    TriggerType triggerType = TriggerType::CallEventEnterAndExit;
    std::vector<ObjectTypeToGetTrigger> objectTypeToGetTrigger;  ///< tried in order
    static std::string goupName;                                 ///< a label for grouping volumes; not read
    bool doConsiderEventsCount = true;                           ///< limit the events to the allowances below
    bool resetEventsOnEnable = false;  ///< with counting on: the sent counts return to 0 when enabled
    int enterEventsToSend = 1, exitEventsToSend = 1;
    int enterEventsSent = 0, exitEventsSent = 0;
    PersistentEvent<> onTriggerEnterEvent, onTriggerExitEvent;
    PersistentEvent<ObjectTypeToGetTrigger, GameObject*> onTriggerEnterEventWithType,
        onTriggerExitEventWithType;

    void CheckTriggerEnter(Collider* other);
    void CheckTriggerExit(Collider* other);
    /// True when counting is off or fewer enter (exit) events than allowed have been sent.
    bool CheckEnterEventCountCondition() const;
    bool CheckExitEventCountCondition() const;

    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    /// The object owning `other`'s body when it is of `type`; null otherwise. The helicopter counts as the
    /// player's vehicle only when `withHelicopter`.
    static GameObject* Matching(Collider* other, ObjectTypeToGetTrigger type, bool withHelicopter);
    /// Colliders inside the volume now, by their body's instance id.
    std::unordered_map<int, int> collidersInside_;
};

}  // namespace game
