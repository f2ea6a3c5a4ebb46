/*
 * Holds one name table for each trigger enum. ToString reads a value's name from it, and the
 * registrar hands the same table to the reflection system, so both use the same spelling.
 */
#include "game/world/ObjectTypeToGetTrigger.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// A value added to an enum needs a row in its table too, since ToString and RegisterEnum are given
// nothing else.
constexpr engine::EnumName<ObjectTypeToGetTrigger> kObjectTypeNames[] = {
    {"Player", ObjectTypeToGetTrigger::Player},
    {"Enemy", ObjectTypeToGetTrigger::Enemy},
    {"PlayerVehicle", ObjectTypeToGetTrigger::PlayerVehicle}};
constexpr engine::EnumName<TriggerType> kTriggerTypeNames[] = {
    {"CallEventEnterAndExit", TriggerType::CallEventEnterAndExit}};

const char* ToString(ObjectTypeToGetTrigger value) { return engine::NameIn(kObjectTypeNames, value); }
const char* ToString(TriggerType value) { return engine::NameIn(kTriggerTypeNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::RegisterEnum("ObjectTypeToGetTrigger", kObjectTypeNames);
    engine::RegisterEnum("TriggerType", kTriggerTypeNames);
});

}  // namespace game
