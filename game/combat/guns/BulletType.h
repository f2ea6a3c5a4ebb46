#pragma once
// Kinds of ammunition. The save layer keys one stored reserve to each value, under the value's name.
namespace game {

enum class BulletType {
    _5p56mm = 0,
    _7p62mm = 1,
    _9mm = 2,
    _12Gauge = 3,
    _RPG = 4,
    _FlameThrower = 5,
    _MoloTV = 6,
    _Remoter = 7,
};

/// Number of bullet types (the values 0 .. kBulletTypeCount - 1).
inline constexpr int kBulletTypeCount = 8;

}  // namespace game
