/*
 * Links a rideable gadget to the character carrying it. Init, run on every enable and also by
 * ExtraRidingGadgetsController, sets the riding flag, makes this the hub's current gadget and
 * turns root motion off. The gadget supplies limb targets and weights, while the animator they act
 * on is the rider's, reached through the hub.
 */
#include "game/ai/characters/Gadget.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/GadgetsIKController.h"
#include "game/core/helpers/LimbIK.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

// Read through the hub on each call, so a changed animator there is picked up; null without a hub.
Animator* Gadget::animator() const {
    return aICharacterScriptsContainer ? aICharacterScriptsContainer->animator.get() : nullptr;
}

void Gadget::Awake() { FindAllMissingReferences(); }

void Gadget::OnEnable() { Init(); }

void Gadget::Init() {
    // Retries the parent search in case the gadget had no hub when Awake ran. If there is still
    // none, Init changes nothing.
    if (!aICharacterScriptsContainer) FindAllMissingReferences();
    AICharacterScriptsContainer* hub = aICharacterScriptsContainer.get();
    if (!hub) return;
    if (Animator* a = animator()) a->SetBool("IsRidingOnGadget", true);
    // The latest gadget to run Init replaces the previous one as current.
    if (hub->gadgetsIKController) hub->gadgetsIKController->currentGadget = this;
    if (hub->aICharacterMovementController) hub->aICharacterMovementController->DisableRootMotion();
}

void Gadget::FindAllMissingReferences() {
    // ExtraRidingGadgetsController checks this renderer's visibility before leaving a loose copy,
    // so a gadget without one is simply hidden.
    if (!meshBody) meshBody = gameObject()->GetComponentInChildren<MeshRenderer>(true);
    if (!aICharacterScriptsContainer)
        aICharacterScriptsContainer = gameObject()->GetComponentInParent<AICharacterScriptsContainer>(true);
    // Fills only the empty targets, so calling this again keeps references set in data or found
    // earlier.
    const auto find = [this](Ref<Transform>& target, const char* childName) {
        if (!target)
            target = TransformExtensions::GetChildComponentWithName<Transform>(transform(), childName);
    };
    find(rightHandPos, "RightHand");
    find(leftHandPos, "LeftHand");
    find(rightFootPos, "RightFoot");
    find(leftFootPos, "LeftFoot");
}

void Gadget::SetIKWeight(AvatarIKGoal goal, float weight) {
    if (Animator* a = animator()) LimbIK::SetWeight(*a, goal, weight);
}

void Gadget::SetIKTransform(AvatarIKGoal goal, Transform* target) {
    Animator* a = animator();
    // A missing target leaves the goal where it was, without touching its weight.
    if (a && target) LimbIK::SetTarget(*a, goal, *target);
}

void Gadget::OnAnimatorIK(int /*layer*/) {
    Animator* a = animator();
    if (!a) return;
    // Targets and weights are read afresh at each callback, so changes to them take effect at the
    // next one.
    LimbIK::Pin(*a, LimbIK::LimbsOf(*this));
}

static Registrar reg([] {
    using C = Gadget;
    // The animator is not registered as a field, since it belongs to the hub.
    Class<C, Behaviour>("Gadget")
        .Field("meshBody", &C::meshBody)
        .Field("aICharacterScriptsContainer", &C::aICharacterScriptsContainer)
        .Field("referencePrefabForActualVehicle", &C::referencePrefabForActualVehicle)
        .Field("gadgetType", &C::gadgetType)
        .Field("positionWeightRightHand", &C::positionWeightRightHand)
        .Field("positionWeightLeftHand", &C::positionWeightLeftHand)
        .Field("positionWeightRightFoot", &C::positionWeightRightFoot)
        .Field("positionWeightLeftFoot", &C::positionWeightLeftFoot)
        .Field("rightHandPos", &C::rightHandPos)
        .Field("leftHandPos", &C::leftHandPos)
        .Field("rightFootPos", &C::rightFootPos)
        .Field("leftFootPos", &C::leftFootPos)
        .Method("Init", &C::Init)
        .Method("FindAllMissingReferences", &C::FindAllMissingReferences);
});

}  // namespace game
