/*
 * Gives the two enums their text names and registers them and the component's fields for
 * reflection. The same tables serve ToString and the enum registration, so printed names and
 * registered names cannot drift apart. The component has no behaviour of its own here: it is data
 * for others to read.
 */
#include "game/vehicles/TwoWheelerHandReferences.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {
// Each row carries its own enum value, so a new HandReferencesType needs a row here as well as its
// enumerator. Renaming a string changes both the registered name and what ToString looks up.
constexpr engine::EnumName<HandReferencesType> kTypeNames[] = {
    {"Cycle", HandReferencesType::Cycle},
    {"Bike", HandReferencesType::Bike},
    {"Horse", HandReferencesType::Horse},
    {"Skateboard", HandReferencesType::Skateboard},
    {"SkateboardHover", HandReferencesType::SkateboardHover},
    {"Hoverboard", HandReferencesType::Hoverboard},
    {"Scooter", HandReferencesType::Scooter},
    {"Vehicle", HandReferencesType::Vehicle}};
constexpr engine::EnumName<MotorBikeType> kBikeNames[] = {{"StandardBike", MotorBikeType::StandardBike},
                                                          {"Activa", MotorBikeType::Activa},
                                                          {"RoyalEnfield", MotorBikeType::RoyalEnfield}};
}  // namespace

const char* ToString(HandReferencesType value) { return engine::NameIn(kTypeNames, value); }
const char* ToString(MotorBikeType value) { return engine::NameIn(kBikeNames, value); }

static Registrar reg([] {
    engine::RegisterEnum("HandReferencesType", kTypeNames);
    engine::RegisterEnum("MotorBikeType", kBikeNames);
    using C = TwoWheelerHandReferences;
    // A new component starts with all four weights at 1 and all four targets empty, so code that
    // reads a target has to allow for null.
    Class<C, Behaviour>("TwoWheelerHandReferences")
        .Field("handReferencesType", &C::handReferencesType)
        .Field("motorBikeType", &C::motorBikeType)
        .Field("positionWeightRightHand", &C::positionWeightRightHand)
        .Field("positionWeightLeftHand", &C::positionWeightLeftHand)
        .Field("positionWeightRightFoot", &C::positionWeightRightFoot)
        .Field("positionWeightLeftFoot", &C::positionWeightLeftFoot)
        .Field("rightHandPos", &C::rightHandPos)
        .Field("leftHandPos", &C::leftHandPos)
        .Field("rightFootPos", &C::rightFootPos)
        .Field("leftFootPos", &C::leftFootPos);
});

}  // namespace game
