#pragma once
// The game's own quality level for its scripts (AI tick intervals); index into the interval assets.
namespace game {

enum class MobileMode : int {
    LowQuality = 0,
    MediumQuality = 1,
    HighQuality = 2,
    UltraQuality = 3,
};

}  // namespace game
