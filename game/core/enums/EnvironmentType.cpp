#include "game/core/enums/EnvironmentType.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(EnvironmentType value) {
    switch (value) {
        case EnvironmentType::City:
            return "City";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<EnvironmentType>("EnvironmentType", {{"City", EnvironmentType::City}});
});

}  // namespace game
