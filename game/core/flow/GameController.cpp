/*
 * Drives the level flow of a scene: Start applies the saved settings and loads either a level
 * listed by name or the open world, and a completed level or a disconnected call later swaps in
 * the next one. All of these loads pass through StartLevelLoad, whose coroutine handles feed
 * pendingLoads, the value the scene-start cover waits on. The rest serves the player: mode
 * requests are forwarded to PlayerAdvanceController, ThrowWeb acts on the last hit target, and a
 * weapon pick-up is split in two, with WeaponPickUpCallBack finishing what PickWeapon stored.
 * Other controllers are looked up at each use, since a scene may lack them.
 */
#include "game/core/flow/GameController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Text.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/enemies/EnemyManagerController.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/PickupZone.h"
#include "game/combat/pickups/ShootingWeaponPickup.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/device/HardCoreSystemSettingsController.h"
#include "game/core/flow/CallReceiverController.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/LevelController.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/WallClimbingController.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/UIController.h"

namespace game {

// Makes the given character the current player. Both refusals come before the first change, so a
// null character or a scene without the container leaves the present player as it was.
void GameController::SetPlayerCharacterAtRunTime(Transform* tempPlayer) {
    if (!tempPlayer) {
        LumenDebugExtensions::LogWarning("SetPlayerCharacterAtRunTime: no character given", this);
        return;
    }
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) {
        LumenDebugExtensions::LogWarning("SetPlayerCharacterAtRunTime: no GameObjectsContainer in the scene",
                                         this);
        return;
    }
    // The config supplies the player state and the look-at point. A character without one gets the
    // state None and serves as its own look-at point.
    CM_CameraConfig* config = tempPlayer->gameObject()->GetComponent<CM_CameraConfig>();
    if (config)
        objects->CurrentPlayer()->ChangeCurrentPlayer(tempPlayer, config->targetedPlayerState,
                                                      config->lookAt.get());
    else
        objects->CurrentPlayer()->ChangeCurrentPlayer(tempPlayer, CurrentPlayerStateEnum::None, tempPlayer);
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    // The new character starts on foot, with its animator layers set again.
    DisableShootingMode();
    // The hub is looked up here, after the player change, and the flag is cleared last, once
    // shooting mode has been switched off.
    if (auto* hub = PlayerCharacterScriptsContainer::Instance(); hub && hub->playerAdvanceController)
        hub->playerAdvanceController->layerWeightSetted = false;
}

// ---- level start and level loading ----

void GameController::Start() {
    if (!IsRegisteredInstance()) return;  // a second controller, being removed
    EnablePostProcessing();
    if (auto* performance = DeltaTimerPerformanceHandler::Instance())
        performance->SetQualitySetting(PlayerPrefsHandler::CurrentScriptQualitySettings());
    // Must run before the level index is read below: the choice between a listed level and the
    // open world has to see the clamped value.
    ApplyLevelSafetyCheck();
    // Population caps by the device's memory; a level that wants the streets empty switches them off.
    if (AIContoller::Instance()) InitializePublicValueWRTRam(true);

    auto* state = GameStateController::Instance();
    auto* objects = GameObjectsContainer::Instance();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // The index splits the game in two: below this number a level is loaded by name, from it on
    // the open world is. Without a state controller the split is 1, so level 0 is a listed level
    // and level 1 is already the open world.
    const int autoStartLevels = state ? state->cutSceneLevelsToAutoStart : 1;
    if (!objects) {
        Log::Warning(this, "no GameObjectsContainer in the scene: no level is loaded");
    } else if (level < autoStartLevels) {
        // An index with no name loads nothing. With a split of 3 and two names, level 2 takes this
        // branch, fails the range test and starts no load.
        const auto& names = objects->levelsPrefabsNameStrings;
        if (level >= 0 && level < static_cast<int>(names.size()))
            LoadLevelFromResourcesAndInstantiate(names[level]);
    } else {
        LoadOpenWorldAndArmCall(30.0f, 90.0f);
        // An earlier wait is stopped first, so at most one rate-us check started by this
        // controller is outstanding.
        if (rateUsRoutine_) StopCoroutine(rateUsRoutine_);
        rateUsRoutine_ = StartCoroutine(CheckForRateUsAfter(kRateUsDelay));
    }
    // The level comes in behind the loading cover; the screen clears once everything is in.
    if (pendingLoads() > 0)
        if (auto* fades = FadeInOutController::Instance()) {
            // The fade controller calls the predicate over many frames, so it holds a Ref instead
            // of a bare this. If this controller is gone the predicate answers true, and the cover
            // can still come down.
            Ref<GameController> self = this;
            fades->CoverWhileLoading([self] { return !self || self->pendingLoads() == 0; });
        }
    // A maximum of 0 switches the jump platforms off for the scene, and so does a missing state
    // controller.
    if (state && state->maxJumpPlateforms != 0) InitializedJumpPlateformsList();
}

void GameController::LoadLevelFromResourcesAndInstantiate(std::string resourceName) {
    if (resourceName.empty()) return;  // a scene without levels (the shooting range)
    // The place and rotation are fillers: with atGivenPlace false, LoadAndInstantiate uses the
    // Instantiate form that takes neither.
    StartLevelLoad(std::move(resourceName), false, {}, Quaternion::identity());
}

void GameController::LoadVehiclesFromResourcesAndInstantiate(std::string resourceName, Vector3 position,
                                                             Quaternion rotation) {
    StartLevelLoad(std::move(resourceName), true, position, rotation);
}

// Counts the handles that still run, not the list entries, because finished ones stay in the list
// until the next load prunes them. Two finished handles and one running give 1.
int GameController::pendingLoads() const {
    int n = 0;
    for (const CoroutineHandle& h : loads_) n += h.running() ? 1 : 0;
    return n;
}

// Common entry of the level and vehicle loads. The optional onMade callback receives the new
// object once it is in the scene.
void GameController::StartLevelLoad(std::string resourceName, bool atGivenPlace, Vector3 position,
                                    Quaternion rotation, std::function<void(GameObject*)> onMade) {
    // Finished handles are dropped at each new load, which keeps the list from growing over a long
    // run of level changes.
    std::erase_if(loads_, [](const CoroutineHandle& h) { return !h.running(); });
    CoroutineHandle h = StartCoroutine(
        LoadAndInstantiate(std::move(resourceName), atGivenPlace, position, rotation, std::move(onMade)));
    // A load that ended within StartCoroutine has nothing left to wait for and is not recorded.
    if (h.running()) loads_.push_back(h);
}

Coroutine GameController::LoadAndInstantiate(std::string resourceName, bool atGivenPlace, Vector3 position,
                                             Quaternion rotation, std::function<void(GameObject*)> onMade) {
    // The request is held in the coroutine's own frame, so it stays alive across the wait and its
    // asset can be read afterwards.
    std::shared_ptr<Resources::Request> request = Resources::LoadAsync<GameObject>(resourceName);
    co_await std::static_pointer_cast<AsyncOperation>(request);
    auto* original = static_cast<GameObject*>(request->asset);
    if (!original) co_return;  // the loader has said why
    GameObject* made =
        atGivenPlace ? Object::Instantiate(original, position, rotation) : Object::Instantiate(original);
    if (!made) co_return;
    instancedLevels_.push_back(made);
    // Reached after a successful instantiation, so a failed load never runs the callback; for the
    // open world that means no call is armed.
    if (onMade) onMade(made);
    Log::Info(this, "\"{}\" is in the scene as {}", resourceName, made->name);
}

// Leaves active just the volume whose list position equals the saved choice. With three volumes
// and a choice of 1 the result is off, on, off; a choice outside the list switches all of them
// off.
void GameController::EnablePostProcessing() {
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) return;
    const int chosen = PlayerPrefsHandler::CurrentPostProcessingSettings();
    for (size_t i = 0; i < objects->postProcessingList.size(); ++i)
        if (PostProcessVolume* volume = objects->postProcessingList[i].get())
            volume->gameObject()->SetActive(static_cast<int>(i) == chosen);
}

// Goes by the saved choice, as EnablePostProcessing does; the device's memory plays no part.
void GameController::InitializePostProcessingVolume_WRTRam() { EnablePostProcessing(); }

// Treats the unlocked value as a count, so the highest index allowed is one less. With 3 unlocked,
// a saved level of 5 becomes 2, while a saved 2 stays as it is.
void GameController::ApplyLevelSafetyCheck() {
    const int unlocked = PlayerPrefsHandler::LevelUnlocked();
    if (PlayerPrefsHandler::CurrentLevel() >= unlocked) PlayerPrefsHandler::SetCurrentLevel(unlocked - 1);
}

void GameController::CheckForRateUs() {
    // The first level, index 0, never brings up the prompt.
    if (PlayerPrefsHandler::CurrentLevel() <= 0) return;
    // The rate-us panel saves this flag once the player has rated.
    if (PlayerPrefsHandlerExtensions::GetBool("IsUserRated")) return;
    auto* ui = UIObjectsContainer::Instance();
    if (ui && ui->rateUsDropPanel)
        ui->rateUsDropPanel->SetActive(true);
    else
        LumenDebugExtensions::LogWarning("CheckForRateUs: no rate-us panel to show", this);
}

// The level and the rated flag are tested after the wait, so a player who rates in the meantime is
// not asked again.
Coroutine GameController::CheckForRateUsAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    CheckForRateUs();
}

// ---- mission flow ----

void GameController::CurrentLevelCompleted() {
    // With backgrounds on, the 10 is the delay in real seconds before the tap control appears, not
    // a time spent in black.
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 10.0f, true);
    // A second completion restarts the swap instead of running two side by side, which could load
    // two levels.
    if (levelCompleteCoroutineReference) StopCoroutine(levelCompleteCoroutineReference);
    levelCompleteCoroutineReference = StartCoroutine(LevelCompleteRoutine());
}

// Swaps the finished level for the next one: wait for the loading picture, clear out the old
// level, then load by the saved index as Start does.
Coroutine GameController::LevelCompleteRoutine() {
    // The level changes behind the loading background.
    for (;;) {
        // The controllers are fetched anew on each pass because they may go away during the wait.
        // If either is missing no loading picture can be awaited, so the loop ends and the swap
        // goes on without it.
        auto* state = GameStateController::Instance();
        if (!state || !FadeInOutController::Instance() || state->IsLoadingImageEnabled()) break;
        co_await WaitForFixedUpdate();
    }
    // The registered level is destroyed first; after the frame has ended, the sweep below removes
    // any other LevelController still found in the scene.
    DestroyIntancedLevel();
    co_await WaitForEndOfFrame();
    DestroyAllLevelsInTheScene();
    auto* state = GameStateController::Instance();
    auto* objects = GameObjectsContainer::Instance();
    // Read after the waits, so the index saved by then decides what loads, even if it changed
    // since the level was completed.
    const int level = PlayerPrefsHandler::CurrentLevel();
    const int autoStartLevels = state ? state->cutSceneLevelsToAutoStart : 1;
    // Cleared ahead of the exits below, so no path leaves the handle of an ended routine behind.
    levelCompleteCoroutineReference = {};
    if (!objects) co_return;
    if (level < autoStartLevels) {
        const auto& names = objects->levelsPrefabsNameStrings;
        if (level >= 0 && level < static_cast<int>(names.size()))
            LoadLevelFromResourcesAndInstantiate(names[level]);
        // Leaving here keeps the incoming call and the rate-us check to the open world.
        co_return;
    }
    // The call's range is 60 to 120 here, against 30 to 90 at scene start.
    LoadOpenWorldAndArmCall(60.0f, 120.0f);
    if (rateUsRoutine_) StopCoroutine(rateUsRoutine_);
    rateUsRoutine_ = StartCoroutine(CheckForRateUsAfter(kRateUsDelay));
}

void GameController::DisconnectCall() {
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 10.0f, true);
    if (auto* hub = PlayerCharacterScriptsContainer::Instance(); hub && hub->playerAdvanceController)
        hub->playerAdvanceController->CallRejected();  // the phone is put away
    // Disconnecting again restarts the reload, so two copies of the same level are not requested.
    if (PostDisconnectCallCoroutine) StopCoroutine(PostDisconnectCallCoroutine);
    PostDisconnectCallCoroutine = StartCoroutine(AfterDisconnectCall());
}

// Reloads the listed level at the saved index, whichever side of the open-world split that index
// lies on.
Coroutine GameController::AfterDisconnectCall() {
    auto* objects = GameObjectsContainer::Instance();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // Tested before anything is destroyed: an index without a name leaves the running level in
    // place.
    if (!objects || level < 0 || level >= static_cast<int>(objects->levelsPrefabsNameStrings.size()))
        co_return;
    DestroyIntancedLevel();
    co_await WaitForEndOfFrame();
    DestroyAllLevelsInTheScene();
    co_await WaitForSeconds(1.0f);
    PostDisconnectCallCoroutine = {};
    // The container is fetched again because the pointer taken at the top may not have survived
    // the waits. The index is the one tested there.
    if (auto* still = GameObjectsContainer::Instance())
        LoadLevelFromResourcesAndInstantiate(still->levelsPrefabsNameStrings[level]);
}

void GameController::DestroyIntancedLevel() {
    if (LevelController* level = LevelController::Instance()) Object::Destroy(level->gameObject());
}

void GameController::DestroyAllLevelsInTheScene() {
    for (LevelController* level : FindObjectsOfType<LevelController>()) Object::Destroy(level->gameObject());
}

// Loads the open world and hands the call's time range on to the load's callback. An empty prefab
// name means there is no open world, and then neither the load nor the call is started.
void GameController::LoadOpenWorldAndArmCall(float minTime, float maxTime) {
    auto* objects = GameObjectsContainer::Instance();
    if (!objects || objects->genericLevelsPrefabString.empty()) return;
    // Armed once the open world is in: while no open-world level runs the countdown drops any call.
    Ref<GameController> self = this;
    StartLevelLoad(objects->genericLevelsPrefabString, false, {}, Quaternion::identity(),
                   [self, minTime, maxTime](GameObject*) {
                       // The controller can be destroyed while the asset loads, so the Ref is
                       // tested before use.
                       if (self) self->ArmIncomingCall(minTime, maxTime);
                   });
}

void GameController::ArmIncomingCall(float minTime, float maxTime) {
    if (auto* calls = CallReceiverController::Instance()) calls->StartCounterToReceiveCall(minTime, maxTime);
}

// Needs both objects: the hub gives the centre of the alert, which is the player and not this
// controller, and the enemy manager gives the layer mask.
void GameController::AlertNearbyEnemies() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    const auto* area = EnemyManagerController::Instance();
    if (!hub || !area) return;
    AIAdvanceController::AlertAround(hub->transform()->position(), distanceToAlertOthersSenses,
                                     area->layerMaskToAlertNearbyEnemies, hub->gameObject(), false,
                                     collidersToAlert_, hub->gameObject());
}

int GameController::PedestrianNodeMask() {
    // The layer is looked up on the first call and the mask kept for later ones. Layer 9 would
    // give 1 << 9, which is 512. An unknown layer comes back negative; it gives mask 0, which
    // matches no layer, because shifting by a negative number is undefined.
    static const int mask = [] {
        const int layer = LayerMask::NameToLayer("PedestrianNode");
        return layer >= 0 ? 1 << layer : 0;
    }();
    return mask;
}

void GameController::InitializedJumpPlateformsList() {
    // The parent is made once and reused, so calling this again does not add a second one.
    if (!jumpPlateformsParent) {
        auto* parent = new GameObject("Jump Plateforms Parent");
        parent->transform()->SetPosition(Vector3::zero());
        jumpPlateformsParent = parent;
    }
    auto* state = GameStateController::Instance();
    auto* objects = GameObjectsContainer::Instance();
    // The pool holds 5 more than the maximum: 12 gives 17 copies. The clamp below turns a negative
    // count into an empty list.
    const int count = (state ? state->maxJumpPlateforms : 12) + 5;
    GameObject* original = objects ? objects->jumpPlateform.get() : nullptr;
    // The slots start out null and stay so when there is no template; the placement loop skips
    // null slots.
    jumpPlateformsList.assign(count > 0 ? count : 0, Ref<GameObject>());
    if (!original) {
        LumenDebugExtensions::LogWarning("InitializedJumpPlateformsList: no jump-platform template", this);
    } else {
        for (Ref<GameObject>& slot : jumpPlateformsList) {
            GameObject* copy = Object::Instantiate(original, jumpPlateformsParent->transform());
            // Inactive is the mark of a free platform, which is what RecheckJumpPlateformsToPlace
            // looks for.
            copy->SetActive(false);
            slot = copy;
        }
    }
    RecheckJumpPlateformsToPlace();
}

// Puts free platforms on pedestrian nodes around the player. Active platforms are left where they
// stand, so repeated calls add platforms until the pool runs out.
void GameController::RecheckJumpPlateformsToPlace() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    // Fills a reusable buffer and returns how many entries were written, so entries past that
    // number are left over from earlier searches and must not be read. Trigger colliders are
    // included.
    const int found = Physics::OverlapSphereNonAlloc(hub->transform()->position(), areaRadiusForJumpPlateform,
                                                     aiPedestrianNodes_, PedestrianNodeMask(),
                                                     QueryTriggerInteraction::Collide);
    const Vector3 own = transform()->position();
    // A spot counts as taken while an active platform stands on it (within this distance of the node).
    constexpr float kSameSpot = 0.5f;
    for (int i = 0; i < found; ++i) {
        Collider* node = aiPedestrianNodes_[i];
        if (!node || !node->GetComponent<PedestrianNode>()) continue;
        const Vector3 spot = node->transform()->position();
        // The search is centred on the player, while this minimum distance is measured from the
        // controller's own object.
        if (Vector3::Distance(spot, own) <= kJumpPlateformMinDistance) continue;
        GameObject* free = nullptr;
        bool taken = false;
        // The walk goes on after a free platform is found, because a later entry may already stand
        // on this spot. With an inactive first entry and an active second one 0.3 away from the
        // node, the spot counts as taken.
        for (const Ref<GameObject>& entry : jumpPlateformsList) {
            GameObject* platform = entry.get();
            if (!platform) continue;
            if (platform->activeInHierarchy()) {
                if (Vector3::Distance(platform->transform()->position(), spot) <= kSameSpot) taken = true;
            } else if (!free) {
                free = platform;
            }
        }
        if (taken) continue;
        if (!free) break;  // every platform stands somewhere
        free->transform()->SetPosition(spot);
        free->SetActive(true);
    }
}

// With true it sets the population caps by memory size; with false it sets them to zero and
// switches off the vehicles already in the scene.
void GameController::InitializePublicValueWRTRam(bool doInstantiatePublic) {
    auto* ai = AIContoller::Instance();
    if (!ai) {
        LumenDebugExtensions::LogWarning("InitializePublicValueWRTRam: no AIContoller in the scene", this);
        return;
    }
    if (doInstantiatePublic) {
        // The three smallest sizes share one pair of caps. A memory type with no case here leaves
        // the caps as they were.
        switch (HardCoreSystemSettingsController::GetCurrentRamType()) {
            case RamType::_2GB:
            case RamType::_3GB:
            case RamType::_4GB:
                ai->SetMaxHumanAndPublicValues(3, 5);
                break;
            case RamType::_6GB:
                ai->SetMaxHumanAndPublicValues(8, 12);
                break;
            case RamType::_8GB:
                ai->SetMaxHumanAndPublicValues(9, 14);
                break;
            case RamType::_12GB:
                ai->SetMaxHumanAndPublicValues(10, 15);
                break;
        }
        return;
    }
    ai->SetMaxHumanAndPublicValues(0, 0);
    // Copied first: switching a vehicle off may change the list.
    const std::vector<Ref<GameObject>> vehicles = ai->vehicleInstancedList;
    for (const Ref<GameObject>& entry : vehicles) {
        GameObject* vehicle = entry.get();
        if (!vehicle) continue;
        auto* watcher = vehicle->GetComponent<DistanceFromPlayerController>();
        auto* driving = vehicle->GetComponent<AIVehicleAdvanceController>();
        if (!watcher || !driving) continue;  // an incomplete entry does not end the walk
        // The vehicle the player is using is spared; switching it off would take it away from
        // under the player.
        if (driving->vehicleStatus != VehicleStatus::Player) watcher->DisableAICharacter(false);
    }
}

// ---- player-mode requests ----

namespace {
/// The player's PlayerAdvanceController, or null after logging the ungated error line of the request.
PlayerAdvanceController* AdvanceControllerFor(const GameController* self, bool needsHubLine) {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    // One message is logged per failure. Without a hub, a caller that asks for the hub line gets
    // that line and stops here; other callers fall through to the message about the missing
    // PlayerAdvanceController.
    if (!Check(hub != nullptr || !needsHubLine, self, "Player Transform is Null")) return nullptr;
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    if (!advance) Log::Error(self, "PlayerAdvanceController Transform is Null");
    return advance;
}
}  // namespace

void GameController::EnableShootingMode() {
    if (auto* advance = AdvanceControllerFor(this, true)) advance->EnableShootingMode();
}

void GameController::DisableShootingMode() {
    if (auto* advance = AdvanceControllerFor(this, true)) advance->DisableShootingMode();
}

void GameController::EnableFlyingMode() {
    if (auto* advance = AdvanceControllerFor(this, false)) advance->EnableFlyingMode();
}

void GameController::DisableFlyingMode() {
    if (auto* advance = AdvanceControllerFor(this, false)) advance->DisableFlyingMode();
}

void GameController::EnableSwimmingMode() {
    // Set ahead of the request so that the flag already holds while the mode changes. It is set
    // even when no PlayerAdvanceController is found.
    if (auto* state = GameStateController::Instance()) state->isGoingIntoWater = true;
    if (auto* advance = AdvanceControllerFor(this, false)) advance->EnableSwimmingMode();
}

void GameController::DisableSwimmingMode() {
    // Mirrors EnableSwimmingMode: the flag is cleared first, whether or not the request can be
    // passed on.
    if (auto* state = GameStateController::Instance()) state->isGoingIntoWater = false;
    if (auto* advance = AdvanceControllerFor(this, false)) advance->DisableSwimmingMode();
}

// ---- the web button ----

void GameController::ThrowWeb() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    // A target can come only through the hub and its PlayerAdvanceController, so once the null
    // test below has passed, both are known to exist and are used without further tests.
    Transform* target = advance ? advance->currentlyHittedTransform.get() : nullptr;
    if (!target) return;
    auto* state = GameStateController::Instance();
    auto* cameras = CM_CameraController::Instance();
    Transform* aim = cameras ? cameras->cameraShootingPoint.get() : nullptr;
    // Without a camera shooting point the turn is skipped and the throw still goes ahead.
    auto turnToAim = [&] {
        if (aim) advance->TurnToTargetDirection(aim, true, 10.0f);
    };
    auto playThrow = [&] {
        if (hub->unitAnimator) hub->unitAnimator->SetAnimatorTrigger("ThrowWeb");
    };
    if (target->CompareTag(PlayerPrefsHandler::wallTagString)) {
        if (state) state->lastClimbingStopTime = Time::time();
        WallClimbingController* climbing = hub->wallClimbingController.get();
        if (!Check(LogLevel::Warning, climbing != nullptr, this,
                   "ThrowWeb: the player has no WallClimbingController"))
            return;
        // The hit is copied before its normal is tested, since CheckNormals reads the copy. A
        // refused wall therefore still replaces the climbing component's last hit.
        climbing->hittedNormal = advance->hittedNormal;
        climbing->hittedPosition = advance->hittedPosition;
        if (!WallClimbingController::CheckNormals(climbing->hittedNormal)) return;
        if (hub->unitState && hub->unitState->currentState == UNITSTATE::Climbing) {
            // From the wall the rope goes out at once, and the pull starts over toward the new anchor.
            climbing->ResetClimbingControlInBetween();
            if (hub->grapplingComponent) hub->grapplingComponent->ThrowWeb();
            turnToAim();
        } else {
            // Off the wall this method just turns the player and sets the animator trigger; it
            // does not call the grappling component itself.
            turnToAim();
            playThrow();
        }
    } else if (target->CompareTag(PlayerPrefsHandler::vehicleTagString) ||
               target->CompareTag(PlayerPrefsHandler::enemyTagString) ||
               target->CompareTag(PlayerPrefsHandler::drageableTagString)) {
        if (state) state->lastClimbingStopTime = Time::time();
        // For vehicles, enemies and drageable objects the hit goes into separate fields of the
        // PlayerAdvanceController, and the normal is not tested as it is for a wall. A target with
        // none of these tags is ignored.
        advance->dragableHittedNormal = advance->hittedNormal;
        advance->dragableHittedPosition = advance->hittedPosition;
        turnToAim();
        playThrow();
    }
}

// ---- weapon pick-up ----

void GameController::PickWeapon(int weaponToPickIndex) {
    // The pick-up depends on an ad, so without a connection the request ends here and weaponToPick
    // keeps its earlier value.
    if (!ShowAdsController::IsInternetAvailable()) {
        auto* ui = UIObjectsContainer::Instance();
        if (ui && ui->turnOnInternetConnectionPanel)
            ui->turnOnInternetConnectionPanel->SetActive(true);
        else
            Log::Warning(this, "PickWeapon: no internet and no turn-on-internet panel to show");
        return;
    }
    // WeaponPickUpCallBack takes no argument, so the index has to be stored before the ad is
    // requested.
    weaponToPick = weaponToPickIndex;
    Data_Container::currentRewardedAdId = WeaponPickup::kRewardedAdId;
    PickupZone::ShowRewardedInterstitial(this);
}

// Finishes a pick-up after its ad. A waiting pick-up object is served first and completes through
// its own PostPickUp; with none waiting, the gun in weaponToPick is given.
void GameController::WeaponPickUpCallBack() {
    // A pick-up that waited for its ad completes now, for whoever is the player at this moment.
    if (Behaviour* waiting = weaponPickUpWaitingForAd.get()) {
        // Cleared before PostPickUp runs: a gun's PostPickUp calls this method again, and a
        // pointer still set would send it round the same branch without end.
        weaponPickUpWaitingForAd = nullptr;
        GameObject* player = PickupZone::CurrentPlayer();
        // A hand weapon is complete after PostPickUp, so the gun steps below are skipped for it.
        if (auto* hand = dynamic_cast<WeaponPickup*>(waiting)) {
            hand->PostPickUp(player);
            return;
        }
        if (auto* gun = dynamic_cast<ShootingWeaponPickup*>(waiting)) {
            gun->PostPickUp(player);  // comes back here with nothing waiting and gives its gun
            return;
        }
    }
    auto* objects = GameObjectsContainer::Instance();
    // Read once, before the weapon calls, so both later tests act on the same answer.
    const bool flying = objects && objects->CurrentPlayer() &&
                        objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::Flying;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    WeaponSelector* selector = hub ? hub->weaponSelector.get() : nullptr;
    // Tested before the melee weapon is put away, so a player without a selector keeps what is in
    // hand.
    if (!selector) {
        Log::Warning(this, "gun {} is not given: the player has no weapon selector", weaponToPick);
        return;
    }
    if (flying) {
        // In the air the gun is drawn without leaving the flying mode.
        if (auto* hud = UIController::Instance()) hud->ShowWeapons();
        if (hub->playerCombat) hub->playerCombat->UnEquipWeapon();
        EnableAmmoText(true);
    } else {
        if (hub->playerCombat) hub->playerCombat->UnEquipWeapon();
    }
    // The range test guards the write: with five entries, indices 0 to 4 are marked as owned and
    // any other index marks nothing.
    if (weaponToPick >= 0 && weaponToPick < static_cast<int>(selector->HaveWeapons.size()))
        selector->HaveWeapons[static_cast<size_t>(weaponToPick)] = true;
    if (!flying) EnableShootingMode();
    // Selection comes last, when the gun is already marked as owned and a player who is not flying
    // has been asked into shooting mode.
    selector->SelectWeapon_Func(weaponToPick);
    // Copies the gun saved for the two-handed type into the current selection; weaponToPick itself
    // is not written here.
    PlayerPrefsHandler::SetCurrentSelectedGun(
        PlayerPrefsHandler::GetCurrentSelectedGun(GunTypeInSelection::TwoHanded));
}

void GameController::EnableAmmoText(bool flag) {
    auto* ui = UIObjectsContainer::Instance();
    // The text used is the second entry, so the list needs at least two; a shorter list or an
    // empty slot is passed over.
    if (ui && ui->ammoText.size() > 1 && ui->ammoText[1]) ui->ammoText[1]->gameObject()->SetActive(flag);
}

// Runs during static initialisation. The names are plain strings, so renaming a member in C++ does
// not change the name it is registered under.
static Registrar reg([] {
    using C = GameController;
    Class<C, SingletonBase>("GameController")
        // level start
        .Field("areaRadiusForJumpPlateform", &C::areaRadiusForJumpPlateform)
        .Field("jumpPlateformsList", &C::jumpPlateformsList)
        .Field("jumpPlateformsParent", &C::jumpPlateformsParent)
        .Field("distanceToAlertOthersSenses", &C::distanceToAlertOthersSenses)
        .Method("AlertNearbyEnemies", &C::AlertNearbyEnemies)
        .Method("CheckForRateUs", &C::CheckForRateUs)
        .Method("CurrentLevelCompleted", &C::CurrentLevelCompleted)
        // mission flow (HUD, phone and pause-menu buttons)
        .Method("DisconnectCall", &C::DisconnectCall)
        .Method("CancelMission", &C::CancelMission)
        .Method("StartStuntLevel", &C::StartStuntLevel)
        .Method("RestartScene", &C::RestartScene)
        .Method("GoToMainMenu", &C::GoToMainMenu)
        .Method("ExitGameConfirmed", &C::ExitGameConfirmed)
        .Method("ResetCurrentPlayerPosition", &C::ResetCurrentPlayerPosition)
        .Method("ToggleDriftMode", &C::ToggleDriftMode)
        .Method("SetCombatMovementType", &C::SetCombatMovementType)
        .Method("RecheckJumpPlateformsToPlace", &C::RecheckJumpPlateformsToPlace)
        // player-mode requests (buttons, triggers)
        .Method("EnableShootingMode", &C::EnableShootingMode)
        .Method("DisableShootingMode", &C::DisableShootingMode)
        .Method("EnableFlyingMode", &C::EnableFlyingMode)
        .Method("DisableFlyingMode", &C::DisableFlyingMode)
        .Method("EnableSwimmingMode", &C::EnableSwimmingMode)
        .Method("DisableSwimmingMode", &C::DisableSwimmingMode)
        // weapon pick-up (the rewarded ad's completion calls WeaponPickUpCallBack)
        .Method("PickWeapon", &C::PickWeapon)
        .Method("WeaponPickUpCallBack", &C::WeaponPickUpCallBack);
});

}  // namespace game
