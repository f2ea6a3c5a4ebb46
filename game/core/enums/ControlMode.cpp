#include "game/core/enums/ControlMode.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(ControlMode value) {
    switch (value) {
        case ControlMode::simple:
            return "simple";
        case ControlMode::touch:
            return "touch";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<ControlMode>("ControlMode",
                              {{"simple", ControlMode::simple}, {"touch", ControlMode::touch}});
});

}  // namespace game
