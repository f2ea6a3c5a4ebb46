#include "game/ai/population/DistanceFromPlayerController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/render/Renderer.h"

namespace game {

constexpr EnumName<DistanceFromPlayerObjectType> kObjectTypeNames[] = {
    {"Human", DistanceFromPlayerObjectType::Human},
    {"Vehicle", DistanceFromPlayerObjectType::Vehicle},
    {"JumpPlateform", DistanceFromPlayerObjectType::JumpPlateform}};

const char* ToString(DistanceFromPlayerObjectType value) { return NameIn(kObjectTypeNames, value); }

void DistanceFromPlayerController::DisableAICharacter(bool /*isDueToFarAway*/) {
    gameObject()->SetActive(false);
}

static Registrar reg([] {
    RegisterEnum("DistanceFromPlayerObjectType", kObjectTypeNames);
    using C = DistanceFromPlayerController;
    Class<C, Behaviour>("DistanceFromPlayerController")
        .Field("isAIGeneratedByCreateAI", &C::isAIGeneratedByCreateAI)
        .Field("isPolice", &C::isPolice)
        .Field("distanceFromPlayerValue", &C::distanceFromPlayerValue)
        .Field("myBody", &C::myBody)
        .Field("distanceFromPlayerObjectType", &C::distanceFromPlayerObjectType)
        .Field("waitTime", &C::waitTime)
        .Field("dontDisableWhenOutOfDistance", &C::dontDisableWhenOutOfDistance)
        .Field("doDebug", &C::doDebug)
        .Method("DisableAICharacter", &C::DisableAICharacter);
});

}  // namespace game
