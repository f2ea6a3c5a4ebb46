/*
 * Turns behaviour values into their names and registers the same table for reflected data, so one
 * list serves both directions and a new enumerator needs its row here.
 */
#include "game/ai/characters/AIBehavior.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<AIBehavior> kNames[] = {
    {"Wandering", AIBehavior::Wandering}, {"Fighting", AIBehavior::Fighting},
    {"Shooting", AIBehavior::Shooting},   {"Petrolling", AIBehavior::Petrolling},
    {"Idle", AIBehavior::Idle},           {"Driving", AIBehavior::Driving}};

const char* ToString(AIBehavior value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("AIBehavior", kNames); });

}  // namespace game
