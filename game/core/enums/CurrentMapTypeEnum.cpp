#include "game/core/enums/CurrentMapTypeEnum.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(CurrentMapTypeEnum value) {
    switch (value) {
        case CurrentMapTypeEnum::MiniMap:
            return "MiniMap";
        case CurrentMapTypeEnum::BigMap:
            return "BigMap";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<CurrentMapTypeEnum>("CurrentMapTypeEnum", {{"MiniMap", CurrentMapTypeEnum::MiniMap},
                                                            {"BigMap", CurrentMapTypeEnum::BigMap}});
});

}  // namespace game
