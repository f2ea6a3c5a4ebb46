#include "game/ai/characters/AIDriveVehicle.h"

#include "engine/core/Reflect.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/vehicles/HandleTriggerType.h"

namespace game {

void AIDriveVehicle::Init() {
    isGettingKickOutOfVehicle = false;
    isSittingInCar = true;
    isGetOutOfVehicleCalled = false;
}

void AIDriveVehicle::SittingInCar() { isSittingInCar = true; }

void AIDriveVehicle::GetOutOfVehicleAnimator(Vector3 offset, bool /*outFromRight*/) {
    driverPositionOffset = offset;
}

void AIDriveVehicle::AnimationLayerSetter() {}

static Registrar reg([] {
    using C = AIDriveVehicle;
    Class<C, Behaviour>("AIDriveVehicle")
        .Field("layerIndexOnAnimator", &C::layerIndexOnAnimator)
        .Field("layersToEnable", &C::layersToEnable)
        .Field("delayInGettingOut", &C::delayInGettingOut)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Field("handleTriggerType", &C::handleTriggerType)
        .Method("Init", &C::Init)
        .Method("SittingInCar", &C::SittingInCar);
});

}  // namespace game
