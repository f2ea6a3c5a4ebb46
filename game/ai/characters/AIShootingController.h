#pragma once
// The guns of a gun-carrying AI character: one is picked at random when shooting starts, the guns aim at
// `target`, and the brain's fire command goes to the gun in hand.
#include "game/core/helpers/Prelude.h"

namespace game {

class AICharacterScriptsContainer;
class AIGunController;

class AIShootingController : public Behaviour {
public:
    Ref<Transform> target;                   ///< what the guns aim at
    std::vector<Ref<AIGunController>> guns;  ///< the guns it may carry (children of the guns parent)
    int selectedGun = 0;                     ///< the gun in hand
    bool layerWeightSetted = false;
    std::vector<int> layersToEnable;

    /// Takes a gun: the guns parent shown, one gun drawn at random, shown alone and readied.
    void Init();
    /// Puts the guns away and switches itself off.
    void PreDisable();
    /// One shot from the gun in hand (nothing without one).
    void Fire();
    /// The gun in hand; null without guns.
    AIGunController* currentGun() const;
    GameObject* gunsParentTransform() const;

private:
    AICharacterScriptsContainer* Hub() const;
};

}  // namespace game
