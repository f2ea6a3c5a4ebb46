#pragma once
// What a fighting character (the player, a brawler enemy, an AI character) is doing. The numbers
// are fixed; states are never saved.
namespace game {

enum class UNITSTATE : int {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    JUMPING = 3,
    LAND = 4,
    JUMPKICK = 5,
    PUNCH = 6,
    KICK = 7,
    ATTACK = 8,
    DEFEND = 9,
    HIT = 10,
    DEATH = 11,
    THROW = 12,
    PICKUPITEM = 13,
    KNOCKDOWN = 14,
    KNOCKDOWNGROUNDED = 15,
    GROUNDPUNCH = 16,
    GROUNDKICK = 17,
    GROUNDHIT = 18,
    STANDUP = 19,
    USEWEAPON = 20,
    Climbing = 21,
    Ragdoll = 22,
    DoubleJump = 23,
    BumpedIntoCharacter = 24,
    Peeing = 25,
    Emots = 26,
};

/// The member's name ("IDLE"); "" for a value outside the enumeration.
const char* ToString(UNITSTATE value);

}  // namespace game
