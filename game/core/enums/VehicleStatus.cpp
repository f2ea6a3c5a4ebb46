#include "game/core/enums/VehicleStatus.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(VehicleStatus value) {
    switch (value) {
        case VehicleStatus::EmptyOff:
            return "EmptyOff";
        case VehicleStatus::EmptyOn:
            return "EmptyOn";
        case VehicleStatus::AI:
            return "AI";
        case VehicleStatus::Player:
            return "Player";
        case VehicleStatus::Chasing:
            return "Chasing";
        case VehicleStatus::FollowingPath:
            return "FollowingPath";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<VehicleStatus>("VehicleStatus", {{"EmptyOff", VehicleStatus::EmptyOff},
                                                  {"EmptyOn", VehicleStatus::EmptyOn},
                                                  {"AI", VehicleStatus::AI},
                                                  {"Player", VehicleStatus::Player},
                                                  {"Chasing", VehicleStatus::Chasing},
                                                  {"FollowingPath", VehicleStatus::FollowingPath}});
});

}  // namespace game
