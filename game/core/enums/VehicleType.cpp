#include "game/core/enums/VehicleType.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(VehicleType value) {
    switch (value) {
        case VehicleType::FourWheeler:
            return "FourWheeler";
        case VehicleType::TwoWheeler:
            return "TwoWheeler";
        case VehicleType::Helicopter:
            return "Helicopter";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<VehicleType>("VehicleType", {{"FourWheeler", VehicleType::FourWheeler},
                                              {"TwoWheeler", VehicleType::TwoWheeler},
                                              {"Helicopter", VehicleType::Helicopter}});
});

}  // namespace game
