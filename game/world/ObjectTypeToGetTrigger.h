#pragma once
// Who a trigger volume reacts to, and how it calls its events.
namespace game {

enum class ObjectTypeToGetTrigger : int {
    Player = 0,
    Enemy = 1,
    PlayerVehicle = 2,  ///< a vehicle (or the helicopter) the player drives
};

enum class TriggerType : int {
    CallEventEnterAndExit = 0,
};

/// The member's name ("Player"); "" for a value outside the enumeration.
const char* ToString(ObjectTypeToGetTrigger value);
const char* ToString(TriggerType value);

}  // namespace game
