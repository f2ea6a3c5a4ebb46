/*
 * Carries one task from its opening to the hand-over to the level. Awake and Start prepare cut
 * scene cameras, HUD, music and pick points; StartTask, a separate call, places the player and
 * fires the start event. Kill and sub-task callbacks raise counters and run
 * CheckTaskCompletionCondition, which, once both targets are met, starts the fade, fires the two
 * completion events and ends in the level's CheckOnTaskCompletion, directly or through
 * CompleteWhenBlack. isTaskCompleted is the latch that stops later callbacks from completing the
 * task again.
 */
#include "game/missions/TasksToComplete.h"

#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/hud_navigation/HUDNavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "game/missions/LevelController.h"
#include "game/missions/TypeWritterController.h"

namespace game {

namespace {
// Does nothing for an empty reference or an object already in the wanted state, so callers can
// pass optional scene references unchecked.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* o = go.get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void TasksToComplete::Awake() {
    // Cut scenes drive the gameplay camera: every camera track plays on the main camera's brain.
    auto* cameras = CM_CameraController::Instance();
    Camera* main = cameras ? cameras->mainCamera.get() : nullptr;
    CameraBrain* brain = main ? main->gameObject()->GetComponent<CameraBrain>() : nullptr;
    // Inactive children are searched too, so a cut scene that is switched on later already has its
    // camera brain. The warning is limited to timelines with camera tracks, as the others play the
    // same without a brain.
    for (TimelinePlayer* timeline : gameObject()->GetComponentsInChildren<TimelinePlayer>(true)) {
        if (brain)
            timeline->BindCameraBrain(brain);
        else if (!timeline->cameraTracks.empty())
            Log::Warning(this, "{}: no main camera brain to play the cut scene's camera on", TaskName);
    }
}

void TasksToComplete::Start() {
    HideSkipPanel();
    auto* ui = UIObjectsContainer::Instance();
    Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer();
    if (isTaskStartWithCutScene) {
        if (ui) SetActive(ui->touchControlsCanvas, false);
        if (auto* markers = HUDNavigationSystem::Instance()) markers->EnableSystem(false);
        if (cutSceneCoroutineReference) StopCoroutine(cutSceneCoroutineReference);
        cutSceneCoroutineReference = StartCoroutine(ShowSkipPanelAfter(kSkipPanelDelay));
        Ref<TasksToComplete> self = this;
        // The resume is queued and so happens after this method has returned. The audio player is
        // looked up again inside the callback instead of capturing the pointer fetched above.
        MainThread::Post([self] {
            // The task (and with it the scene) may be gone by the time the queue is drained.
            if (!self) return;
            if (Brondo::AudioPlayer* a = GlobalAudioPlayer::audioPlayer()) a->ResumeFightingMusic();
        });
    } else {
        if (ui) SetActive(ui->touchControlsCanvas, true);
        if (auto* markers = HUDNavigationSystem::Instance()) markers->EnableSystem(true);
        if (audio) audio->PauseFightingMusic();
    }
    // Passed on for both kinds of opening, with or without a cut scene.
    if (auto* controller = GameController::Instance())
        controller->InitializePublicValueWRTRam(doInstantiatePublic);
    if (doContainsMultiplePointsToPick) {
        // All points are switched off before the first is switched on, so the chain begins with
        // one visible point whatever the scene had active.
        for (const Ref<GameObject>& point : multiplePointsToPickList) SetActive(point, false);
        if (!multiplePointsToPickList.empty()) SetActive(multiplePointsToPickList.front(), true);
    }
}

Coroutine TasksToComplete::ShowSkipPanelAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    // The wait is over, so the handle is dropped before anything else; MarkComplete then has no
    // finished routine to stop.
    cutSceneCoroutineReference = {};
    // The state is tested again because the task may have been completed or its object deactivated
    // during the wait, and the panel must not appear then.
    if (!isTaskStartWithCutScene || !gameObject()->activeInHierarchy() || isTaskCompleted) co_return;
    if (auto* ui = UIObjectsContainer::Instance()) SetActive(ui->skipCutScenePanel, true);
}

void TasksToComplete::HideSkipPanel() {
    if (auto* ui = UIObjectsContainer::Instance()) SetActive(ui->skipCutScenePanel, false);
}

void TasksToComplete::StartTask() {
    // Without a start point, or without a current player, the player stays where it is and the
    // task starts all the same. The move comes before the start event, so listeners find the
    // player already in place.
    if (Transform* at = playerPositionToAssign.get()) {
        auto* objects = GameObjectsContainer::Instance();
        CurrentPlayerStruct* player = objects ? objects->CurrentPlayer() : nullptr;
        if (Transform* t = player ? player->PlayerTransform() : nullptr) {
            t->SetPositionAndRotation(at->position(), at->rotation());
            // The body carries the character: it is put there too, at rest, or the next physics step
            // would take the character back on its way.
            if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) {
                body->SetPosition(at->position());
                body->SetRotation(at->rotation());
                body->SetVelocity(Vector3::zero());
            }
        }
    }
    eventToCallOnTaskStart.Invoke();
    auto* state = GameStateController::Instance();
    auto* level = LevelController::Instance();
    // With no level the task index counts as 0, and with no game state the auto-start count counts
    // as 1, which opens everything but flying as soon as the saved level is above 0.
    CheckLockedFeaturesToUnlock(PlayerPrefsHandler::CurrentLevel(), level ? level->currentTaskIndex : 0,
                                state ? state->cutSceneLevelsToAutoStart : 1);
    // Must follow the unlock step: it reads the flags that step may just have raised, and in the
    // reverse order a newly opened feature would keep its lock button.
    CheckLockedFeaturesToRestrict();
}

void TasksToComplete::EnemyKilledCallBack() {
    enemiesKilled += 1;
    CheckTaskCompletionCondition();
}

void TasksToComplete::SubTaskCompletedCallBack() {
    subTaskCompleted += 1;
    CheckTaskCompletionCondition();
    if (!doContainsMultiplePointsToPick) return;
    const int count = static_cast<int>(multiplePointsToPickList.size());
    // With three points, the first completed sub-task hides point 0 and shows point 1, and the
    // second hides point 1 and shows point 2. The third makes the count equal to the size, so the
    // method returns here before indexing past the end.
    if (subTaskCompleted >= count) return;
    if (subTaskCompleted - 1 >= 0) SetActive(multiplePointsToPickList[subTaskCompleted - 1], false);
    SetActive(multiplePointsToPickList[subTaskCompleted], true);
}

void TasksToComplete::SkipCutScene() {
    if (!isTaskStartWithCutScene) return;
    HideSkipPanel();
    // Only timelines on active children that are playing now are skipped. The task is not marked
    // complete here; that still has to come through the counters.
    for (TimelinePlayer* timeline : gameObject()->GetComponentsInChildren<TimelinePlayer>(false))
        if (timeline->isPlaying()) timeline->Skip();
}

// Besides setting the latch, this cancels a skip panel that is showing or still waiting, so it
// cannot appear over whatever follows a task finished within the first 8 seconds.
void TasksToComplete::MarkComplete() {
    isTaskCompleted = true;
    if (isTaskStartWithCutScene) {
        HideSkipPanel();
        if (cutSceneCoroutineReference) StopCoroutine(cutSceneCoroutineReference);
        cutSceneCoroutineReference = {};
    }
}

void TasksToComplete::CheckTaskCompletionCondition() {
    // Both targets must be met, and a target of 0 is met from the start: with enemiesToKill 3 and
    // subTaskToComplete 0, the third kill completes the task. Counts above the target also pass,
    // so extra kills do no harm.
    if (isTaskCompleted || enemiesKilled < enemiesToKill || subTaskCompleted < subTaskToComplete) return;
    // The counters keep their values and isTaskCompleted stays false, so a repeated call to this
    // method can pass the test above.
    if (!LevelController::IsPlayerAlive()) {
        // Counted, and retried by the level once the player is back.
        if (auto* level = LevelController::Instance()) level->HoldCompletionUntilAlive();
        return;
    }
    // Stays false both when the task wants no fade and when there is no fade controller;
    // CompleteWhenBlack then waits by time instead of for a loading image that would not come.
    bool fadeStarted = false;
    if (doFadeInOutAuto_OnTaskCompletion)
        if (auto* fades = FadeInOutController::Instance()) {
            fades->AutoFadeInOut(1.0f, waitTimeToCallTaskComplete, true);
            fadeStarted = true;
        }
    if (waitTimeToCallTaskComplete == 0.0f) {
        // The latch is set before the events, so a listener that reports another kill or sub-task
        // returns at the first test instead of completing the task a second time.
        MarkComplete();
        eventToCallOnTaskCompletionBeforeDelay.Invoke();
        eventToCallOnTaskCompletionAfterDelay.Invoke();
        if (auto* level = LevelController::Instance()) level->CheckOnTaskCompletion();
        return;
    }
    eventToCallOnTaskCompletionBeforeDelay.Invoke();
    // A completion still waiting is replaced, so a single routine is left to advance the level.
    if (OnCompleteWaitTimeCoroutine) StopCoroutine(OnCompleteWaitTimeCoroutine);
    OnCompleteWaitTimeCoroutine = StartCoroutine(CompleteWhenBlack(fadeStarted));
}

Coroutine TasksToComplete::CompleteWhenBlack(bool fadeStarted) {
    MarkComplete();
    if (fadeStarted) {
        // The fade's black screen, not a fixed time, hides the change of task.
        for (;;) {
            auto* state = GameStateController::Instance();
            // Tested before the first wait, so a screen that is already black costs no step. A
            // missing game state ends the loop as well, since there would be nothing left to
            // report the image and the wait would not end.
            if (!state || state->IsLoadingImageEnabled()) break;
            co_await WaitForFixedUpdate();
        }
    } else {
        // Without a fade there is no loading image to wait for: the task's own wait stands in.
        co_await WaitForSeconds(waitTimeToCallTaskComplete);
    }
    // Cleared before the event, so nothing it triggers sees this completion as still pending. The
    // level is told last, after the listeners have run for this task.
    OnCompleteWaitTimeCoroutine = {};
    eventToCallOnTaskCompletionAfterDelay.Invoke();
    if (auto* level = LevelController::Instance()) level->CheckOnTaskCompletion();
}

void TasksToComplete::PlayPunchSFX() { GlobalAudioPlayer::PlaySFX("DefaultHit"); }
void TasksToComplete::PlayKickSFX() { GlobalAudioPlayer::PlaySFX("HeavyHit"); }
void TasksToComplete::PlaySFX(std::string sfxToPlay) { GlobalAudioPlayer::PlaySFX(sfxToPlay); }

// The second argument selects the overload below, which prints without a clip. This one-argument
// form is the one registered by name for events.
void TasksToComplete::PrintText(std::string textToPrint) { PrintText(textToPrint, nullptr); }

void TasksToComplete::PrintText(const std::string& textToPrint, AudioClip* audioClipToPlay) {
    if (auto* box = TypeWritterController::Instance()) box->PrintText(textToPrint, audioClipToPlay);
}

void TasksToComplete::PrintTextArray(const std::vector<std::string>& textToPrint,
                                     const std::vector<Ref<AudioClip>>& audioClips) {
    if (auto* box = TypeWritterController::Instance()) box->PrintTextArray(textToPrint, audioClips);
}

// C picks the rule set. With 0 everything opens at once; with 1 everything but flying opens once L
// is above 0; otherwise features open in stages. For C = 3, L = 1, T = 4, the map and the
// inventory open, while mobile still needs T = 5, rope throw L = 4 and flying L = 6.
void TasksToComplete::CheckLockedFeaturesToUnlock(int L, int T, int C) {
    using P = PlayerPrefsHandler;
    // Reads the flag first, so features already open are not saved again at each task start. It
    // can only pass true, hence replaying an early level locks nothing.
    auto unlock = [](bool (*get)(), void (*set)(bool)) {
        if (!get()) set(true);
    };
    const bool all = C == 0 || (C == 1 && L > 0);
    const bool staged = C != 0 && C != 1;
    if (all || (staged && L > 0)) unlock(&P::IsMapFeatureUnLocked, &P::SetIsMapFeatureUnLocked);
    if (all || (staged && (L > 1 || (L == 1 && T > 3))))
        unlock(&P::IsOpenInventoryFeatureUnLocked, &P::SetIsOpenInventoryFeatureUnLocked);
    if (all || (staged && (L > 1 || (L == 1 && T > 4))))
        unlock(&P::IsMobileFeatureUnLocked, &P::SetIsMobileFeatureUnLocked);
    if (all || (C != 0 && L > 3)) unlock(&P::IsRopeThrowFeatureUnLocked, &P::SetIsRopeThrowFeatureUnLocked);
    if (C == 0 || (C != 0 && L >= 6)) unlock(&P::IsFlyingFeatureUnLocked, &P::SetIsFlyingFeatureUnLocked);
}

void TasksToComplete::CheckLockedFeaturesToRestrict() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    using P = PlayerPrefsHandler;
    // Each lock is set in both directions, so the HUD matches the flags whatever state the buttons
    // were left in.
    SetActive(ui->openInvectoryRestrictionButton, !P::IsOpenInventoryFeatureUnLocked());
    for (const Ref<GameObject>& lock : ui->mobileButtonRestrictionButton)
        SetActive(lock, !P::IsMobileFeatureUnLocked());
    SetActive(ui->mapRestrictionButton, !P::IsMapFeatureUnLocked());
    SetActive(ui->flyingRestrictionButton, !P::IsFlyingFeatureUnLocked());
    SetActive(ui->webThrowRestrictionButton, !P::IsRopeThrowFeatureUnLocked());
}

static Registrar reg([] {
    using C = TasksToComplete;
    // The strings are the names under which members are looked up, so changing one breaks whatever
    // refers to it. The coroutine handles are left out, being run-time state. PrintText is
    // overloaded, and the cast tells the compiler which version to register.
    Class<C, Behaviour>("TasksToComplete")
        .Field("isTaskStartWithCutScene", &C::isTaskStartWithCutScene)
        .Field("doInstantiatePublic", &C::doInstantiatePublic)
        .Field("TaskName", &C::TaskName)
        .Field("TaskDescription", &C::TaskDescription)
        .Field("isTaskCompleted", &C::isTaskCompleted)
        .Field("donotDisableObject", &C::donotDisableObject)
        .Field("waitTimeToCallTaskComplete", &C::waitTimeToCallTaskComplete)
        .Field("doFadeInOutAuto_OnTaskCompletion", &C::doFadeInOutAuto_OnTaskCompletion)
        .Field("playerPositionToAssign", &C::playerPositionToAssign)
        .Field("subTaskToComplete", &C::subTaskToComplete)
        .Field("enemiesToKill", &C::enemiesToKill)
        .Field("subTaskCompleted", &C::subTaskCompleted)
        .Field("enemiesKilled", &C::enemiesKilled)
        .Field("eventToCallOnTaskCompletionBeforeDelay", &C::eventToCallOnTaskCompletionBeforeDelay)
        .Field("eventToCallOnTaskCompletionAfterDelay", &C::eventToCallOnTaskCompletionAfterDelay)
        .Field("eventToCallOnTaskStart", &C::eventToCallOnTaskStart)
        .Field("doContainsMultiplePointsToPick", &C::doContainsMultiplePointsToPick)
        .Field("multiplePointsToPickList", &C::multiplePointsToPickList)
        .Method("StartTask", &C::StartTask)
        .Method("EnemyKilledCallBack", &C::EnemyKilledCallBack)
        .Method("SubTaskCompletedCallBack", &C::SubTaskCompletedCallBack)
        .Method("CheckTaskCompletionCondition", &C::CheckTaskCompletionCondition)
        .Method("SkipCutScene", &C::SkipCutScene)
        .Method("PlayPunchSFX", &C::PlayPunchSFX)
        .Method("PlayKickSFX", &C::PlayKickSFX)
        .Method("PlaySFX", &C::PlaySFX)
        .Method("PrintText", static_cast<void (C::*)(std::string)>(&C::PrintText));
});

}  // namespace game
