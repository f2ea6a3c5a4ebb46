#pragma once
// Stand-in for the player's locomotion and mode switching on the placeholder character, so the gameplay
// scene can be played and its cameras seen before the player character's code exists.
//
// Does: walks the character's body along the movement direction relative to the camera (runSpeed while
// "Run" comes in, else walkSpeed), turning it to face where it goes; while "Fire" is held the player state
// is TPShootingMode with the TPShootingSimpleCamera, otherwise TPCombatMode with TPSimpleCamera_Running
// while running and TPSimpleCamera while not. Acts only while its character is the current player.
// Leaves out: jumping, fighting, gravity handling beyond the body's own, animation, every other mode.
#include "game/core/Prelude.h"

namespace game {

class PlayerModeStandIn : public Behaviour {
public:
    float walkSpeed = 2.0f;  ///< m/s
    float runSpeed = 5.0f;   ///< m/s

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ListenerId directionListener_ = 0;
    ListenerId buttonListener_ = 0;
    Vector2 direction_;
    bool running_ = false;
    bool firing_ = false;
};

}  // namespace game
