#pragma once
// Device memory tier, from the graphics memory figure; the values index the per-tier tables.
namespace game {

enum class RamType : int {
    _2GB = 0,   ///< up to 2100 MB
    _3GB = 1,   ///< 2101 .. 3149 MB
    _4GB = 2,   ///< 3150 .. 4149 MB
    _6GB = 3,   ///< 4150 .. 6199 MB
    _8GB = 4,   ///< 6200 .. 8399 MB
    _12GB = 5,  ///< 8400 MB and above
};

}  // namespace game
