#pragma once
// A hand weapon the brawler side of the player can carry (bat, pipe, knife...): a plain record, not a
// component. A pick-up holds the template record; equipping makes the player's own copy, whose
// playerHandPrefab then points at the model created in the hand. The weapon wears out per swing or per
// swing that hits and breaks when its uses run out.
#include <string>

#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

/// What wears a hand weapon out.
enum class DEGENERATETYPE : int {
    DEGENERATEONUSE = 0,  ///< every swing costs a use
    DEGENERATEONHIT = 1,  ///< only a swing that damages something costs a use
};

class Weapon {
public:
    static constexpr int kMaxTimesToUse = 1000;

    std::string weaponName;            ///< the name "Gun" widens the target search (x 2.5)
    Ref<GameObject> playerHandPrefab;  ///< pick-up: template of the hand model; player's copy: the model
    Ref<GameObject> WeaponEndState;    ///< template spawned where the hand model was when it breaks
    int timesToUse = 1;                ///< remaining uses or hits, 0..1000
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    DamageObject damageObject;  ///< the swing's attack record (trigger, duration, hit box, damage)
    std::string useSound;       ///< sound played on each swing; empty: none
    std::string breakSound;     ///< sound of breaking (also the last remaining hit's sound)

    /// One swing: timesToUse -= 1, kept within 0..1000.
    void useWeapon();
    /// A swing damaged something: DEGENERATEONHIT costs a use; then (either type) with one use left the
    /// record's hit sound becomes breakSound, so the last hit sounds like breaking.
    void onHitSomething();
    /// Spawns WeaponEndState (when set) at the hand model's position (world origin without a model).
    /// Returns the spawned object or null.
    GameObject* BreakWeapon();
};

const char* ToString(DEGENERATETYPE value);

}  // namespace game
