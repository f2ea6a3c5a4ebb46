#pragma once
// One riding gadget carried under a character (shown by ExtraRidingGadgetsController). Enabled, it puts
// the rider in the riding pose, turns the walker's root motion off so that the walker moves the rider by
// velocity, and, through the rider's GadgetsIKController, pins hands and feet to its targets.
#include <string>

#include "engine/animation/HumanBodyBones.h"
#include "game/ai/characters/GadgetType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class AICharacterScriptsContainer;

class Gadget : public Behaviour {
public:
    Ref<Renderer> meshBody;                                        ///< the gadget's visible mesh
    Ref<AICharacterScriptsContainer> aICharacterScriptsContainer;  ///< the rider's hub
    Ref<GameObject> referencePrefabForActualVehicle;  ///< the loose gadget left behind (a template)
    GadgetType gadgetType = GadgetType::Skateboard;
    float positionWeightRightHand = 1.0f, positionWeightLeftHand = 1.0f;
    float positionWeightRightFoot = 1.0f, positionWeightLeftFoot = 1.0f;
    Ref<Transform> rightHandPos, leftHandPos, rightFootPos, leftFootPos;  ///< IK targets; optional

    /// Riding pose on, this gadget the rider's IK gadget, the walker's root motion off.
    void Init();
    /// Fills what is missing: the first mesh renderer below, the hub from the parents, and each target
    /// from the child named "RightHand", "LeftHand", "RightFoot" or "LeftFoot" (inactive ones too).
    void FindAllMissingReferences();
    /// The seated IK: each present target in the order left hand, right hand, left foot, right foot.
    void OnAnimatorIK(int layer) override;
    void SetIKWeight(AvatarIKGoal goal, float weight);
    void SetIKTransform(AvatarIKGoal goal, Transform* target);
    /// The rider's animator; null without a hub or an animator.
    Animator* animator() const;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
