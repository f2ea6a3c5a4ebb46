#pragma once
// The remote bomb: one press places a bomb (it sticks to a surface on `mask` within 2 m ahead of the
// camera, or falls from the hand), the next press sets it off. The weapon keeps the bomb it placed
// across switching and hiding: a bomb out in the world can always be set off when the weapon is back in
// hand, and a placement cut short before the bomb left the hand gives the bomb back.
#include <string>

#include "game/combat/guns/SpecialWeapon.h"

namespace game {

class remoter : public SpecialWeapon {
public:
    Ref<Transform> handbomb;                                    ///< bomb in the hand
    std::string bombprefab = "Weapons/RemoteBomb";              ///< resource name of the placed bomb
    Ref<Transform> bombposition;                                ///< where a placed bomb is created
    Ref<Transform> bombInstance;                                ///< the bomb placed last
    int mask = -1;                                              ///< layers a bomb sticks to
    bool bombready = false;                                     ///< a placed bomb waits for the press
    float placeAnim = 0.8f, fireAnim = 0.5f, readyAnim = 0.8f;  ///< clip lengths, seconds
    Ref<AudioClip> placeSound;
    static constexpr float kStickRange = 2.0f;  ///< metres ahead a bomb can stick

    void onstart();
    void doNormal() override { onstart(); }
    /// Starts the detonation (as a press with a ready bomb does).
    void fire();
    /// Starts a reload when allowed.
    void reload();
    /// A placement is under way.
    bool placing() const { return placing_; }
    /// Bombs taken from the store for placing so far (a placement given back is not counted).
    int placed() const { return placed_; }

    void Start() override { onstart(); }
    void Update() override;
    void OnDisable() override;

private:
    Coroutine placeSteps(float length);
    Coroutine detonateSteps();
    bool placing_ = false;
    bool bombOut_ = false;  ///< the placement under way has created its bomb
    int placed_ = 0;
};

/// A placed bomb: goes off waitTime seconds after explode() with a copy of its explosion.
class remotebomb : public Behaviour {
public:
    float waitdetonate = 0.8f;                           ///< seconds from the press to the blast
    std::string explosion = "Weapons/GrenadeExplosion";  ///< resource name of the explosion

    void explode(float waitTime);
    /// explode() was called.
    bool exploding() const { return exploding_; }

private:
    Coroutine Fuse(float waitTime);
    bool exploding_ = false;
};

}  // namespace game
