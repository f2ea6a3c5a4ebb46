// The game controller's mission flow beyond the call: cancelling a mission, the stunt level, restarting
// the scene or going back to the menu through the scene loader, quitting, and the unstuck move.
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/packages/hud_navigation/HUDNavigationSystem.h"
#include "game/core/flow/CallReceiverController.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/services/ShowAdsController.h"

namespace game {

namespace {

// Null when the container or its current player is missing; callers test it each time instead of
// keeping the pointer.
Transform* CurrentPlayerTransform() {
    auto* objects = GameObjectsContainer::Instance();
    return objects && objects->CurrentPlayer() ? objects->CurrentPlayer()->PlayerTransform() : nullptr;
}

void AskForInterstitial() {
    if (auto* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
}

void ShowTouchControls(bool on) {
    auto* ui = UIObjectsContainer::Instance();
    if (ui && ui->touchControlsCanvas) ui->touchControlsCanvas->SetActive(on);
}

}  // namespace

// Cancels in overlapping steps: a special level schedules the player's return, the fade starts,
// and AfterCancelMission swaps the level for the open world. The ad is requested last, whether or
// not a level turns out to be removable.
void GameController::CancelMission() {
    const float now = Time::time();
    // Repeated presses within kCancelDebounce of the last accepted one are dropped. A dropped
    // press does not move the time stamp, so steady tapping cannot extend the block.
    if (lastTimeCancelMission + kCancelDebounce > now) return;
    lastTimeCancelMission = now;
    auto* state = GameStateController::Instance();
    const bool specialLevel = state && state->CurrentSelectedMode != GameModeType::OpenWorld;
    if (specialLevel) {
        // Copied now, because the stored position may be overwritten before the delayed move runs.
        const Vector3 back = state->playerPositionBeforeStartingStuntMode;
        auto putBack = [back] {
            // The player is looked up when the move fires, since the character may have changed or
            // gone during the second.
            if (Transform* player = CurrentPlayerTransform()) player->SetPosition(back);
        };
        if (auto* routines = CoroutineExtensions::Instance())
            routines->ReturnEventAfterTime(1.0f, putBack);
        else
            StartCoroutine([](std::function<void()> then) -> Coroutine {
                // The callback comes in as a parameter, not a capture: parameters live in the
                // coroutine's frame, while the temporary lambda is gone by the time the wait ends.
                co_await WaitForSeconds(1.0f);
                then();
            }(putBack));
    }
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 5.0f, true);
    // A cancel still in progress is replaced, so two routines never both load the open world.
    if (PostCancelMissionCoroutine) StopCoroutine(PostCancelMissionCoroutine);
    PostCancelMissionCoroutine = StartCoroutine(AfterCancelMission(specialLevel));
    AskForInterstitial();
}

// With 20 story names, CurrentLevel 0 to 19 can be cancelled, and from 20 on just a special level
// can. The instanced level goes first, the remaining levels a frame later, and the open world is
// loaded after one more second.
Coroutine GameController::AfterCancelMission(bool specialLevel) {
    auto* objects = GameObjectsContainer::Instance();
    if (!objects) co_return;
    // Past the last story level only a stunt or racing level still has something to cancel.
    const bool storyOver =
        PlayerPrefsHandler::CurrentLevel() >= static_cast<int>(objects->levelsPrefabsNameStrings.size());
    if (storyOver && !specialLevel) co_return;
    DestroyIntancedLevel();
    co_await WaitForEndOfFrame();
    DestroyAllLevelsInTheScene();
    co_await WaitForSeconds(1.0f);
    // Cleared before the load because no wait follows; a later cancel then has no old handle to
    // stop.
    PostCancelMissionCoroutine = {};
    LoadOpenWorldAndArmCall(60.0f, 120.0f);
}

// Remembers where the player stands before anything is removed; CancelMission reads this position
// to bring the player back. A pending call is rejected before the old levels are destroyed and the
// stunt level is loaded by name.
void GameController::StartStuntLevel() {
    auto* state = GameStateController::Instance();
    if (Transform* player = CurrentPlayerTransform(); player && state)
        state->playerPositionBeforeStartingStuntMode = player->position();
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 10.0f, true);
    if (auto* hub = PlayerCharacterScriptsContainer::Instance(); hub && hub->playerAdvanceController)
        hub->playerAdvanceController->CallRejected();
    DestroyIntancedLevel();
    DestroyAllLevelsInTheScene();
    const int maxLevels = state ? state->maxStuntLevelsInGame : 20;
    int n = PlayerPrefsHandler::CurrentStuntLevel();
    // Only a number above the limit is replaced: with a limit of 20, saved level 20 still loads
    // "StuntLevel20", while 21 draws a random one.
    if (n > maxLevels) n = Random::Range(1, maxLevels + 1);  // replayed at random; the save keeps n
    LoadLevelFromResourcesAndInstantiate("StuntLevel" + std::to_string(n));
}

void GameController::RestartScene() { LoadSceneThroughLoader("GamePlay"); }

void GameController::GoToMainMenu() { LoadSceneThroughLoader("MainMenu"); }

// The flag lets one load run at a time. It is set inside SceneLoadRoutine and cleared there only
// when the wait for a loader times out; after a successful hand-over it stays set.
void GameController::LoadSceneThroughLoader(const std::string& sceneName) {
    if (!isSceneLoadingCalled) StartCoroutine(SceneLoadRoutine(sceneName));
    radioPauses += 1;  // every request, loading or not, asks for the radio to pause
}

// Takes the name by value because the routine outlives the caller's temporary string. It hides the
// controls, wakes the loader and polls each frame until the loader is active or the time is up.
Coroutine GameController::SceneLoadRoutine(std::string sceneName) {
    isSceneLoadingCalled = true;
    ShowTouchControls(false);
    if (auto* markers = HUDNavigationSystem::Instance()) markers->EnableSystem(false);
    if (auto* fades = FadeInOutController::Instance()) fades->AutoFadeInOut(1.0f, 20.0f, true);
    // The loader's object sits inactive in the scene until a restart needs it.
    auto* objects = GameObjectsContainer::Instance();
    if (objects && objects->sceneLoader) objects->sceneLoader->gameObject()->SetActive(true);
    // Measured in real time, so a paused or slowed game cannot stretch the timeout.
    const float giveUpAt = Time::realtimeSinceStartup() + kSceneLoadTimeout;
    for (;;) {
        co_await WaitForEndOfFrame();
        // Fetched again on each pass, since the container or its loader may appear or vanish
        // between frames.
        auto* now = GameObjectsContainer::Instance();
        SceneLoader* loader = now ? now->sceneLoader.get() : nullptr;
        if (loader && loader->gameObject()->activeInHierarchy()) {
            // The pause is lifted before loading, because SceneLoader adds up its waiting time
            // from Time::deltaTime.
            if (auto* state = GameStateController::Instance()) state->IsTimeScalePaused = false;
            // Must be set before the call: LoadScene without arguments loads whatever name is
            // stored here.
            loader->sceneName_s = sceneName;
            loader->LoadScene();
            co_return;
        }
        if (Time::realtimeSinceStartup() >= giveUpAt) break;
    }
    Log::Error(this, "\"{}\" cannot be loaded: the scene has no active scene loader after {:.0f} s",
               sceneName, kSceneLoadTimeout);
    // Giving up reopens the way for another request and restores the controls and markers hidden
    // at the start.
    isSceneLoadingCalled = false;
    ShowTouchControls(true);
    if (auto* markers = HUDNavigationSystem::Instance()) markers->EnableSystem(true);
}

void GameController::ExitGameConfirmed() { Application::Quit(); }

// Frees a stuck character by lifting it 2 units and setting it upright. The ad is requested even
// when there is no player to move.
void GameController::ResetCurrentPlayerPosition() {
    if (Transform* player = CurrentPlayerTransform()) {
        player->SetPosition(player->position() + Vector3::up() * 2.0f);
        // Only the heading is kept: a character on its side stands up again.
        player->SetRotation(MathExtentions::YawOnly(player->rotation(), player->rotation()));
    }
    AskForInterstitial();
}

}  // namespace game
