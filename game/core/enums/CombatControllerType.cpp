#include "game/core/enums/CombatControllerType.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(CombatControllerType value) {
    switch (value) {
        case CombatControllerType::SemiAutoFighting:
            return "SemiAutoFighting";
        case CombatControllerType::StrafeFighting:
            return "StrafeFighting";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<CombatControllerType>("CombatControllerType",
                                       {{"SemiAutoFighting", CombatControllerType::SemiAutoFighting},
                                        {"StrafeFighting", CombatControllerType::StrafeFighting}});
});

}  // namespace game
