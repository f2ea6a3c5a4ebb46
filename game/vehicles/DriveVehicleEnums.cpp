/*
 * Ties the boarding enums to their names, for turning values into text and for reading them from
 * data. Each enum has one table that serves both uses: ToString looks a value up in it, and the
 * registrar hands the same table to the engine. An enumerator added in the header therefore needs
 * a row here as well, or neither use knows its name.
 */
#include "game/vehicles/DriveVehicleEnums.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {

// Rows hold the enumerator itself, not its number, so renumbering in the header needs no edit
// here. The text follows the enumerator's spelling exactly, down to the lower-case start of
// "inCar".
constexpr engine::EnumName<PlayerCarStatus> kCarNames[] = {{"Idle", PlayerCarStatus::Idle},
                                                           {"OpenDoor", PlayerCarStatus::OpenDoor},
                                                           {"KickAndInCar", PlayerCarStatus::KickAndInCar},
                                                           {"inCar", PlayerCarStatus::inCar},
                                                           {"RollDoor", PlayerCarStatus::RollDoor},
                                                           {"Sit", PlayerCarStatus::Sit},
                                                           {"OutCar", PlayerCarStatus::OutCar},
                                                           {"CloseDoor", PlayerCarStatus::CloseDoor}};
// The bike, helicopter and horse tables list the same four names but stay separate because each
// enum is a distinct type.
constexpr engine::EnumName<PlayerBikeStatus> kBikeNames[] = {{"Idle", PlayerBikeStatus::Idle},
                                                             {"GettingOn", PlayerBikeStatus::GettingOn},
                                                             {"Sit", PlayerBikeStatus::Sit},
                                                             {"GettingOff", PlayerBikeStatus::GettingOff}};
constexpr engine::EnumName<PlayerCopterStatus> kCopterNames[] = {
    {"Idle", PlayerCopterStatus::Idle},
    {"GettingOn", PlayerCopterStatus::GettingOn},
    {"Sit", PlayerCopterStatus::Sit},
    {"GettingOff", PlayerCopterStatus::GettingOff}};
constexpr engine::EnumName<PlayerHorseStatus> kHorseNames[] = {{"Idle", PlayerHorseStatus::Idle},
                                                               {"GettingOn", PlayerHorseStatus::GettingOn},
                                                               {"Sit", PlayerHorseStatus::Sit},
                                                               {"GettingOff", PlayerHorseStatus::GettingOff}};
constexpr engine::EnumName<VehicleHandleType> kHandleNames[] = {{"Right", VehicleHandleType::Right},
                                                                {"Left", VehicleHandleType::Left},
                                                                {"Back", VehicleHandleType::Back}};

}  // namespace

// The argument's type picks the table: the number 2 is "KickAndInCar" as a PlayerCarStatus but
// "Sit" as a PlayerBikeStatus.
const char* ToString(PlayerCarStatus value) { return engine::NameIn(kCarNames, value); }
const char* ToString(PlayerBikeStatus value) { return engine::NameIn(kBikeNames, value); }
const char* ToString(PlayerCopterStatus value) { return engine::NameIn(kCopterNames, value); }
const char* ToString(PlayerHorseStatus value) { return engine::NameIn(kHorseNames, value); }
const char* ToString(VehicleHandleType value) { return engine::NameIn(kHandleNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] {
    // The tables have static storage, so they outlive this call.
    engine::RegisterEnum("PlayerCarStatus", kCarNames);
    engine::RegisterEnum("PlayerBikeStatus", kBikeNames);
    engine::RegisterEnum("PlayerCopterStatus", kCopterNames);
    engine::RegisterEnum("PlayerHorseStatus", kHorseNames);
    engine::RegisterEnum("VehicleHandleType", kHandleNames);
});

}  // namespace game
