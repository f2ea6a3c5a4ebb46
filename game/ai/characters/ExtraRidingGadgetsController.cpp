/*
 * Switches a character's riding gadgets on and off and keeps the rider's state in step.
 * EnableGadget readies and shows the gadgets of one type, which register themselves with the hub
 * through Gadget::Init. DisableAllGadgets reverses this: it may spawn loose copies, hides the
 * gadgets, then clears the hub's current gadget and the riding flag.
 */
#include "game/ai/characters/ExtraRidingGadgetsController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/ai/characters/Gadget.h"
#include "game/ai/characters/GadgetsIKController.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

namespace {
// One count shared by all characters; it grows until ResetRun sets it back to 0.
int leftBehindThisRun = 0;
}

int ExtraRidingGadgetsController::leftBehind() { return leftBehindThisRun; }
void ExtraRidingGadgetsController::ResetRun() { leftBehindThisRun = 0; }

void ExtraRidingGadgetsController::EnableGadget(GadgetType type) {
    for (const Ref<Gadget>& g : gadgets) {
        if (!g) continue;
        if (g->gadgetType == type) {
            if (animator) animator->SetBool("IsRidingOnGadget", true);
            // Init is called directly because OnEnable, which also runs it, does not fire for a
            // gadget that is already active. When several gadgets share the type, the last in the
            // list ends up as the hub's current one.
            g->Init();
            g->gameObject()->SetActive(true);
        } else {
            g->gameObject()->SetActive(false);
        }
    }
}

float ExtraRidingGadgetsController::DistanceFromPlayer() const {
    // The watcher's stored value is used only while it is enabled, as a disabled one may hold an
    // old distance.
    const auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
    if (hub && hub->distanceFromPlayerController && hub->distanceFromPlayerController->enabled())
        return hub->distanceFromPlayerController->distanceFromPlayerValue;
    // No distance watch on this character: measure it now (this runs only when the gadgets are put away).
    const GameObjectsContainer* container = GameObjectsContainer::Instance();
    const Transform* player = container ? container->CurrentPlayer()->PlayerTransform() : nullptr;
    if (!player)
        if (const GameObject* p = GameObject::FindWithTag("Player")) player = p->transform();
    // With no player found the distance counts as huge, so no copy is left behind.
    return player ? Vector3::Distance(player->position(), transform()->position()) : 1e9f;
}

void ExtraRidingGadgetsController::DisableAllGadgets() {
    float distance = -1.0f;  // measured once, when a shown gadget needs it
    for (const Ref<Gadget>& g : gadgets) {
        if (!g) continue;
        GameObject* object = g->gameObject();
        // This has to be tested before the gadget is hidden below, since a hidden one is no longer
        // active in the hierarchy.
        if (object->activeInHierarchy() && g->enabled() && g->meshBody && g->meshBody->isVisible()) {
            // A distance is never negative, so -1 can stand for not yet measured.
            if (distance < 0.0f) distance = DistanceFromPlayer();
            // The limit itself is excluded: at 9.9 m a copy is left, at exactly 10 m none is.
            if (distance < kLeaveBehindDistance && g->referencePrefabForActualVehicle) {
                Object::Instantiate(g->referencePrefabForActualVehicle.get(), g->transform()->position(),
                                    g->transform()->rotation());
                ++leftBehindThisRun;
            }
        }
        object->SetActive(false);
    }
    // Put away, none is ridden any more: the walker's root-motion check reads this, and the IK relay that
    // would also forget it runs only on animators with an IK pass.
    auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
    // The hub's gadget is forgotten only if it is in this controller's list; one that belongs
    // elsewhere stays current.
    if (hub && hub->gadgetsIKController && hub->gadgetsIKController->currentGadget &&
        std::find(gadgets.begin(), gadgets.end(), hub->gadgetsIKController->currentGadget) != gadgets.end())
        hub->gadgetsIKController->currentGadget.reset();
    if (animator)
        animator->SetBool("IsRidingOnGadget", false);
    else
        LumenDebugExtensions::LogError("animator is Null", this);
}

static Registrar reg([] {
    using C = ExtraRidingGadgetsController;
    Class<C, Behaviour>("ExtraRidingGadgetsController")
        .Field("gadgets", &C::gadgets)
        .Field("animator", &C::animator)
        .Method("DisableAllGadgets", &C::DisableAllGadgets);
});

}  // namespace game
