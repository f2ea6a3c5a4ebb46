#pragma once
// The inventory's gun slots; the save layer keeps the chosen gun of each under "currentGun" + number.
namespace game {

enum class GunTypeInSelection {
    OneHanded = 0,
    Pistol = 1,
    TwoHanded = 2,
    RPG = 3,
};

}  // namespace game
