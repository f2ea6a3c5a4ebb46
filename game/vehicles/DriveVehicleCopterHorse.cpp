// DriveVehicle's helicopter and horse routines, and the handles that find those vehicles.
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerTypeCopter.h"
#include "game/vehicles/HandleTriggerTypeHorse.h"

namespace game {

HelicopterControls* HandleTriggerTypeCopter::HelicopterControlsInstance() { return nullptr; }
HorseController* HandleTriggerTypeHorse::HorseControllerInstance() { return nullptr; }

// Until the helicopter and horse routines are built, their handles show the button but cannot board.
void DriveVehicle::ArmCopterHandle(HandleTriggerTypeCopter* handle, bool /*requested*/) {
    handleTriggerTypeOnTriggerCopter = handle;
    VehiclePickerButtonCheckCondition();
}

void DriveVehicle::ArmHorseHandle(HandleTriggerTypeHorse* handle, bool /*requested*/) {
    handleTriggerTypeOnTriggerHorse = handle;
    VehiclePickerButtonCheckCondition();
}

void DriveVehicle::GetInCopter() {
    gettingOnCopter = false;
    playerCopterStatus = PlayerCopterStatus::Idle;
}

void DriveVehicle::GetOnHorse() {
    gettingOnHorse = false;
    playerHorseStatus = PlayerHorseStatus::Idle;
}

}  // namespace game
