/*
 * Keeps the names of the driver states in one table, read by ToString and registered for data, so
 * text and value match in both uses.
 */
#include "game/core/enums/VehicleStatus.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// These strings are what data may contain; renaming a member in code alone is harmless to it,
// renaming its string is not.
constexpr engine::EnumName<VehicleStatus> kNames[] = {{"EmptyOff", VehicleStatus::EmptyOff},
                                                      {"EmptyOn", VehicleStatus::EmptyOn},
                                                      {"AI", VehicleStatus::AI},
                                                      {"Player", VehicleStatus::Player},
                                                      {"Chasing", VehicleStatus::Chasing},
                                                      {"FollowingPath", VehicleStatus::FollowingPath}};

const char* ToString(VehicleStatus value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("VehicleStatus", kNames); });

}  // namespace game
