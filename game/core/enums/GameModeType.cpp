#include "game/core/enums/GameModeType.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(GameModeType value) {
    switch (value) {
        case GameModeType::OpenWorld:
            return "OpenWorld";
        case GameModeType::Stunt:
            return "Stunt";
        case GameModeType::Racing:
            return "Racing";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<GameModeType>("GameModeType", {{"OpenWorld", GameModeType::OpenWorld},
                                                {"Stunt", GameModeType::Stunt},
                                                {"Racing", GameModeType::Racing}});
});

}  // namespace game
