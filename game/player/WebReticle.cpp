/*
 * Works out anew each frame whether the aim mark shows and what it says, keeping only the reticle
 * found in Start. LateUpdate narrows down in stages: visibility by player state first, then
 * whether there is a target to throw at, and last the target's tag, which picks colour and
 * wording.
 */
#include "game/player/WebReticle.h"

#include "engine/core/Reflect.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/ui/AimReticle.h"
#include "game/ui/KeyHint.h"

namespace game {

void WebReticle::Start() { reticle_ = GetComponent<AimReticle>(); }

void WebReticle::LateUpdate() {
    AimReticle* reticle = reticle_.get();
    if (!reticle) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    // Without a container or a player record the player counts as on foot, so the mark can still
    // show.
    CurrentPlayerStateEnum mode = CurrentPlayerStateEnum::TPCombatMode;
    if (auto* objects = GameObjectsContainer::Instance())
        if (auto* record = objects->CurrentPlayer()) mode = record->State();
    const bool webMode = mode == CurrentPlayerStateEnum::TPCombatMode ||
                         mode == CurrentPlayerStateEnum::Flying ||
                         mode == CurrentPlayerStateEnum::WallClimbing;
    const bool alive = hub && hub->gameObject()->activeInHierarchy();
    reticle->SetVisible(advance && alive && webMode);
    // The code below uses advance unchecked, relying on visible() being false whenever SetVisible
    // was given false.
    if (!reticle->visible()) return;
    auto* state = GameStateController::Instance();
    Transform* target = advance->currentlyHittedTransform.get();
    // Only a state controller that forbids the web blocks it; a scene without one does not.
    if (!advance->webTargetInSight || !target || (state && !state->canShootWeb)) {
        reticle->SetTarget(false);
        return;
    }
    const std::string key = KeyHint::For("ThrowWeb");
    const GameObject* object = target->gameObject();
    if (object->CompareTag(PlayerPrefsHandler::wallTagString))
        reticle->SetTarget(true, Color(1, 1, 1, 1), key + ": climb");
    else if (object->CompareTag(PlayerPrefsHandler::drageableTagString))
        reticle->SetTarget(true, Color(0, 1, 1, 1), key + ": pull");
    else
        reticle->SetTarget(true, Color(0, 1, 0, 1), key + ": pull");
}

static Registrar reg([] { Class<WebReticle, Behaviour>("WebReticle"); });

}  // namespace game
