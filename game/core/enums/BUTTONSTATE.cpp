#include "game/core/enums/BUTTONSTATE.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(BUTTONSTATE value) {
    switch (value) {
        case BUTTONSTATE::PRESS:
            return "PRESS";
        case BUTTONSTATE::RELEASE:
            return "RELEASE";
        case BUTTONSTATE::HOLD:
            return "HOLD";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<BUTTONSTATE>(
        "BUTTONSTATE",
        {{"PRESS", BUTTONSTATE::PRESS}, {"RELEASE", BUTTONSTATE::RELEASE}, {"HOLD", BUTTONSTATE::HOLD}});
});

}  // namespace game
