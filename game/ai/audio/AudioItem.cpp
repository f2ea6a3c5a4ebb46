/*
 * Registers AudioItem through Struct rather than Class, binding its members to field names during
 * static initialization.
 */
#include "game/ai/audio/AudioItem.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Struct<AudioItem>("AudioItem")
        .Field("name", &AudioItem::name)
        .Field("volume", &AudioItem::volume)
        .Field("MinTimeBetweenCall", &AudioItem::MinTimeBetweenCall)
        .Field("loop", &AudioItem::loop)
        .Field("clip", &AudioItem::clip)
        .Field("lastTimePlayed", &AudioItem::lastTimePlayed);
});

}  // namespace game
